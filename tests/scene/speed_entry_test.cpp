#include "speed_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene_rig.h"

namespace velox::testing {
namespace {

constexpr double kC = 299792458.0;

struct EntryCase {
    const char* name;
    const char* text;
    SpeedQuantity quantity;
    const char* separator;
    bool accepted;
    double ratio;        // when accepted
    const char* reason;  // when refused
};

class SpeedEntryTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SpeedEntryTable, AcceptsOrRefusesWithAReason) {
    const EntryCase c = GetParam();
    const SpeedEntry e = ParseSpeedEntry(c.text, c.quantity, c.separator);
    EXPECT_EQ(e.accepted, c.accepted);
    if (c.accepted) {
        EXPECT_DOUBLE_EQ(e.ratio, c.ratio);
        EXPECT_EQ(e.reason, "");
    } else {
        EXPECT_EQ(e.reason, c.reason);
    }
}

constexpr auto R = SpeedQuantity::Ratio;
constexpr auto G = SpeedQuantity::Gamma;
constexpr const char* kRatioRange = "v/c must be from 0.01 to 0.999.";
constexpr const char* kGammaRange = "\xCE\xB3 must be from 1.00005 to 22.3663.";

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedEntryTable,
    ::testing::Values(
        EntryCase{"Ratio", "0.6", R, ".", true, 0.6, ""},
        EntryCase{"RatioWithSpaces", "  0.75\t", R, ".", true, 0.75, ""},
        EntryCase{"UserSeparator", "0,8", R, ",", true, 0.8, ""},
        EntryCase{"PointBesideAnotherSeparator", "0.8", R, ",", true, 0.8, ""},
        EntryCase{"Exponent", "1e-2", R, ".", true, 0.01, ""},
        EntryCase{"LowestRatio", "0.01", R, ".", true, 0.01, ""},
        EntryCase{"HighestRatio", "0.999", R, ".", true, 0.999, ""},
        EntryCase{"GammaTwo", "2", G, ".", true, std::sqrt(0.75), ""},
        EntryCase{"LowestGamma", "1.00005", G, ".", true, std::sqrt(1 - 1 / (1.00005 * 1.00005)),
                  ""},
        EntryCase{"HighestGamma", "22.3663", G, ".", true,
                  std::sqrt(1 - 1 / (22.3663 * 22.3663)), ""},
        EntryCase{"BelowTheRange", "0.009", R, ".", false, 0, kRatioRange},
        EntryCase{"AboveTheRange", "1", R, ".", false, 0, kRatioRange},
        EntryCase{"Negative", "-0.5", R, ".", false, 0, kRatioRange},
        EntryCase{"Huge", "1e999", R, ".", false, 0, kRatioRange},
        EntryCase{"GammaOne", "1", G, ".", false, 0, kGammaRange},
        EntryCase{"GammaAboveTheRange", "25", G, ".", false, 0, kGammaRange},
        EntryCase{"RangeInTheUserNotation", "2", R, ",", false, 0,
                  "v/c must be from 0,01 to 0,999."},
        EntryCase{"Empty", "", R, ".", false, 0, "Type a value for v/c."},
        EntryCase{"Blank", "   ", G, ".", false, 0, "Type a value for \xCE\xB3."},
        EntryCase{"Letters", "abc", R, ".", false, 0, "\"abc\" is not a number."},
        EntryCase{"TrailingLetters", "0.5x", R, ".", false, 0, "\"0.5x\" is not a number."},
        EntryCase{"TwoPoints", "0..5", R, ".", false, 0, "\"0..5\" is not a number."},
        EntryCase{"Infinity", "inf", G, ".", false, 0, "\"inf\" is not a number."},
        EntryCase{"NotANumber", "nan", R, ".", false, 0, "\"nan\" is not a number."}),
    [](const auto& param) { return std::string(param.param.name); });

// Entered at either end of either range, the scene lands exactly on its own speed limits, just
// as the End and Home keys put it there.
TEST(SpeedEntry, BothLimitsOfBothFieldsGiveTheScenesLimits) {
    SceneRig rig;
    for (const auto& [text, quantity, expected] :
         {std::tuple{"0.01", R, 0.01}, std::tuple{"0.999", R, 0.999},
          std::tuple{"1.00005", G, 0.01}, std::tuple{"22.3663", G, 0.999}}) {
        const SpeedEntry e = ParseSpeedEntry(text, quantity, ".");
        ASSERT_TRUE(e.accepted) << text;
        rig.scene.SetSpeed(e.ratio * kC);
        EXPECT_EQ(rig.scene.Velocity, expected * kC) << text;
    }
}

}  // namespace
}  // namespace velox::testing
