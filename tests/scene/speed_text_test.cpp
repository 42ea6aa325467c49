/*
 * Checks that FormatRatio turns a number into short decimal text with the caller's separator, and
 * that it keeps to the size of the caller's buffer.
 */
#include "speed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velox {
namespace {

struct FormatCase {
    std::string name;
    double ratio;
    std::string separator;
    std::string text;
};

class FormatRatioTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatRatioTable, RoundsToFourDecimalsAndDropsTrailingZeros) {
    const FormatCase& c = GetParam();
    // Ample room, so that these rows test rounding and never truncation.
    char out[32];
    EXPECT_EQ(FormatRatio(c.ratio, c.separator, out, sizeof out), c.text);
}

// Half a unit of the fourth decimal, 0.00005, goes up to 0.0001. Carrying 0.99996 to 1 drops the
// separator too, and -0.00001 loses its sign along with its digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRatioTable,
    ::testing::Values(FormatCase{"Start", 0.6, ".", "0.6"},
                      FormatCase{"ThreeDecimals", 0.612, ".", "0.612"},
                      FormatCase{"RoundsDown", 0.623636, ".", "0.6236"},
                      FormatCase{"RoundsUp", 0.634929, ".", "0.6349"},
                      FormatCase{"RoundsUpIntoTheThirdDecimal", 0.99897, ".", "0.999"},
                      FormatCase{"HalfGoesAwayFromZero", 0.00005, ".", "0.0001"},
                      FormatCase{"CarriesIntoTheWholeNumber", 0.99996, ".", "1"},
                      FormatCase{"Lowest", 0.01, ".", "0.01"}, FormatCase{"Zero", 0.0, ".", "0"},
                      FormatCase{"WholeAndFraction", 12.5, ".", "12.5"},
                      FormatCase{"Negative", -0.25, ".", "-0.25"},
                      FormatCase{"NegativeRoundingToZero", -0.00001, ".", "0"},
                      FormatCase{"Comma", 0.6236, ",", "0,6236"},
                      FormatCase{"LongSeparator", 0.5, "<>", "0<>5"}),
    [](const auto& row) { return row.param.name; });

TEST(FormatRatio, NeverWritesPastItsBuffer) {
    // The fifth character is a sentinel: the call is told of 4, which hold three characters of
    // text and the terminator.
    char out[5] = {'x', 'x', 'x', 'x', 'x'};
    const std::string_view text = FormatRatio(0.6236, ".", out, 4);
    EXPECT_EQ(text, "0.6");
    EXPECT_EQ(out[3], '\0');
    EXPECT_EQ(out[4], 'x');
}

}  // namespace
}  // namespace velox
