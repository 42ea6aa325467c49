#include "seen_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame_readings.h"
#include "scene_rig.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

std::size_t Commas(const std::string& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
}

// Without the seen view the text and the table are as they always were; with it, eight named
// fields follow the frame's name, in the header and in every row alike.
TEST(SeenReadings, TheSeenFieldsFollowTheFrameNameOnlyWhenTheViewIsOn) {
    testing::SceneRig rig;
    rig.Steps(300);
    const Readings plain = ReadingsOf(rig.scene);
    EXPECT_TRUE(ReadingsAsText(plain).ends_with("scene_frame\tparked\t\n"));
    EXPECT_TRUE(ReadingsCsvHeader().ends_with(",parked_right_clock,scene_frame"));
    EXPECT_TRUE(ReadingsCsvRow(plain).ends_with(",parked"));

    const Readings seen = WithSeenReadings(plain, rig.scene, DefaultEyePlace(rig.scene));
    ASSERT_TRUE(seen.seen.has_value());
    const std::string text = ReadingsAsText(seen);
    EXPECT_TRUE(text.starts_with(ReadingsAsText(plain)));
    const std::string tail = text.substr(ReadingsAsText(plain).size());
    const std::string expectedTail =
        "seen_rear_clock\t" + FormatReadingValue(seen.seen->rear_clock) + "\tns\n" +
        "seen_front_clock\t" + FormatReadingValue(seen.seen->front_clock) + "\tns\n" +
        "seen_parked_left_clock\t" + FormatReadingValue(seen.seen->parked_left_clock) + "\tns\n" +
        "seen_parked_right_clock\t" + FormatReadingValue(seen.seen->parked_right_clock) + "\tns\n" +
        "seen_rear_clock_x\t" + FormatReadingValue(seen.seen->rear_x) + "\tpx\n" +
        "seen_front_clock_x\t" + FormatReadingValue(seen.seen->front_x) + "\tpx\n" +
        "seen_parked_left_clock_x\t" + FormatReadingValue(seen.seen->parked_left_x) + "\tpx\n" +
        "seen_parked_right_clock_x\t" + FormatReadingValue(seen.seen->parked_right_x) + "\tpx\n";
    EXPECT_EQ(tail, expectedTail);

    const std::string header = ReadingsCsvHeader(true);
    EXPECT_EQ(header, ReadingsCsvHeader() +
                          ",seen_rear_clock,seen_front_clock,seen_parked_left_clock,"
                          "seen_parked_right_clock,seen_rear_clock_x,seen_front_clock_x,"
                          "seen_parked_left_clock_x,seen_parked_right_clock_x");
    const std::string row = ReadingsCsvRow(seen);
    EXPECT_TRUE(row.starts_with(ReadingsCsvRow(plain) + ","));
    EXPECT_EQ(Commas(row), Commas(header));
}

// From the left parked clock: that clock is seen at once, the right one 100 m away as it read
// 100 m / c earlier; the ship's dials are seen behind what they read now, since the light took
// time to come. The eye stands on the parked ground, so the ship-frame readings see the same.
TEST(SeenReadings, FromTheLeftParkedClockTheRightOneIsSeenOneLightPassageBehind) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        SCOPED_TRACE(beta);
        testing::SceneRig rig;
        rig.scene.SetSpeed(beta * kC);
        rig.Steps(400);
        const EyePlace eye = DefaultEyePlace(rig.scene);
        const Readings r = WithSeenReadings(ReadingsOf(rig.scene), rig.scene, eye);
        const double spacing = rig.scene.ClockSpacing;
        EXPECT_NEAR(r.seen->parked_left_clock, r.parked_clock, 1e-9);
        EXPECT_NEAR(r.seen->parked_right_clock, r.parked_clock - spacing / kC * 1e9, 1e-9);
        EXPECT_EQ(r.seen->parked_left_x, rig.scene.StationaryX);
        EXPECT_EQ(r.seen->parked_right_x, rig.scene.StationaryX + spacing);
        EXPECT_LT(r.seen->rear_clock, r.rear_clock);
        EXPECT_LT(r.seen->front_clock, r.front_clock);

        const Readings ship =
            WithSeenReadings(ReadingsIn(rig.scene, SceneFrame::Ship), rig.scene, eye);
        EXPECT_EQ(ReadingsCsvRow(ship).substr(ReadingsCsvRow(ship).find(",ship")),
                  ",ship" + ReadingsCsvRow(r).substr(ReadingsCsvRow(r).find(",parked") + 7));
    }
}

}  // namespace
}  // namespace velox
