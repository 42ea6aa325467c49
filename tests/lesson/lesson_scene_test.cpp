#include "lesson_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene_rig.h"

namespace velox::testing {
namespace {

constexpr double kC = 299792458.0;

struct MomentCase {
    const char* name;
    LessonMoment moment;
    double ratio;
    double shipMetre;  // the clock's centre in the ship
    int parkedOffset;  // px right of the left parked clock's centre
};

class LessonMomentFrame : public ::testing::TestWithParam<MomentCase> {};

// A ship clock at ship metre x is at x/γ + v·t in the parked frame (the ship's
// rear end passes the left edge at t = 0), and frame n shows t = (n + 1) ns; the moment is the
// first frame whose truncated centre reaches the parked clock's centre.
TEST_P(LessonMomentFrame, IsWhereTheClockCentreReachesTheParkedClock) {
    const MomentCase& c = GetParam();
    SceneRig rig;
    rig.scene.Velocity = c.ratio * kC;
    const double gamma = 1 / std::sqrt(1 - c.ratio * c.ratio);
    const double target = rig.scene.StationaryX + c.parkedOffset;
    const double closed = (target - c.shipMetre / gamma) / (c.ratio * kC * 1e-9) - 1;

    ASSERT_TRUE(StepToPlace(rig.scene, LessonPlace{std::nullopt, c.moment}, false,
                            [&] { rig.scene.AnimateStep(); }));
    EXPECT_NEAR(rig.scene.Shown.Frame, closed, 1.0);
    EXPECT_TRUE(SceneShowsMoment(rig.scene, c.moment));
    rig.scene.AnimateStep();
    EXPECT_FALSE(SceneShowsMoment(rig.scene, c.moment)) << "only the first frame is the moment";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LessonMomentFrame,
    ::testing::Values(
        MomentCase{"RearLeftAt06", LessonMoment::RearOverLeftParked, 0.6, 50, 0},
        MomentCase{"RearRightAt03", LessonMoment::RearOverRightParked, 0.3, 50, 100},
        MomentCase{"FrontLeftAt0999", LessonMoment::FrontOverLeftParked, 0.999, 150, 0},
        MomentCase{"FrontRightAt0866", LessonMoment::FrontOverRightParked, 0.866, 150, 100}),
    [](const ::testing::TestParamInfo<MomentCase>& row) { return row.param.name; });

TEST(LessonMoment, APulseLeavesEveryPeriodOfTheDashes) {
    SceneRig rig;
    std::vector<int> frames;
    LessonPlace pulse{std::nullopt, LessonMoment::PulseLeavesLeftParked};
    const auto step = [&] { rig.scene.AnimateStep(); };
    ASSERT_TRUE(StepToPlace(rig.scene, pulse, false, step));
    frames.push_back(rig.scene.Shown.Frame);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepToPlace(rig.scene, pulse, true, step));
        frames.push_back(rig.scene.Shown.Frame);
    }
    // 0.305 px a frame over the 61 px between dashes: the offset wraps on the 201st frame.
    EXPECT_EQ(frames, (std::vector<int>{1, 202, 403}));
}

TEST(LessonPlace, AFrameTheCrossingNeverReachesIsNotFound) {
    SceneRig rig;
    rig.scene.Velocity = 0.999 * kC;
    // At 0.999c the ship leaves the designed window after about 2,400 frames.
    EXPECT_FALSE(StepToPlace(rig.scene, LessonPlace{30000, std::nullopt}, false,
                             [&] { rig.scene.AnimateStep(); }));
    EXPECT_TRUE(rig.scene.Shown.ShipRestarted);
}

TEST(LessonReadings, ElapsedTimesAreTheChangeSinceTheSetup) {
    SceneRig rig;
    rig.scene.Velocity = 0.6 * kC;
    rig.Steps(100);
    const Readings atSetup = ReadingsOf(rig.scene);
    rig.Steps(1000);
    const Readings now = ReadingsOf(rig.scene);
    EXPECT_DOUBLE_EQ(LessonReadingValue(LessonReading::ParkedElapsed, now, atSetup), 1000);
    // Each ship clock's own time runs 1/γ = 0.8 as fast as the parked time.
    EXPECT_NEAR(LessonReadingValue(LessonReading::RearElapsed, now, atSetup), 800, 1e-6);
    EXPECT_NEAR(LessonReadingValue(LessonReading::FrontElapsed, now, atSetup), 800, 1e-6);

    LessonCondition slower{LessonReading::RearElapsed, LessonCondition::Compare::Less, std::nullopt,
                           LessonReading::ParkedElapsed, 0};
    EXPECT_TRUE(LessonConditionHolds(slower, now, atSetup));
    LessonCondition near{LessonReading::RearElapsed, LessonCondition::Compare::Near, 801.0,
                         std::nullopt, 0.5};
    EXPECT_FALSE(LessonConditionHolds(near, now, atSetup));
    near.tolerance = 1.0;
    EXPECT_TRUE(LessonConditionHolds(near, now, atSetup));
}

TEST(LessonVerdict, ANumberIsRightWithinItsTolerance) {
    const LessonNumber number{100.07, 1, "ns", LessonReading::Lag};
    EXPECT_TRUE(NumberIsRight(number, 100));
    EXPECT_TRUE(NumberIsRight(number, 101.07));
    EXPECT_FALSE(NumberIsRight(number, 101.2));
    EXPECT_FALSE(NumberIsRight(number, std::nan("")));
}

}  // namespace
}  // namespace velox::testing
