/*
 * Checks what a key press does to the scene: it may change the speed or ask the host to close, and
 * in either case the speed is clamped, the moving faces are erased and the speed text is
 * rewritten. A table covers single presses from chosen speeds, including codes that mean nothing
 * to the scene. The remaining tests cover repeated presses, the decimal separator, the drawing
 * calls and the closing keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_surface.h"
#include "scene_rig.h"
#include "virtual_keys.h"

namespace velox::testing {
namespace {

struct KeyCase {
    std::string name;
    double startRatio;  // v / c before the key
    int key;
    double ratio;  // v / c after it
    std::string shown;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, ChangesClampsAndShowsTheSpeed) {
    const KeyCase& c = GetParam();
    SceneRig rig;
    Scene& s = rig.scene;
    // Set directly so that a row can start at any speed; the text still shows the old speed until
    // the key handler rewrites it.
    s.Velocity = c.startRatio * s.LightSpeed;
    s.FormKeyDown(c.key);
    EXPECT_NEAR(s.Velocity / s.LightSpeed, c.ratio, 1e-9);
    // Unlike the check above, the bounds have no tolerance: a clamped speed must not pass the
    // limit even by a rounding error.
    EXPECT_GE(s.Velocity, 0.01 * s.LightSpeed);
    EXPECT_LE(s.Velocity, 0.999 * s.LightSpeed);
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: " + c.shown);
}

// The steps are fractions of the gap to light speed, 3% for the arrows and 30% for the page keys.
// From 0.6 the gap is 0.4, so Up adds 0.012 and Page Up 0.12. From 0.23, Page Down would subtract
// 0.231 and go negative, so the lower clamp gives 0.01. The text rounds to four decimals and drops
// trailing zeros, which is why 0.99897 shows as 0.999.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTable,
    ::testing::Values(
        KeyCase{"UpFrom06", 0.6, kKeyUp, 0.612, "0.612"},
        KeyCase{"RightAsUp", 0.6, kKeyRight, 0.612, "0.612"},
        KeyCase{"DownFrom06", 0.6, kKeyDown, 0.588, "0.588"},
        KeyCase{"LeftAsDown", 0.6, kKeyLeft, 0.588, "0.588"},
        KeyCase{"PageUpFrom06", 0.6, kKeyPageUp, 0.72, "0.72"},
        KeyCase{"PageDownFrom06", 0.6, kKeyPageDown, 0.48, "0.48"},
        KeyCase{"Home", 0.3, kKeyHome, 0.999, "0.999"}, KeyCase{"End", 0.9, kKeyEnd, 0.01, "0.01"},
        KeyCase{"UpClampedAtTheTop", 0.999, kKeyUp, 0.999, "0.999"},
        KeyCase{"RightClampedAtTheTop", 0.999, kKeyRight, 0.999, "0.999"},
        KeyCase{"PageUpClampedAtTheTop", 0.999, kKeyPageUp, 0.999, "0.999"},
        KeyCase{"DownFromTheTopStillShows0999", 0.999, kKeyDown, 0.99897, "0.999"},
        KeyCase{"PageDownFromTheTop", 0.999, kKeyPageDown, 0.9987, "0.9987"},
        KeyCase{"DownLiftedAtTheBottom", 0.01, kKeyDown, 0.01, "0.01"},
        KeyCase{"LeftLiftedAtTheBottom", 0.01, kKeyLeft, 0.01, "0.01"},
        KeyCase{"PageDownLiftedAtTheBottom", 0.01, kKeyPageDown, 0.01, "0.01"},
        KeyCase{"PageDownBelowAQuarterOvershoots", 0.23, kKeyPageDown, 0.01, "0.01"},
        KeyCase{"UpFromTheBottom", 0.01, kKeyUp, 0.0397, "0.0397"},
        KeyCase{"PageUpFromTheBottom", 0.01, kKeyPageUp, 0.307, "0.307"},
        KeyCase{"CodeZero", 0.6, 0, 0.6, "0.6"}, KeyCase{"Tab", 0.6, 9, 0.6, "0.6"},
        KeyCase{"ShiftAlone", 0.6, 16, 0.6, "0.6"}, KeyCase{"LetterA", 0.6, 65, 0.6, "0.6"},
        KeyCase{"NumpadEight", 0.6, 104, 0.6, "0.6"}, KeyCase{"Code255", 0.6, 255, 0.6, "0.6"},
        KeyCase{"NegativeCode", 0.6, -1, 0.6, "0.6"},
        KeyCase{"HugeCode", 0.6, 1 << 30, 0.6, "0.6"}),
    [](const auto& row) { return row.param.name; });

// Each press closes 3% of a smaller gap, so the gains shrink: 0.612 + 0.03 * 0.388 = 0.62364,
// shown as 0.6236.
TEST(Keys, UpFiveTimesRoundsEachSpeed) {
    SceneRig rig;
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        rig.scene.FormKeyDown(kKeyUp);
        shown.push_back(rig.host.speedText);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Relative Velocity: 0.612", "Relative Velocity: 0.6236",
                                        "Relative Velocity: 0.6349", "Relative Velocity: 0.6459",
                                        "Relative Velocity: 0.6565"}));
}

// The separator is in force from the start: the text has a comma before any key is pressed.
TEST(Keys, CommaSeparator) {
    SceneRig rig(541, 279, ",");
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0,6");
    rig.scene.FormKeyDown(kKeyUp);
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0,612");
}

// The page's language can change while the scene runs: the text follows at once, and later
// texts keep the new separator.
TEST(Keys, SeparatorChangedLater) {
    SceneRig rig;
    rig.scene.SetDecimalSeparator(",");
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0,6");
    rig.scene.FormKeyDown(kKeyUp);
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0,612");
    // No key is pressed after this call, so the text checked next can only come from the separator
    // change, and it must keep the current speed.
    rig.scene.SetDecimalSeparator(".");
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0.612");
}

TEST(Keys, EveryKeyErasesBothMovingFacesAndRewritesTheText) {
    RecordingSurface surface;
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(541, 279);
    for (int i = 0; i < 300; ++i) scene.AnimateStep();
    // The int{} casts give the braced list one element type, which the loop needs to deduce it.
    // Codes 0 and 65 leave the speed alone but must erase the faces all the same.
    for (int key : {0, 65, int{kKeyUp}, int{kKeyEscape}}) {
        // Drops the calls of the 300 steps, so that the two ellipses found below belong to this
        // key alone.
        surface.calls.clear();
        const int writes = host.speedTextWrites;
        scene.FormKeyDown(key);
        const auto ellipses = surface.Of(RecordingSurface::Op::kEllipse);
        ASSERT_EQ(ellipses.size(), 2u) << "key " << key;
        EXPECT_EQ(ellipses[0].rect, scene.MovingLeft.Face);
        EXPECT_EQ(ellipses[1].rect, scene.MovingRight.Face);
        EXPECT_EQ(ellipses[0].color, kBlack);
        EXPECT_EQ(ellipses[1].color, kBlack);
        EXPECT_EQ(host.speedTextWrites, writes + 1);
    }
}

TEST(Keys, EscapeAndSpaceAskToCloseAndStillRunTheTail) {
    for (int key : {int{kKeyEscape}, int{kKeySpace}}) {
        SceneRig rig;
        rig.scene.Velocity = 2.0 * rig.scene.LightSpeed;  // the tail's clamp must still run
        // Compared as a difference, because the text has already been written while the scene was
        // set up.
        const int writes = rig.host.speedTextWrites;
        rig.scene.FormKeyDown(key);
        EXPECT_EQ(rig.host.closeRequests, 1);
        EXPECT_EQ(rig.scene.Velocity, 0.999 * rig.scene.LightSpeed);
        EXPECT_EQ(rig.host.speedTextWrites, writes + 1);
    }
    SceneRig rig;
    // 27 + 256 has the code of Escape in its low byte, so a handler that cut codes to eight bits
    // would wrongly ask to close.
    for (int key : {0, int{kKeyHome}, 27 + 256, int{'Q'}}) rig.scene.FormKeyDown(key);
    EXPECT_EQ(rig.host.closeRequests, 0);
}

}  // namespace
}  // namespace velox::testing
