#pragma once

#include <cstddef>
#include <string_view>

namespace velox {

// Writes ratio in the "0.####" pattern: rounded half away from zero to at most four decimals,
// trailing zeros dropped, at least one digit before the separator, no grouping. Returns the
// text, which lives in out (out must hold at least 32 characters plus the separator).
std::string_view FormatRatio(double ratio, std::string_view decimalSeparator, char* out,
                             std::size_t outSize);

}  // namespace velox
