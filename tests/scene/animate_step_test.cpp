#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scene_rig.h"
#include "virtual_keys.h"

namespace velox::testing {
namespace {

TEST(AnimateStep, FirstStepDrawsFrameOneWithTheParkedHandsJustPastTwelve) {
    SceneRig rig;
    rig.scene.AnimateStep();
    const Scene& s = rig.scene;
    EXPECT_EQ(s.FrameCount, 1);
    EXPECT_EQ(s.EventOut.T, 2e-9);
    // Centres (220, 219) and (320, 219); a = 0.02 pi.
    EXPECT_EQ(s.StationaryTip, (Point{223, 171}));
    EXPECT_EQ(s.StationaryPrevTip, (Point{223, 171}));
    EXPECT_EQ(rig.canvas.PixelAt(220, 219), kWhite);
    EXPECT_EQ(rig.canvas.PixelAt(320, 219), kWhite);
    // The hands end one row below their tips (the end pixel of a line is not drawn).
    EXPECT_TRUE(rig.canvas.PixelAt(222, 172) == kWhite || rig.canvas.PixelAt(223, 172) == kWhite);
    EXPECT_TRUE(rig.canvas.PixelAt(322, 172) == kWhite || rig.canvas.PixelAt(323, 172) == kWhite);
    EXPECT_EQ(rig.canvas.PixelAt(223, 171), kBlack);
}

TEST(AnimateStep, PumpsThreeTimesAroundTheCountAndTheTwoClocks) {
    SceneRig rig;
    std::vector<int> frameAtPump;
    std::vector<TRect> frontFaceAtPump;
    rig.host.onPump = [&](int) {
        frameAtPump.push_back(rig.scene.FrameCount);
        frontFaceAtPump.push_back(rig.scene.MovingLeft.Face);
    };
    rig.scene.AnimateStep();
    ASSERT_EQ(rig.host.pumps, 3);
    EXPECT_EQ(frameAtPump, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(frontFaceAtPump[1], TRect{});  // the rear clock is drawn after the second pump
    EXPECT_NE(frontFaceAtPump[2], TRect{});
}

TEST(AnimateStep, KeyBetweenTheClocksChangesTheSpeedForTheFrontClockOnly) {
    SceneRig rig;
    rig.Steps(500);
    rig.host.onPump = [&](int pump) {
        if (pump % 3 == 0) rig.scene.FormKeyDown(kKeyHome);
    };
    rig.scene.AnimateStep();
    const Scene& s = rig.scene;
    EXPECT_EQ(s.MovingLeft.Face.Right - s.MovingLeft.Face.Left, 80);
    EXPECT_EQ(s.MovingRight.Face.Right - s.MovingRight.Face.Left, 4);
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0.999");
}

TEST(AnimateStep, FrameCountWrapsFrom32759ToZero) {
    SceneRig rig;
    rig.scene.FormKeyDown(kKeyEnd);  // slow enough never to leave the window
    rig.scene.FrameCount = 32758;
    rig.scene.AnimateStep();
    EXPECT_EQ(rig.scene.FrameCount, 32759);
    EXPECT_EQ(rig.scene.EventOut.T, 32760 * 1e-9);
    rig.scene.AnimateStep();
    EXPECT_EQ(rig.scene.FrameCount, 0);
    EXPECT_EQ(rig.scene.EventOut.T, 1e-9);
}

TEST(AnimateStep, PulseOffsetsWrapAtThe201stStep) {
    SceneRig rig;
    rig.Steps(200);
    // 0.305 is not exact in binary: 200 additions stay just below 61.
    EXPECT_LT(rig.scene.PulseOffsetRight, 61.0);
    EXPECT_GT(rig.scene.PulseOffsetRight, 60.9999999999999);
    EXPECT_EQ(rig.scene.PulseOffsetLeft, rig.scene.PulseOffsetRight);
    rig.scene.AnimateStep();
    EXPECT_EQ(rig.scene.PulseOffsetRight, 0.0);
    EXPECT_EQ(rig.scene.PulseOffsetLeft, 0.0);
}

TEST(AnimateStep, DashesLeaveTheLeftParkedClockBothWays) {
    SceneRig rig;
    rig.scene.AnimateStep();  // both offsets were 0 while it drew
    const int x0 = rig.scene.StationaryX;
    const int row = rig.scene.LowerY - 51;
    ASSERT_EQ(row, 168);
    for (int x = 0; x < 541; ++x) {
        bool dash = false;
        for (int i = 0; i < 12; ++i) {
            dash |= x >= x0 + 61 * i && x <= x0 + 61 * i + 4;
            dash |= x >= x0 - 61 * i - 4 && x <= x0 - 61 * i;
        }
        EXPECT_EQ(rig.canvas.PixelAt(x, row), dash ? kYellow : kBlack) << "column " << x;
    }
}

TEST(AnimateStep, NoDashPixelStaysBehindAtTheRightEndOfTheTrack) {
    SceneRig rig;
    for (int step = 0; step < 402; ++step) {
        const int offset = static_cast<int>(rig.scene.PulseOffsetRight);  // the one drawn with
        rig.scene.AnimateStep();
        // The dash that starts at 525 + offset covers the last column 540 for offsets 11 to 15.
        const bool covered = offset >= 11 && offset <= 15;
        ASSERT_EQ(rig.canvas.PixelAt(540, 168) == kYellow, covered) << "step " << step;
    }
}

// Runs one step from frame 2000 at 0.6c on a scene of the given width (no layout, so nothing
// else changes) and tells whether the ship restarted.
bool RestartsAtWidth(int centreMinusWidth) {
    SceneRig probe;
    probe.scene.FrameCount = 2000;
    probe.scene.AnimateStep();
    const int centre = probe.scene.MovingLeft.PrevCenterX;

    SceneRig rig;
    rig.scene.FrameCount = 2000;
    rig.scene.BandStarsPlaced = 7;
    rig.scene.SceneWidth = centre - centreMinusWidth;
    rig.scene.AnimateStep();
    if (rig.scene.FrameCount == 2001) return false;
    EXPECT_EQ(rig.scene.FrameCount, 0);
    EXPECT_EQ(rig.scene.MovingLeft.PrevCenterX, 0);
    EXPECT_EQ(rig.scene.MovingLeft.PrevTip.x, 80);
    EXPECT_EQ(rig.scene.MovingLeft.PrevTip.y, probe.scene.MovingLeft.PrevTip.y);
    EXPECT_EQ(rig.scene.BandStarsPlaced, 0);
    EXPECT_EQ(rig.scene.MovingRight.PrevCenterX, probe.scene.MovingRight.PrevCenterX);
    return true;
}

TEST(AnimateStep, RestartsOnceTheRearCentreIsMoreThan50PastTheRightEdge) {
    EXPECT_FALSE(RestartsAtWidth(50));
    EXPECT_TRUE(RestartsAtWidth(51));
}

TEST(AnimateStep, AtTheLowestSpeedTheShipJumpsBackAtTheWrapWithoutRestarting) {
    SceneRig rig;
    rig.scene.FormKeyDown(kKeyEnd);
    int furthest = 0;
    for (int step = 1; step <= 32759; ++step) {
        rig.scene.AnimateStep();
        ASSERT_EQ(rig.scene.FrameCount, step);
        furthest = std::max(furthest, rig.scene.MovingLeft.CenterX);
    }
    EXPECT_LT(furthest, 541 + 50);
    const int placed = rig.scene.BandStarsPlaced;
    EXPECT_GT(placed, 0);
    rig.scene.AnimateStep();
    EXPECT_EQ(rig.scene.FrameCount, 0);
    EXPECT_EQ(rig.scene.MovingLeft.CenterX, 50);  // back at the left edge
    EXPECT_EQ(rig.scene.BandStarsPlaced, placed);
}

// Paints every moving thing once more in the background colour, as the next frame would.
void EraseMovingThings(Scene& s, DrawingSurface& surface) {
    surface.SetPenColor(kBlack);
    for (MovingClock* clock : {&s.MovingLeft, &s.MovingRight}) {
        surface.Ellipse(clock->Face);
        s.DrawLine(clock->PrevCenterX, s.UpperY, clock->PrevTip.x, clock->PrevTip.y);
    }
    s.DrawLine(s.StationaryX, s.LowerY, s.StationaryPrevTip.x, s.StationaryPrevTip.y);
    s.DrawLine(s.StationaryX + 100, s.LowerY, s.StationaryPrevTip.x + 100, s.StationaryPrevTip.y);
    s.DrawLine(0, s.LowerY - 51, s.SceneWidth, s.LowerY - 51);
}

// The faces sweep rows UpperY - 50 to UpperY + 49; the two rows below them must gain no stars
// from the restocking behind the ship, however many times it crosses.
TEST(AnimateStep, RestockingLeavesTheRowsBelowTheFacesAlone) {
    SceneRig rig;
    auto whiteBelowFaces = [&] {
        int count = 0;
        for (int y = rig.scene.UpperY + 50; y <= rig.scene.UpperY + 51; ++y) {
            for (int x = 0; x < rig.scene.SceneWidth; ++x)
                count += rig.canvas.PixelAt(x, y) == kWhite;
        }
        return count;
    };
    const int atStart = whiteBelowFaces();
    rig.scene.FormKeyDown(kKeyHome);  // fastest crossings
    int crossings = 0;
    while (crossings < 20) {
        rig.scene.AnimateStep();
        crossings += rig.scene.FrameCount == 0;
    }
    EXPECT_GT(rig.scene.BandStarQuota, 0);
    EXPECT_EQ(whiteBelowFaces(), atStart);
}

TEST(AnimateStep, ErasingEverythingThatMovesLeavesTheStaticScene) {
    SceneRig rig;
    rig.Steps(1000);
    rig.scene.FormKeyDown(kKeyPageUp);
    rig.Steps(1000);
    rig.scene.FormKeyDown(kKeyDown);
    rig.Steps(600);
    ASSERT_GT(rig.scene.FrameCount, 2000);  // one crossing, no restart
    EraseMovingThings(rig.scene, rig.canvas);

    const SceneRig fresh;  // the same first star field, nothing moved
    PixelCanvas outlines(541, 279);
    outlines.SetPenColor(kWhite);
    outlines.Ellipse({170, 169, 270, 269});
    outlines.Ellipse({270, 169, 370, 269});

    int newStars = 0;
    int lostStars = 0;
    for (int y = 0; y < 279; ++y) {
        for (int x = 0; x < 541; ++x) {
            const Color now = rig.canvas.PixelAt(x, y);
            const Color then = fresh.canvas.PixelAt(x, y);
            ASSERT_TRUE(now == kBlack || now == kWhite) << x << "," << y;
            if (outlines.PixelAt(x, y) == kWhite) {
                ASSERT_EQ(now, kWhite) << x << "," << y;
            }
            if (now == kWhite && then == kBlack) {
                // Only stars put back into the band behind the ship.
                ASSERT_GE(y, rig.scene.UpperY - 50) << x << "," << y;
                ASSERT_LE(y, rig.scene.UpperY + 49) << x << "," << y;
                ++newStars;
            }
            lostStars += now == kBlack && then == kWhite;
        }
    }
    EXPECT_LE(newStars, rig.scene.BandStarsPlaced);
    EXPECT_LE(lostStars, 100);  // wiped by the faces, the hands and the pulse track
}

}  // namespace
}  // namespace velox::testing

namespace velox::testing {
namespace {

// FNV-1a over the picture: any change to what a frame draws changes it.
std::uint64_t PictureHash(const PixelCanvas& canvas) {
    std::uint64_t hash = 14695981039346656037ULL;
    const std::uint32_t* pixels = canvas.Pixels();
    for (int i = 0; i < canvas.Width() * canvas.Height(); ++i) {
        hash = (hash ^ pixels[i]) * 1099511628211ULL;
    }
    return hash;
}

TEST(AnimateStep, PinnedPictureOfOneFixedRun) {
    SceneRig rig;
    rig.Steps(1500);
    rig.scene.FormKeyDown(kKeyPageUp);
    rig.Steps(500);
    // Written down from a run that was checked by eye; a deliberate change of the picture
    // must update it. Last changed when stars restocked behind the ship were kept to the rows
    // the faces sweep.
    EXPECT_EQ(PictureHash(rig.canvas), 5489844524573290961ULL)
        << std::hex << PictureHash(rig.canvas);
}

}  // namespace
}  // namespace velox::testing

namespace velox::testing {
namespace {

TEST(RedrawFrame, RedrawsTheCurrentFrameAtTheNewSpeedAdvancingNothing) {
    SceneRig rig;
    rig.Steps(500);
    const Scene& s = rig.scene;
    const int frame = s.FrameCount;
    const double pulse = s.PulseOffsetRight;
    const Point parkedTip = s.StationaryPrevTip;
    std::vector<Color> track;
    for (int x = 0; x < 541; ++x) track.push_back(rig.canvas.PixelAt(x, 168));

    rig.scene.FormKeyDown(kKeyHome);
    rig.scene.RedrawFrame();
    EXPECT_EQ(s.FrameCount, frame);
    EXPECT_EQ(s.PulseOffsetRight, pulse);
    EXPECT_EQ(s.StationaryPrevTip, parkedTip);
    EXPECT_EQ(s.MovingLeft.Face.Right - s.MovingLeft.Face.Left, 4);
    EXPECT_EQ(rig.canvas.PixelAt(s.MovingLeft.Face.Left, s.UpperY), kWhite);
    for (int x = 0; x < 541; ++x) EXPECT_EQ(rig.canvas.PixelAt(x, 168), track[x]) << x;

    // After a layout pass the same frame is whole again: hands, faces and dashes.
    rig.Resize(541, 279);
    rig.scene.RedrawFrame();
    EXPECT_EQ(s.FrameCount, frame);
    EXPECT_EQ(rig.canvas.PixelAt(220, 219), kWhite);  // the parked hands start at the centre
    EXPECT_EQ(rig.canvas.PixelAt(s.MovingLeft.Face.Left, s.UpperY), kWhite);
    for (int x = 0; x < 541; ++x) {
        if (track[x] == kYellow) {
            EXPECT_EQ(rig.canvas.PixelAt(x, 168), kYellow) << x;
        }
    }
}

}  // namespace
}  // namespace velox::testing
