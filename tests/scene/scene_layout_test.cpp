/*
 * Checks where a Scene places its clocks and stars for a given window size, and what a later
 * resize or partial repaint may change. Some tests hand the scene a RecordingSurface and inspect
 * the list of drawing calls, others use a SceneRig and compare the pixels of its canvas.
 * FormResize sets the layout and paints, and an optional damage rectangle confines that painting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "recording_surface.h"
#include "scene_rig.h"
#include "test_host.h"
#include "virtual_keys.h"

namespace velox::testing {
namespace {

using Op = RecordingSurface::Op;

// At this size the left parked centre is x = (541 - 100) / 2 = 220 after truncation and y = 279 -
// 60 = 219. The previous hand tip starts at that same centre.
TEST(SceneLayout, DesignedWindow) {
    SceneRig rig(541, 279);
    const Scene& s = rig.scene;
    EXPECT_EQ(s.SceneWidth, 541);
    EXPECT_EQ(s.SceneHeight, 279);
    EXPECT_EQ(s.LowerY, 219);
    EXPECT_EQ(s.UpperY, 99);
    EXPECT_EQ(s.StationaryX, 220);
    EXPECT_EQ(s.BandStarQuota, 35);
    EXPECT_EQ(s.StationaryPrevTip, (Point{220, 219}));
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0.6");
}

TEST(SceneLayout, DrawsTheParkedFacesInTheirBoxesAfterClearingAndBeforeTheStars) {
    RecordingSurface surface;
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(541, 279);

    const auto fills = surface.Of(Op::kFillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (TRect{0, 0, 541, 279}));
    EXPECT_EQ(fills[0].color, kBlack);

    std::vector<RecordingSurface::Call> whiteEllipses;
    for (const auto& call : surface.Of(Op::kEllipse))
        if (call.color == kWhite) whiteEllipses.push_back(call);
    // The left face must come first. Its box is the centre (220, 219) plus and minus the radius
    // 50, and the right box lies 100 pixels further on.
    ASSERT_EQ(whiteEllipses.size(), 2u);
    EXPECT_EQ(whiteEllipses[0].rect, (TRect{170, 169, 270, 269}));
    EXPECT_EQ(whiteEllipses[1].rect, (TRect{270, 169, 370, 269}));
    // The faces touch, and their bottom lies 10 rows above the scene's bottom.
    EXPECT_EQ(whiteEllipses[0].rect.Right, whiteEllipses[1].rect.Left);

    const auto stars = surface.Of(Op::kPixel);
    EXPECT_EQ(stars.size(), 100u);
    for (const auto& star : stars) {
        EXPECT_EQ(star.color, kWhite);
        EXPECT_GE(star.rect.Left, 0);
        EXPECT_LT(star.rect.Left, 541);
        EXPECT_GE(star.rect.Top, 0);
        EXPECT_LT(star.rect.Top, 279);
    }
    // A star as the very last call shows that nothing is painted over the stars once they are
    // placed.
    EXPECT_EQ(surface.calls.back().op, Op::kPixel);
}

// The name becomes the last part of the test's name, so it must be unique among the rows and hold
// only letters, digits and underscores.
struct SizeCase {
    std::string name;
    int width;
    int height;
    int stationaryX;
    int bandStarQuota;
};

class SceneLayoutSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SceneLayoutSizes, LayoutValues) {
    const SizeCase& c = GetParam();
    RecordingSurface surface;
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(c.width, c.height);
    EXPECT_EQ(scene.StationaryX, c.stationaryX);
    EXPECT_EQ(scene.BandStarQuota, c.bandStarQuota);
    // Whatever the height, the parked faces end 10 rows above the bottom and the moving faces
    // end 20 rows above the parked ones.
    EXPECT_EQ(scene.LowerY + scene.ClockRadius, c.height - 10);
    EXPECT_EQ(scene.UpperY + scene.UpperHalfHeight, scene.LowerY - scene.ClockRadius - 20);
}

// The expected quotas follow 10000 / height, truncated: 279 gives 35, 300 gives 33, 20000 gives 0
// and -19 gives -526. Height 0 cannot be a divisor and must yield 0. The two widths probe (width -
// 100) / 2: 99 gives -1 / 2 = 0, where rounding down would give -1, and 97 gives -3 / 2 = -1.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLayoutSizes,
                         ::testing::Values(SizeCase{"Width99TruncatesTowardZero", 99, 279, 0, 35},
                                           SizeCase{"Width97", 97, 279, -1, 35},
                                           SizeCase{"Height100", 541, 100, 220, 100},
                                           SizeCase{"Height300", 541, 300, 220, 33},
                                           SizeCase{"Height20000", 541, 20000, 220, 0},
                                           SizeCase{"HeightMinus19", 541, -19, 220, -526},
                                           SizeCase{"HeightZero", 541, 0, 220, 0}),
                         [](const auto& row) { return row.param.name; });

TEST(SceneLayout, SceneWithoutAreaPlacesNoStars) {
    // The last pair matters because -50 times -50 is positive: a test of the product alone would
    // take it for a scene with area.
    for (const auto& [width, height] :
         {std::pair{0, 279}, std::pair{541, 0}, std::pair{-50, -50}}) {
        RecordingSurface surface;
        TestHost host;
        Scene scene(surface, host);
        scene.FormResize(width, height);
        EXPECT_TRUE(surface.Of(Op::kPixel).empty()) << width << " x " << height;
    }
}

TEST(SceneLayout, FirstStarFieldIsTheSameInEveryRun) {
    // Both scenes live in one process, so equal pixels also require that each begins its own
    // random sequence from the same state instead of sharing one.
    SceneRig first;
    SceneRig second;
    EXPECT_TRUE(std::equal(first.canvas.Pixels(), first.canvas.Pixels() + 541 * 279,
                           second.canvas.Pixels()));
}

TEST(SceneLayout, RandomBelow) {
    SceneRig rig;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(rig.scene.RandomBelow(0), 0);
        EXPECT_EQ(rig.scene.RandomBelow(1), 0);
        // A negative limit counts by its magnitude, so -19 allows 0 to 18. The limits 0 and 1
        // above leave 0 as the sole result.
        const int r = rig.scene.RandomBelow(-19);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 18);
    }
    // The generator reaches every value of a small range.
    std::vector<bool> seen(7);
    // The result indexes the vector unchecked, so this line itself relies on values from 0 to 6.
    for (int i = 0; i < 500; ++i) seen[rig.scene.RandomBelow(7)] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 7);
}

TEST(SceneLayout, KeepsTheShipTheFrameAndThePulses) {
    SceneRig rig;
    rig.Steps(700);
    rig.scene.FormKeyDown(kKeyPageUp);
    // This reference follows the live scene and shows its state after the resize, so the values to
    // compare are copied out beforehand, the whole MovingClock included.
    const Scene& s = rig.scene;
    const int frame = s.FrameCount;
    const double velocity = s.Velocity;
    const double pulse = s.PulseOffsetRight;
    const int placed = s.BandStarsPlaced;
    const MovingClock left = s.MovingLeft;

    rig.Resize(800, 400);
    EXPECT_EQ(s.FrameCount, frame);
    EXPECT_EQ(s.Velocity, velocity);
    EXPECT_EQ(s.PulseOffsetRight, pulse);
    EXPECT_EQ(s.BandStarsPlaced, placed);
    EXPECT_EQ(s.MovingLeft.PrevCenterX, left.PrevCenterX);
    EXPECT_EQ(s.MovingLeft.Face, left.Face);
    EXPECT_EQ(s.UpperY, 400 - 180);
}

TEST(SceneLayout, RepaintDrawsOnlyInsideTheDamage) {
    SceneRig rig;
    rig.Steps(300);
    std::vector<std::uint32_t> before(rig.canvas.Pixels(), rig.canvas.Pixels() + 541 * 279);
    const TRect damage{100, 50, 300, 200};
    // Taking the rectangle also resets it: this call discards what the earlier steps touched, so
    // that the next one reports the repaint alone.
    rig.canvas.TakeTouchedRect();
    rig.scene.FormResize(541, 279, damage);

    const TRect touched = rig.canvas.TakeTouchedRect();
    EXPECT_GE(touched.Left, damage.Left);
    EXPECT_LE(touched.Right, damage.Right);
    EXPECT_GE(touched.Top, damage.Top);
    EXPECT_LE(touched.Bottom, damage.Bottom);
    int changedInside = 0;
    for (int y = 0; y < 279; ++y) {
        for (int x = 0; x < 541; ++x) {
            // The damage is half-open, so column 300 and row 200 already count as outside.
            const bool inside = x >= 100 && x < 300 && y >= 50 && y < 200;
            const bool changed = rig.canvas.Pixels()[y * 541 + x] != before[y * 541 + x];
            if (!inside) {
                ASSERT_FALSE(changed) << x << "," << y;
            }
            changedInside += changed;
        }
    }
    EXPECT_GT(changedInside, 0);  // the moving clock and hands there are gone
    // And drawing reaches the whole scene again afterwards.
    rig.scene.ClearScene(kBlack);
    EXPECT_EQ(rig.canvas.TakeTouchedRect(), (TRect{0, 0, 541, 279}));
}

// A repaint of part of the parked clocks must not make the next step forget the hands still
// shown outside it: afterwards both clocks look as in a run that was never repainted.
TEST(SceneLayout, StepAfterARepaintErasesTheParkedHandsOutsideTheDamage) {
    SceneRig repainted;
    SceneRig untouched;
    repainted.Steps(50);  // the hands point right, away from the damage
    untouched.Steps(50);
    // The damage cuts the left parked face, which spans x from 170 to 270, just left of its centre
    // at 220. Hands pointing right from there lie outside it and stay on the canvas.
    repainted.scene.FormResize(541, 279, TRect{150, 160, 215, 279});
    repainted.Steps(1);
    untouched.Steps(1);

    // The parked clocks' boxes; the restocked band and the pulse track lie above them.
    for (int y = 169; y < 270; ++y) {
        // Columns run from the damage's right edge to the right edge of the second face, so only
        // pixels the repaint had to leave alone are compared.
        for (int x = 215; x < 370; ++x) {
            ASSERT_EQ(repainted.canvas.PixelAt(x, y), untouched.canvas.PixelAt(x, y))
                << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace velox::testing
