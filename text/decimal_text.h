#pragma once

#include <string>
#include <string_view>

namespace velox {

// Decimal text of doubles with a point whatever the process's locale, written and read the same
// way by every build of the program.

// The shortest text that reads back as exactly value, as std::to_chars(first, last, value)
// writes it: plain digits or scientific ("1e-05"), whichever is shorter, plain on a tie; "inf",
// "-inf", "nan" for the non-finite.
std::string ShortestDecimal(double value);

// value with exactly decimals digits after the point, correctly rounded (printf's "%.*f").
std::string FixedDecimal(double value, int decimals);

enum class DecimalError { None, Invalid, OutOfRange };

struct ParsedDecimal {
    double value = 0.0;
    DecimalError error = DecimalError::None;
};

// Reads all of text as a decimal number as std::from_chars does: an optional minus sign (no
// plus, no spaces), digits with at most one point, an optional exponent. Invalid when anything
// is left over or nothing is a number; OutOfRange when the number overflows or underflows a
// double.
ParsedDecimal ParseDecimal(std::string_view text);

}  // namespace velox
