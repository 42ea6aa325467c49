#include "decimal_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velox {
namespace {

// The C library writes and reads numbers in the process's locale, which a Qt program sets from
// the user's; these turn its decimal separator into a point and back.
std::string_view LocalePoint() {
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

// Built piece by piece rather than with std::string::replace, which GCC 12 at -O3 warns about
// (a false -Wrestrict).
std::string WithPoint(std::string text) {
    const std::string_view point = LocalePoint();
    const auto at = point == "." ? std::string::npos : text.find(point);
    if (at == std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == at) {
            out.push_back('.');
            i += point.size() - 1;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string Printed(const char* format, int precision, double value) {
    char buffer[400];  // "%.3f" of the largest double needs 313
    const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
    if (length < 0) return {};
    return WithPoint(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string WithLocalePoint(std::string text) {
    const std::string_view point = LocalePoint();
    if (point == "." || text.find('.') == std::string::npos) return text;
    std::string out;
    bool replaced = false;
    for (const char c : text) {
        if (c == '.' && !replaced) {
            out.append(point.data(), point.size());
            replaced = true;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

double ReadBack(const std::string& withPoint) {
    return std::strtod(WithLocalePoint(withPoint).c_str(), nullptr);
}

// The plain form of the decimal number digits (no point, no sign) times 10^(exponent - the
// number of digits + 1), as "%f" would print it with just enough decimals; a whole number has
// no point. Whole numbers are written with their exact digits, as to_chars writes them.
std::string PlainForm(double value, const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) return Printed("%.*f", 0, value);
    const bool negative = value < 0;
    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

}  // namespace

std::string ShortestDecimal(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    // The fewest significant digits that read back as value (17 always do).
    std::string scientific;
    for (int precision = 0; precision <= 16; ++precision) {
        scientific = Printed("%.*e", precision, value);
        if (ReadBack(scientific) == value) break;
    }
    // "-d.ddde+XX": take the digits and the exponent apart.
    const bool negative = scientific.front() == '-';
    const auto e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string plain = PlainForm(value, digits, exponent);
    return plain.size() <= scientific.size() ? plain : scientific;
}

std::string FixedDecimal(double value, int decimals) {
    return Printed("%.*f", decimals, value);
}

ParsedDecimal ParseDecimal(std::string_view text) {
    // What from_chars reads: [-] digits [. digits] [e [+-] digits], at least one mantissa digit.
    std::size_t i = 0;
    auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        return end;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t end = digitsFrom(i);
    std::size_t mantissaDigits = end - i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(end + 1);
        mantissaDigits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (mantissaDigits == 0) return {0.0, DecimalError::Invalid};
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t at = end + 1;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentEnd = digitsFrom(at);
        if (exponentEnd > at) end = exponentEnd;
    }
    if (end != text.size()) return {0.0, DecimalError::Invalid};

    const std::string number = WithLocalePoint(std::string(text));
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // A denormal result is a number still; only what became zero or infinite is out of range.
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return {0.0, DecimalError::OutOfRange};
    return {value, DecimalError::None};
}

}  // namespace velox
