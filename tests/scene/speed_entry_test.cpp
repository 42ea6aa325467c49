#include "speed_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "readings.h"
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
constexpr const char* kGammaRange = "\xCE\xB3 must be from 1.00005001 to 22.36627.";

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
        EntryCase{"LowestGamma", "1.00005001", G, ".", true, 0.010000624855480695, ""},
        EntryCase{"HighestGamma", "22.36627", G, ".", true, 0.9989999998173007, ""},
        // The old limits lay outside what the scene can show, which clamped them silently.
        EntryCase{"JustBelowTheReachableGammas", "1.00005", G, ".", false, 0, kGammaRange},
        EntryCase{"JustAboveTheReachableGammas", "22.3663", G, ".", false, 0, kGammaRange},
        EntryCase{"GammaRangeInTheUserNotation", "0", G, ",", false, 0,
                  "\xCE\xB3 must be from 1,00005001 to 22,36627."},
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

// The gamma limits are the reachable range rounded inward: the scene's own gamma at its slowest
// and fastest speeds lies just outside them, and each limit entered gives a speed the scene
// keeps as it is, unclamped. The v/c limits land exactly on the scene's limits, as End and Home.
TEST(SpeedEntry, TheLimitsOfBothFieldsAreSpeedsTheSceneShows) {
    SceneRig rig;
    rig.scene.SetSpeed(0.0001 * kC);  // clamped to the slowest
    const double slowest = ReadingsOf(rig.scene).gamma;
    EXPECT_LT(slowest, kMinGamma);
    EXPECT_LT(kMinGamma - slowest, 1e-8);
    rig.scene.SetSpeed(kC);  // clamped to the fastest
    const double fastest = ReadingsOf(rig.scene).gamma;
    EXPECT_GT(fastest, kMaxGamma);
    EXPECT_LT(fastest - kMaxGamma, 1e-5);
    for (const auto& [text, quantity] :
         {std::pair{"0.01", R}, std::pair{"0.999", R}, std::pair{"1.00005001", G},
          std::pair{"22.36627", G}}) {
        const SpeedEntry e = ParseSpeedEntry(text, quantity, ".");
        ASSERT_TRUE(e.accepted) << text;
        rig.scene.SetSpeed(e.ratio * kC);
        EXPECT_EQ(rig.scene.Velocity, e.ratio * kC) << text << " was clamped";
    }
    EXPECT_EQ(ParseSpeedEntry("0.01", R, ".").ratio * kC, 0.01 * kC);
    EXPECT_EQ(ParseSpeedEntry("0.999", R, ".").ratio * kC, 0.999 * kC);
}

// v/c from gamma keeps its precision near gamma = 1, where 1 - 1/gamma^2 cancels: against the
// same formula in extended precision, within an ulp or two across the range.
TEST(SpeedEntry, GammaGivesVOverCWithoutCancellation) {
    for (const char* text : {"1.00005001", "1.0000501", "1.0001", "1.001", "1.01", "1.25", "2",
                             "7.0888", "22.36627"}) {
        const SpeedEntry e = ParseSpeedEntry(text, G, ".");
        ASSERT_TRUE(e.accepted) << text;
        const long double g = std::stod(text);  // the double the entry reads
        const long double exact = std::sqrt((g - 1) * (g + 1)) / g;
        const double ulp = std::nextafter(e.ratio, 2.0) - e.ratio;
        EXPECT_LE(std::fabs(static_cast<long double>(e.ratio) - exact), 2 * ulp) << text;
    }
}

}  // namespace
}  // namespace velox::testing
