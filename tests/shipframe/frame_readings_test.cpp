#include "frame_readings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene_rig.h"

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
