#include "timeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "readings.h"
#include "scene_rig.h"
#include "virtual_keys.h"

namespace velox::testing {
namespace {

constexpr double kC = 299792458.0;

// What a frame looks like and what it reads, stars aside: the pixels that were white right
// after the layout (the stars and the parked faces) are left out, and no star is put back.
struct Frame {
    std::vector<std::uint32_t> pixels;
    std::string readings;
    std::string speedText;
    friend bool operator==(const Frame&, const Frame&) = default;
};

class TimelineTest : public ::testing::Test {
  protected:
    TimelineTest() {
        rig.scene.BandStarQuota = 0;
        const PixelCanvas& canvas = rig.canvas;
        const std::uint32_t* pixels = canvas.Pixels();
        starMask.assign(pixels, pixels + canvas.Width() * canvas.Height());
    }

    Frame Shot() const {
        Frame f;
        const std::uint32_t* pixels = rig.canvas.Pixels();
        f.pixels.assign(pixels, pixels + starMask.size());
        for (std::size_t i = 0; i < starMask.size(); ++i)
            if (starMask[i] != starMask[0]) f.pixels[i] = starMask[0];
        f.readings = ReadingsAsText(ReadingsOf(rig.scene));
        f.speedText = rig.host.speedText;
        return f;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) timeline.Run();
    }

    SceneRig rig;
    Timeline timeline{rig.scene};
    std::vector<std::uint32_t> starMask;  // the picture right after the layout
};

struct StepCase {
    const char* name;
    int runTo;      // frames run first
    int steps;      // then so many forward and as many back
    int keyAfter;   // a speed key pressed after so many of the forward steps, -1 for none
};

class StepForwardAndBack : public TimelineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepForwardAndBack, GivesBackTheSamePictureAndReadings) {
    const StepCase c = GetParam();
    Run(c.runTo);
    const Frame start = Shot();
    for (int i = 0; i < c.steps; ++i) {
        if (i == c.keyAfter) rig.scene.FormKeyDown(kKeyPageUp);
        timeline.StepForward(1);
    }
    const Frame ahead = Shot();
    EXPECT_EQ(timeline.StepBack(c.steps), c.runTo);
    EXPECT_TRUE(Shot() == start);
    // Forward again replays the recorded frames, speed change included.
    EXPECT_EQ(timeline.StepForward(c.steps), c.runTo + c.steps);
    EXPECT_TRUE(Shot() == ahead);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepForwardAndBack,
    ::testing::Values(StepCase{"OneFrame", 40, 1, -1}, StepCase{"Hundred", 300, 100, -1},
                      // The pulse offsets wrap at the 201st addition.
                      StepCase{"AcrossThePulseWrap", 150, 120, -1},
                      StepCase{"AcrossASpeedChange", 500, 60, 25},
                      StepCase{"BackToTheFirstFrame", 1, 400, -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TimelineTest, ScrubbingToAFrameShowsItAsRunningToItDid) {
    rig.scene.SetSpeed(0.8 * kC);
    std::vector<Frame> shots;
    const std::vector<int> marks = {1, 233, 700, 1200};
    for (int frame = 1; frame <= 1200; ++frame) {
        timeline.Run();
        if (frame == 640) rig.scene.FormKeyDown(kKeyDown);
        for (int mark : marks)
            if (frame == mark) shots.push_back(Shot());
    }
    ASSERT_EQ(timeline.Latest(), 1200);
    for (int index : {2, 0, 3, 1, 2}) {
        EXPECT_EQ(timeline.ShowFrame(marks[index]), marks[index]);
        EXPECT_TRUE(Shot() == shots[index]) << "frame " << marks[index];
    }
    // Out of range clamps to the crossing's ends.
    EXPECT_EQ(timeline.ShowFrame(-5), 1);
    EXPECT_EQ(timeline.ShowFrame(99999), 1200);
    EXPECT_TRUE(Shot() == shots[3]);
}

TEST_F(TimelineTest, SteppingPastTheLatestFrameDrawsWhatRunningDraws) {
    SceneRig other;
    other.scene.BandStarQuota = 0;
    for (int i = 0; i < 350; ++i) other.scene.AnimateStep();
    Run(200);
    const int pumps = rig.host.pumps;
    EXPECT_EQ(timeline.StepForward(150), 350);
    EXPECT_EQ(rig.host.pumps, pumps) << "a step asked for by a handler dispatches no events";
    EXPECT_EQ(timeline.Latest(), 350);
    EXPECT_EQ(std::vector<std::uint32_t>(rig.canvas.Pixels(), rig.canvas.Pixels() + starMask.size()),
              std::vector<std::uint32_t>(other.canvas.Pixels(),
                                         other.canvas.Pixels() + starMask.size()));
    EXPECT_EQ(ReadingsAsText(ReadingsOf(rig.scene)), ReadingsAsText(ReadingsOf(other.scene)));
}

TEST_F(TimelineTest, ANewSpeedOnAPausedFrameDropsTheFramesAfterIt) {
    Run(50);
    EXPECT_EQ(timeline.StepBack(20), 30);
    rig.scene.FormKeyDown(kKeyHome);
    rig.scene.RedrawFrame();
    timeline.Sync();
    EXPECT_EQ(timeline.Latest(), 30);
    EXPECT_EQ(timeline.StepForward(1), 31);
    EXPECT_EQ(rig.scene.Velocity, 0.999 * kC);
    // Back to the changed frame: it is shown at the speed it was last drawn at.
    EXPECT_EQ(timeline.StepBack(1), 30);
    EXPECT_EQ(rig.scene.Velocity, 0.999 * kC);
    EXPECT_EQ(timeline.StepBack(100), 1);
    EXPECT_EQ(rig.scene.Velocity, 0.6 * kC);
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0.6");
}

TEST_F(TimelineTest, ANewCrossingStartsTheHistoryAfresh) {
    rig.scene.FormKeyDown(kKeyHome);
    int guard = 0;
    do {
        timeline.Run();
    } while (rig.scene.FrameCount != 0 && ++guard < 5000);
    ASSERT_EQ(rig.scene.FrameCount, 0) << "the ship should have left the window";
    EXPECT_EQ(timeline.First(), 1);
    EXPECT_LT(timeline.Latest(), timeline.First());
    EXPECT_EQ(timeline.StepBack(1), 0);
    EXPECT_EQ(timeline.ShowFrame(1), 0);
    Run(3);
    EXPECT_EQ(timeline.StepBack(100), 1);
}

TEST_F(TimelineTest, ANewWindowSizeStartsTheHistoryAfresh) {
    Run(20);
    rig.Resize(600, 320);
    EXPECT_EQ(timeline.StepBack(5), 20);
    Run(10);
    EXPECT_EQ(timeline.First(), 21);
    EXPECT_EQ(timeline.StepBack(100), 21);
}

}  // namespace
}  // namespace velox::testing
