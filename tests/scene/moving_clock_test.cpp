/*
 * Checks how one moving clock is drawn: where its contracted face and hand land, in which order
 * the old picture is erased and the new one painted, and when stars are put back behind it. The
 * tests call DrawMovingClock directly on a surface that records each call, so FrameCount stays
 * where a test sets it. Each clock keeps its last face, centre and tip for the next erasure, while
 * the scene's own ClockLeftX, ClockRightX, ClockCenterX and EventOut describe whichever clock was
 * drawn last.
 */
#include <gtest/gtest.h>

#include <string>

#include "recording_surface.h"
#include "scene.h"
#include "test_host.h"

namespace velox::testing {
namespace {

using Op = RecordingSurface::Op;

// Pixel columns are the real positions cut to whole numbers. At 0.6c and frame 1099 the rear edge
// is at 0.6 * 299.792458 * 1.1 = 197.86, giving 197, and the front edge 80 further on gives 277.
struct ClockCase {
    std::string name;
    double ratio;  // v / c
    int frameCount;
    bool front;  // MovingRight, drawn after MovingLeft in the same frame
    int leftX, rightX, centerX;
    TRect face;
    double shipT;  // ship time at the face centre, 0 when not checked
    Point tip;
};

class MovingClockTable : public ::testing::TestWithParam<ClockCase> {};

TEST_P(MovingClockTable, PlacesContractsAndTurnsTheClock) {
    const ClockCase& c = GetParam();
    RecordingSurface surface;
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(541, 279);
    // Moves the clocks after the layout has placed them, so that the faces in the table span rows
    // 150 to 250.
    scene.UpperY = 200;
    scene.Velocity = c.ratio * scene.LightSpeed;
    scene.FrameCount = c.frameCount;

    scene.DrawMovingClock(0, scene.MovingLeft);
    // The front clock comes second, as in a real frame, so the scene's shared values checked below
    // are then its own.
    if (c.front) scene.DrawMovingClock(100, scene.MovingRight);
    const MovingClock& clock = c.front ? scene.MovingRight : scene.MovingLeft;

    EXPECT_EQ(scene.ClockLeftX, c.leftX);
    EXPECT_EQ(scene.ClockRightX, c.rightX);
    EXPECT_EQ(scene.ClockCenterX, c.centerX);
    EXPECT_EQ(clock.Face, c.face);
    if (c.shipT != 0) {
        EXPECT_NEAR(scene.EventOut.ShipT, c.shipT, 1e-14);
    }
    // The frame is drawn one nanosecond ahead of the count: 1099 gives 1100 ns.
    EXPECT_EQ(scene.EventOut.T, (c.frameCount + 1) * 1e-9);
    EXPECT_EQ(clock.Tip, c.tip);
    EXPECT_EQ(clock.PrevTip, c.tip);
    EXPECT_EQ(clock.CenterX, c.centerX);
    EXPECT_EQ(clock.PrevCenterX, c.centerX);

    // A recorded line keeps its start in Left and Top and its end in Right and Bottom. The last
    // line is the new hand; the one before it paints over the old hand.
    const auto lines = surface.Of(Op::kLine);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rect, (TRect{c.centerX, 200, c.tip.x, c.tip.y}));
    EXPECT_EQ(lines.back().color, kWhite);
}

// In the front row at 0.999c the edges are cut to 303 and 308 and the centre to 306. Half the
// width is 5 / 2 = 2, so the face runs from 304 to 308 and does not start at ClockLeftX. With a
// face only 4 pixels wide the hand has no sideways reach, so the tip's column equals the centre's.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovingClockTable,
    ::testing::Values(
        ClockCase{"Rear06cFrame1099",
                  0.6,
                  1099,
                  false,
                  197,
                  277,
                  237,
                  {197, 150, 277, 250},
                  7.7993077e-7,
                  {214, 161}},
        ClockCase{"Front06cFrame1099",
                  0.6,
                  1099,
                  true,
                  277,
                  357,
                  317,
                  {277, 150, 357, 250},
                  5.7979231e-7,
                  {294, 161}},
        ClockCase{"Rear0999cFrame999",
                  0.999,
                  999,
                  false,
                  299,
                  303,
                  301,
                  {299, 150, 303, 250},
                  -1.2190509e-7,
                  {301, 237}},
        ClockCase{"Front0999cIsCentredNotLaidFromItsLeftEdge",
                  0.999,
                  999,
                  true,
                  303,
                  308,
                  306,
                  {304, 150, 308, 250},
                  -4.5513562e-7,
                  {306, 207}},
        ClockCase{
            "Rear001cFrame999", 0.01, 999, false, 2, 102, 52, {2, 150, 102, 250}, 0, {49, 152}}),
    [](const auto& row) { return row.param.name; });

