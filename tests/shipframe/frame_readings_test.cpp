#include "frame_readings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "scene_rig.h"
#include "ship_frame_picture.h"
#include "wording.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

TEST(FrameReadings, TheFramesAreNamedParkedAndShipAndNothingElse) {
    EXPECT_EQ(SceneFrameNamed("parked"), SceneFrame::Parked);
    EXPECT_EQ(SceneFrameNamed("ship"), SceneFrame::Ship);
    for (const char* other : {"", "Ship", "ship ", "both", "seen"})
        EXPECT_EQ(SceneFrameNamed(other), std::nullopt) << other;
    EXPECT_EQ(SceneFrameName(SceneFrame::Ship), "ship");
    EXPECT_EQ(SceneFrameName(SceneFrame::Parked), "parked");
}

// In the parked frame the readings are the parked view's, both parked clocks on parked time,
// and the text and the table name the frame.
TEST(FrameReadings, TheParkedFrameReadsAsBeforeWithBothParkedClocksAlike) {
    testing::SceneRig rig;
    rig.Steps(500);
    const Readings r = ReadingsIn(rig.scene, SceneFrame::Parked);
    EXPECT_EQ(ReadingsAsText(r), ReadingsAsText(ReadingsOf(rig.scene)));
    EXPECT_EQ(r.parked_left_clock, r.parked_clock);
    EXPECT_EQ(r.parked_right_clock, r.parked_clock);
    EXPECT_EQ(r.scene_frame, "parked");
    EXPECT_TRUE(ReadingsAsText(r).ends_with("parked_left_clock\t501\tns\n"
                                            "parked_right_clock\t501\tns\n"
                                            "scene_frame\tparked\t\n"));
    EXPECT_TRUE(ReadingsCsvHeader().ends_with(",parked_left_clock,parked_right_clock,scene_frame"));
    EXPECT_TRUE(ReadingsCsvRow(r).ends_with(",501,501,parked"));
}

// In the ship's frame its clocks agree and stand at full width; the parked clocks disagree by
// v L / c^2, the leading left one behind; and the ship's clocks gain gamma times what the left
// parked clock gains, where the parked frame finds the ship's gaining 1/gamma of its own.
TEST(FrameReadings, TheShipFrameFindsItsClocksInStepAndTheParkedOnesSlowAndOutOfStep) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        SCOPED_TRACE(beta);
        testing::SceneRig rig;
        rig.scene.SetSpeed(beta * kC);
        rig.Steps(700);
        const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
        const Readings r = ReadingsIn(rig.scene, SceneFrame::Ship);
        EXPECT_EQ(r.scene_frame, "ship");
        EXPECT_EQ(r.frame, 700);
        EXPECT_EQ(r.rear_clock, r.front_clock);
        EXPECT_EQ(r.lag, 0.0);
        EXPECT_EQ(r.ship_length, 200.0);
        EXPECT_EQ(r.rear_face_width, 100);
        EXPECT_EQ(r.front_face_width, 100);
        EXPECT_EQ(r.parked_clock, r.parked_left_clock);
        EXPECT_NEAR(r.parked_right_clock - r.parked_left_clock, beta * 100 / kC * 1e9, 1e-6);
        EXPECT_NEAR(r.parked_right_clock - r.parked_left_clock, r.lag_closed_form, 1e-6);

        const ElapsedTimes ship = ElapsedTimesIn(rig.scene, SceneFrame::Ship, r);
        EXPECT_NEAR(ship.ship_ns, 701.0, 1e-6);
        EXPECT_NEAR(ship.ratio, gamma, 1e-9 * gamma);
        const Readings p = ReadingsIn(rig.scene, SceneFrame::Parked);
        const ElapsedTimes parked = ElapsedTimesIn(rig.scene, SceneFrame::Parked, p);
        EXPECT_NEAR(parked.ratio, 1 / gamma, 1e-6);
        EXPECT_TRUE(ReadingsCsvRow(r).ends_with(",ship"));
    }
}

}  // namespace
}  // namespace velox

namespace velox {
namespace {

// The clock readings on the dials in the ship's frame: under the clocks where its picture draws
// them, the parked ones each with its own reading; each frame finds its moving clocks out of
// step by the same v L / c^2; where the contracted parked faces nearly touch, their labels part.
TEST(FrameReadings, TheDialLabelsFollowTheShipFramesClocks) {
    for (const double beta : {0.3, 0.999}) {
        SCOPED_TRACE(beta);
        testing::SceneRig rig;
        rig.scene.SetSpeed(beta * kC);
        rig.Steps(600);
        EXPECT_EQ(ClockCentresIn(rig.scene, SceneFrame::Parked).x,
                  ClockCentresOf(rig.scene).x);

        const Readings ship = ReadingsIn(rig.scene, SceneFrame::Ship);
        const Readings parked = ReadingsIn(rig.scene, SceneFrame::Parked);
        EXPECT_NEAR(MovingClocksLag(ship), ship.lag_closed_form, 1e-6);
        EXPECT_NEAR(MovingClocksLag(parked), parked.lag_closed_form, 1e-6);

        const TableWording english;
        const auto texts = ClockLabelTexts(ship, english);
        char left[64];
        std::snprintf(left, sizeof left, "t = %.3f ns", ship.parked_left_clock);
        EXPECT_EQ(texts[0], left);
        EXPECT_NE(texts[0], texts[1]);
        EXPECT_EQ(texts[2], texts[3]) << "the ship's clocks agree in its frame";

        PixelCanvas canvas(541, 279);
        ShipFramePicture picture(canvas);
        picture.LayOut(ShipFrameLayoutOf(rig.scene));
        picture.Draw(rig.scene.Shown.Frame, rig.scene.Shown.FrontVelocity, kC);
        const ShipFrameDrawn& drawn = picture.Drawn();
        const ClockCentres centres = ClockCentresIn(rig.scene, SceneFrame::Ship);
        EXPECT_EQ(centres.x, (std::array<int, 4>{drawn.parkedLeft.centerX, drawn.parkedRight.centerX,
                                                 drawn.shipRear.centerX, drawn.shipFront.centerX}));
        const auto boxes = PlaceClockLabels(rig.scene, centres, 1, {60, 60, 60, 60}, 12, 13);
        EXPECT_LT(boxes[0].Right(), boxes[1].left) << "the parked labels never overlap";
        EXPECT_NEAR(boxes[2].left + 30, drawn.shipRear.centerX, 1);
        EXPECT_NEAR(boxes[3].left + 30, drawn.shipFront.centerX, 1);
    }
}

}  // namespace
}  // namespace velox
