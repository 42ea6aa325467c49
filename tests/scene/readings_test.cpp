#include "readings.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "scene_rig.h"

namespace velox::testing {
namespace {

constexpr double kC = 299792458.0;

struct SpeedAndFrame {
    double ratio;
    int frames;
};

class ReadingsClosedForm : public ::testing::TestWithParam<SpeedAndFrame> {};

TEST_P(ReadingsClosedForm, MatchTheTransformationsClosedForms) {
    const auto [ratio, frames] = GetParam();
    SceneRig rig;
    rig.scene.Velocity = ratio * kC;
    rig.Steps(frames);
    ASSERT_EQ(rig.scene.FrameCount, frames) << "the ship must still be on its first crossing";

    const Readings r = ReadingsOf(rig.scene);
    const double v = ratio * kC;
    const double gamma = 1.0 / std::sqrt(1.0 - ratio * ratio);
    // Frame n shows parked time (n + 1) ns; a ship clock at ship metre x reads
    // t' = t / gamma - x v / c^2, the clocks' centres being at x = 50 and x = 150.
    const double t = frames + 1.0;
    const double vOverC2 = v / (kC * kC) * 1e9;  // ns per metre
    EXPECT_EQ(r.frame, frames);
    EXPECT_EQ(r.velocity, v);
    EXPECT_DOUBLE_EQ(r.v_over_c, ratio);
    EXPECT_NEAR(r.gamma, gamma, 1e-12 * gamma);
    EXPECT_EQ(r.parked_clock, t);
    EXPECT_NEAR(r.rear_clock, t / gamma - 50 * vOverC2, 1e-6);
    EXPECT_NEAR(r.front_clock, t / gamma - 150 * vOverC2, 1e-6);
    EXPECT_NEAR(r.lag, 100 * vOverC2, 1e-6);
    EXPECT_NEAR(r.lag_closed_form, 100 * vOverC2, 1e-9);
    EXPECT_NEAR(r.ship_length, 200 / gamma, 1e-9);
    // Each face spans the truncated ends of 100 contracted metres, halved to whole pixels.
    EXPECT_LE(std::abs(r.rear_face_width - 100 / gamma), 2.0);
    EXPECT_LE(std::abs(r.front_face_width - 100 / gamma), 2.0);
    EXPECT_EQ(r.rear_face_width, rig.scene.MovingLeft.Face.Right - rig.scene.MovingLeft.Face.Left);
    EXPECT_EQ(r.front_face_width,
              rig.scene.MovingRight.Face.Right - rig.scene.MovingRight.Face.Left);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrames, ReadingsClosedForm,
                         ::testing::Values(SpeedAndFrame{0.6, 1}, SpeedAndFrame{0.6, 1000},
                                           SpeedAndFrame{0.01, 5000}, SpeedAndFrame{0.866, 700},
                                           SpeedAndFrame{0.999, 1500}));

TEST(Readings, FollowTheFrameTheSceneLastDrewNotTheNextOne) {
    SceneRig rig;
    rig.Steps(10);
    const Readings drawn = ReadingsOf(rig.scene);
    // Moving the counter alone draws nothing: the readings keep showing the drawn clocks.
    rig.scene.FrameCount = 400;
    const Readings after = ReadingsOf(rig.scene);
    EXPECT_EQ(after.parked_clock, drawn.parked_clock);
    EXPECT_EQ(after.rear_clock, drawn.rear_clock);
    EXPECT_EQ(after.front_clock, drawn.front_clock);
}

TEST(ReadingsText, OneTabSeparatedLinePerFieldInTheFixedOrder) {
    Readings r;
    r.frame = 12;
    r.velocity = 179875474.8;
    r.v_over_c = 0.6;
    r.gamma = 1.25;
    r.parked_clock = 13;
    r.rear_clock = 10.1;
    r.front_clock = -190.5;
    r.lag = 200.6;
    r.lag_closed_form = 200.13845;
    r.ship_length = 160;
    r.rear_face_width = 80;
    r.front_face_width = 81;
    r.parked_left_clock = 13;
    r.parked_right_clock = 13;
    EXPECT_EQ(ReadingsAsText(r),
              "frame\t12\t\n"
              "velocity\t179875474.8\tm/s\n"
              "v_over_c\t0.6\t\n"
              "gamma\t1.25\t\n"
              "parked_clock\t13\tns\n"
              "rear_clock\t10.1\tns\n"
              "front_clock\t-190.5\tns\n"
              "lag\t200.6\tns\n"
              "ship_length\t160\tm\n"
              "rear_face_width\t80\tpx\n"
              "front_face_width\t81\tpx\n"
              "parked_left_clock\t13\tns\n"
              "parked_right_clock\t13\tns\n"
              "scene_frame\tparked\t\n");
}

// The parked time is a whole number of nanoseconds in every frame, and prints as one; the two
// faces, whose ends are truncated separately, are reported each as drawn.
TEST(Readings, ParkedClockPrintsWholeAndEachFaceItsOwnWidth) {
    for (const double ratio : {0.3, 0.6, 0.999}) {
        SceneRig rig;
        rig.scene.Velocity = ratio * kC;
        int widthsDiffer = 0;
        for (int frame = 1; frame <= 1500 && rig.scene.FrameCount == frame - 1; ++frame) {
            rig.scene.AnimateStep();
            const Readings r = ReadingsOf(rig.scene);
            ASSERT_EQ(FormatReadingValue(r.parked_clock), std::to_string(frame + 1))
                << ratio << "c, frame " << frame;
            ASSERT_EQ(r.rear_face_width,
                      rig.scene.MovingLeft.Face.Right - rig.scene.MovingLeft.Face.Left);
            ASSERT_EQ(r.front_face_width,
                      rig.scene.MovingRight.Face.Right - rig.scene.MovingRight.Face.Left);
            widthsDiffer += r.rear_face_width != r.front_face_width;
        }
        if (ratio == 0.3) {
            EXPECT_GT(widthsDiffer, 0) << "0.3c draws the faces unequal at times";
        }
    }
}

// In the step that ends a crossing the picture is the crossing's last frame, and the readings
// say so, though the counter is already 0 for the next crossing.
TEST(Readings, TheStepThatRestartsTheShipReportsTheFrameItDrew) {
    SceneRig rig;
    rig.scene.Velocity = 0.9 * kC;
    int last = 0;
    while (true) {
        last = rig.scene.FrameCount;
        rig.scene.AnimateStep();
        if (rig.scene.FrameCount == 0) break;
        ASSERT_LT(last, 5000);
    }
    const Readings r = ReadingsOf(rig.scene);
    EXPECT_EQ(r.frame, last + 1);
    EXPECT_EQ(r.parked_clock, last + 2.0);
    EXPECT_EQ(r.rear_clock, rig.scene.MovingLeft.ShipT * 1e9);
    EXPECT_NEAR(rig.scene.ParkedTime * 1e9, r.parked_clock, 1e-6);
}

TEST(ReadingsText, ValuesRoundTripExactlyInCLocaleNotation) {
    const double values[] = {0.1 + 0.2,
                             1.0 / 3.0,
                             299792458.0 * 0.999,
                             -1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max()};
    for (const double value : values) {
        const std::string text = FormatReadingValue(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        double back = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, value) << text;
    }
}

}  // namespace
}  // namespace velox::testing
