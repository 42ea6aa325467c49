#pragma once

#include <string>
#include <string_view>

namespace velox {

// The smallest round step (1, 2 or 5 times a power of ten) of at least least; 1 for a least
// that is not positive and finite.
double RoundStep(double least);

// The first multiple of step at or above from (numbered ticks run from it by step).
double FirstMultiple(double from, double step);

// The number of a tick: metres with as many decimals as step needs; on the c·t axis the
// nanoseconds beside them, "300 (1001 ns)". decimalPoint is the locale's.
std::string AxisNumberText(double metres, bool time, double step, std::string_view decimalPoint);

// The number of a clock's tick: its own time in whole nanoseconds, "200 ns".
std::string ReadingText(double seconds);

// Metres of c·t per nanosecond: 1 ns ↔ 0.2998 m.
inline constexpr double kMetresPerNanosecond = 0.299792458;

}  // namespace velox