// The order keeps the new picture whole: erasing the old face later would cut into the new face,
// and painting over the old hand last would cut the new hand where the two cross.
TEST(MovingClock, ErasesTheOldFaceThenDrawsFaceThenRepaintsTheOldHandThenDrawsTheNewHand) {
    RecordingSurface surface;
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(541, 279);
    scene.FrameCount = 1099;
    scene.DrawMovingClock(100, scene.MovingRight);
    // A copy, because the next draw overwrites the face, centre and tip that the erasing calls are
    // compared with.
    const MovingClock before = scene.MovingRight;
    surface.calls.clear();

    scene.FrameCount = 1100;
    scene.DrawMovingClock(100, scene.MovingRight);
    ASSERT_EQ(surface.calls.size(), 4u);  // the front clock places no stars
    EXPECT_EQ(surface.calls[0].op, Op::kEllipse);
    EXPECT_EQ(surface.calls[0].rect, before.Face);
    EXPECT_EQ(surface.calls[0].color, kBlack);
    EXPECT_EQ(surface.calls[1].op, Op::kEllipse);
    EXPECT_EQ(surface.calls[1].rect, scene.MovingRight.Face);
    EXPECT_EQ(surface.calls[1].color, kWhite);
    EXPECT_EQ(surface.calls[2].op, Op::kLine);
    EXPECT_EQ(surface.calls[2].rect,
              (TRect{before.PrevCenterX, scene.UpperY, before.PrevTip.x, before.PrevTip.y}));
    EXPECT_EQ(surface.calls[2].color, kBlack);
    EXPECT_EQ(surface.calls[3].op, Op::kLine);
    EXPECT_EQ(surface.calls[3].color, kWhite);
}

TEST(MovingClock, FirstCallPaintsOverTheLineToTheConstructorsTip) {
    RecordingSurface surface;
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(541, 279);
    surface.calls.clear();
    scene.DrawMovingClock(0, scene.MovingLeft);
    scene.DrawMovingClock(100, scene.MovingRight);
    const auto lines = surface.Of(Op::kLine);
    // Each clock draws two lines, the old hand and then the new one, so indices 0 and 2 are the
    // erasures. They run from column 0 to the tips set at construction.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rect, (TRect{0, 99, 80, 300}));
    EXPECT_EQ(lines[2].rect, (TRect{0, 99, 200, 300}));
    EXPECT_EQ(surface.Of(Op::kEllipse)[0].rect, TRect{});  // the never-drawn face
    EXPECT_TRUE(surface.Of(Op::kPixel).empty());
}

// Star restocking behind the rear clock, on a 541-wide scene whose band holds 30 stars.
class StarRestocking : public ::testing::Test {
  protected:
    // Sets the three fields directly instead of running a layout, so the star counts follow from
    // 30 stars over 541 columns with 5 already placed.
    StarRestocking() : scene(surface, host) {
        scene.SceneWidth = 541;
        scene.BandStarQuota = 30;
        scene.BandStarsPlaced = 5;
    }

    // Draws the rear clock as if its face had last been drawn from column oldLeft; returns the
    // stars set.
    std::vector<RecordingSurface::Call> DrawFrom(int oldLeft, MovingClock& clock) {
        // A draw replaces Face, so each call has to set the old position again; BandStarsPlaced,
        // however, carries over from one call to the next.
        clock.Face = {oldLeft, 150, oldLeft + 80, 250};
        surface.calls.clear();
        scene.DrawMovingClock(&clock == &scene.MovingLeft ? 0 : 100, clock);
        return surface.Of(Op::kPixel);
    }

    RecordingSurface surface;
    TestHost host;
    Scene scene;
};

TEST_F(StarRestocking, BringsTheBandUpToItsShareSoFar) {
    EXPECT_TRUE(DrawFrom(100, scene.MovingLeft).empty());  // 3000 / 541 = 5
    EXPECT_EQ(scene.BandStarsPlaced, 5);

    auto stars = DrawFrom(109, scene.MovingLeft);  // 3270 / 541 = 6
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].rect.Left, 108);
    EXPECT_GE(stars[0].rect.Top, 150);
    EXPECT_LE(stars[0].rect.Top, 251);
    EXPECT_EQ(stars[0].color, kWhite);
    EXPECT_EQ(scene.BandStarsPlaced, 6);

    // The share rises from 6 to 11, so five stars are due, all in the column just left of the old
    // face.
    stars = DrawFrom(200, scene.MovingLeft);  // 6000 / 541 = 11
    ASSERT_EQ(stars.size(), 5u);
    for (const auto& star : stars) EXPECT_EQ(star.rect.Left, 199);
    EXPECT_EQ(scene.BandStarsPlaced, 11);
}

TEST_F(StarRestocking, StopsAtTheRightEdge) {
    // At column 541 the share would be the full 30, so without the stop at the edge 25 stars would
    // be set here.
    EXPECT_TRUE(DrawFrom(541, scene.MovingLeft).empty());
    EXPECT_TRUE(DrawFrom(5000, scene.MovingLeft).empty());
    EXPECT_EQ(scene.BandStarsPlaced, 5);
}

TEST_F(StarRestocking, FrontClockNeverPlacesStars) {
    // From column 300 the share is 9000 / 541 = 16, so the rear clock would place 11 stars here.
    EXPECT_TRUE(DrawFrom(300, scene.MovingRight).empty());
    EXPECT_EQ(scene.BandStarsPlaced, 5);
}

TEST_F(StarRestocking, SceneWithoutWidthPlacesNoStars) {
    scene.SceneWidth = 0;
    // The share is divided by the width, which is 0 here. Column -10 is still left of the right
    // edge, so the edge check alone would not prevent that division.
    EXPECT_TRUE(DrawFrom(-10, scene.MovingLeft).empty());
    EXPECT_TRUE(DrawFrom(300, scene.MovingLeft).empty());
}

}  // namespace
}  // namespace velox::testing
