// The WebAssembly build has no floating-point to_chars/from_chars, so the program writes and
// reads numbers through its own functions; here the native library's are the reference.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "decimal_text.h"

namespace velox::testing {
namespace {

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// double, plain or scientific, whichever is shorter. It adds no terminating zero, so the string is
// cut at result.ptr.
std::string ReferenceShortest(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The largest double has 309 digits before the point, so with sign, point and three decimals 400
// characters are enough.
std::string ReferenceFixed(double value, int decimals) {
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

// The values a reading or a diagram can take, the edges of the double, and the places where
// plain and scientific are of equal length.
std::vector<double> Samples() {
    // On equal length to_chars prefers plain: 0.00012 and 1.2e-04 both take seven characters, so
    // the plain form is expected, while 1e-04 is shorter than 0.0001. The negative zero is there
    // for its sign.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1 + 0.2,
                                  1.0 / 3.0,
                                  0.6,
                                  0.999,
                                  299792458.0,
                                  299792458.0 * 0.999,
                                  1.25,
                                  1e-4,
                                  1e-5,
                                  0.00012,
                                  123456.0,
                                  1e15,
                                  1e16,
                                  1e22,
                                  1.5e300,
                                  -1e-300,
                                  32759.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::epsilon()};
    // Deterministic bit patterns across every exponent.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    // A xorshift generator: from a state other than zero it never reaches zero, and a fixed start
    // gives the same values on each run, so a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double value = 0;
        std::memcpy(&value, &state, sizeof value);
        // About one pattern in 2048 has the exponent of infinity or NaN. Those are left out
        // because NaN equals nothing, itself included, and would fail the round trip; the writer's
        // test checks them by name.
        if (std::isfinite(value)) values.push_back(value);
    }
    // Nanosecond readings of many frames, as the scene computes them.
    for (int frame = 0; frame < 2000; ++frame) values.push_back((frame + 1) * 1e-9 * 1e9 / 0.8);
    return values;
}

TEST(ShortestDecimal, WritesWhatToCharsWrites) {
    for (const double value : Samples())
        ASSERT_EQ(ShortestDecimal(value), ReferenceShortest(value)) << value;
    EXPECT_EQ(ShortestDecimal(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(ShortestDecimal(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(ShortestDecimal(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(FixedDecimal, RoundsAsToCharsDoes) {
    // 2.5 is an exact tie at no decimals and goes to the even 2, while 0.0005 is stored slightly
    // above the tie and gives 0.001 at three. -2.5e-4 rounds to zero there but keeps its minus
    // sign.
    const double values[] = {0.0005, 0.0015, 2.5, -2.5e-4, 1234.5678, -0.0, 1e20, 299.7924585};
    for (const double value : values)
        for (const int decimals : {0, 1, 3})
            EXPECT_EQ(FixedDecimal(value, decimals), ReferenceFixed(value, decimals)) << value;
}

// Holds the expected error only; the expected value of a good text comes from from_chars.
struct ParseCase {
    const char* text;
    DecimalError error;
};

TEST(ParseDecimal, ReadsWhatFromCharsReads) {
    const ParseCase cases[] = {
        {"0.6", DecimalError::None},         {"-0.5", DecimalError::None},
        {"1e-2", DecimalError::None},        {"1E+2", DecimalError::None},
        {".5", DecimalError::None},          {"5.", DecimalError::None},
        {"0.1000000000000000055511151231257827", DecimalError::None},
        {"+0.5", DecimalError::Invalid},     {" 0.5", DecimalError::Invalid},
        {"", DecimalError::Invalid},         {".", DecimalError::Invalid},
        {"-", DecimalError::Invalid},        {"e5", DecimalError::Invalid},
        {"5e", DecimalError::Invalid},       {"1.5.3", DecimalError::Invalid},
        {"0.5-", DecimalError::Invalid},     {"1e999", DecimalError::OutOfRange},
        {"-1e999", DecimalError::OutOfRange},
    };
    for (const ParseCase& c : cases) {
        const std::string_view text = c.text;
        const ParsedDecimal parsed = ParseDecimal(text);
        EXPECT_EQ(parsed.error, c.error) << text;
        double reference = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), reference);
        // The two are compared only where the text is valid as a whole. from_chars stops at the
        // first character it cannot use and still succeeds, reading 5 from "5e" and 0.5 from
        // "0.5-", whereas ParseDecimal must refuse both.
        if (c.error == DecimalError::None) {
            EXPECT_EQ(result.ec, std::errc()) << text;
            EXPECT_EQ(parsed.value, reference) << text;
        }
    }
}

TEST(DecimalText, RoundTripsEveryShortestText) {
    for (const double value : Samples()) {
        const ParsedDecimal back = ParseDecimal(ShortestDecimal(value));
        ASSERT_EQ(back.error, DecimalError::None) << value;
        // The sign needs its own check, since -0.0 == 0.0 would hide a lost minus.
        ASSERT_EQ(std::signbit(back.value), std::signbit(value)) << value;
        ASSERT_EQ(back.value, value) << value;
    }
}

// A Qt program runs in the user's locale, where the C library may write "0,6".
TEST(DecimalText, UsesAPointInACommaLocale) {
    // setlocale returns null for a locale that is not installed and leaves the current one in
    // place, so the loop stops at the first name that works.
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "es_ES.UTF-8"})
        if ((chosen = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(ShortestDecimal(0.6), "0.6");
    // 2.25 is exact in binary, so this is a true tie and goes to the even digit, 2.2.
    EXPECT_EQ(FixedDecimal(2.25, 1), "2.2");
    EXPECT_EQ(ParseDecimal("0.75").value, 0.75);
    EXPECT_EQ(ParseDecimal("0,75").error, DecimalError::Invalid);
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace velox::testing
