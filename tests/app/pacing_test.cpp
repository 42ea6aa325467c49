#include <QAction>
#include <QTest>
#include <chrono>

#include "app_test_support.h"
#include "frame_pacer.h"

namespace velox {
namespace {

using std::chrono::milliseconds;

class PacingTest : public MainFormTest {
  protected:
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }

    // Waits until the steps run reach count, then a little longer to show that no more follow.
    void ExpectStepsToSettleAt(long long count) {
        EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() >= count; }));
        RunEventLoopFor(30);
        EXPECT_EQ(Driver().StepsRun(), count);
    }
};

TEST_F(PacingTest, DefaultPaceIs200FramesPerSecondAndTheLoopSleepsBetweenSteps) {
    ASSERT_EQ(Driver().FramesPerSecond(), 200);
    HandClock clock(Driver());
    // A new clock starts the pace afresh: one step is due at once.
    const long long start = Driver().StepsRun();
    ExpectStepsToSettleAt(start + 1);
    const int frame = form_.scene().FrameCount;

    // With the clock standing still the loop wakes only when the next refresh (every 16.7 ms
    // at 60 Hz) would bring a step, not for every step due nor in a busy spin.
    const long long passes = Driver().PassesRun();
    RunEventLoopFor(100);
    EXPECT_EQ(Driver().StepsRun(), start + 1);
    EXPECT_LE(Driver().PassesRun() - passes, 100 / 16 + 2);

    clock.Advance(milliseconds(4));
    RunEventLoopFor(20);
    EXPECT_EQ(Driver().StepsRun(), start + 1);  // 4 ms is not yet a frame
    clock.Advance(milliseconds(46));
    ExpectStepsToSettleAt(start + 11);  // 50 ms: ten frames
    EXPECT_EQ(form_.scene().FrameCount, frame + 10);
}

TEST_F(PacingTest, AsFastAsPossibleRunsAStepAtEveryPassWithoutWaitingForTheClock) {
    HandClock clock(Driver());
    Action("AsFastAsPossible").trigger();
    const long long steps = Driver().StepsRun();
    const long long passes = Driver().PassesRun();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Driver().StepsRun() > steps + 1000; }, 20000));
    EXPECT_EQ(Driver().StepsRun() - steps, Driver().PassesRun() - passes);
}

TEST_F(PacingTest, SlowerAndFasterHalveAndDoubleWithinTheirRange) {
    Action("Slower").trigger();
    EXPECT_EQ(Driver().FramesPerSecond(), 100);
    for (int i = 0; i < 5; ++i) Action("Slower").trigger();
    EXPECT_EQ(Driver().FramesPerSecond(), 25);
    EXPECT_FALSE(Action("Slower").isEnabled());
    for (int i = 0; i < 10; ++i) Action("Faster").trigger();
    EXPECT_EQ(Driver().FramesPerSecond(), 6400);
    EXPECT_FALSE(Action("Faster").isEnabled());
    Action("AsFastAsPossible").trigger();
    EXPECT_EQ(Driver().FramesPerSecond(), FramePacer::kAsFastAsPossible);
    Action("Slower").trigger();
    EXPECT_EQ(Driver().FramesPerSecond(), 6400);
    EXPECT_FALSE(Action("AsFastAsPossible").isChecked());
}

TEST_F(PacingTest, PauseHoldsTheFrameYetKeysTakeEffectAtOnce) {
    HandClock clock(Driver());
    const long long start = Driver().StepsRun();
    clock.Advance(milliseconds(50));
    ExpectStepsToSettleAt(start + 11);
    Action("Pause").trigger();
    const Scene& s = form_.scene();
    const int frame = s.FrameCount;
    const double pulse = s.PulseOffsetRight;
    clock.Advance(milliseconds(1000));
    RunEventLoopFor(50);
    EXPECT_EQ(s.FrameCount, frame);
    EXPECT_EQ(s.PulseOffsetRight, pulse);

    QTest::keyClick(form_.windowHandle(), Qt::Key_Home);
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.999");
    EXPECT_EQ(s.MovingLeft.Face.Right - s.MovingLeft.Face.Left, 4);
    // Drawn already: the new narrow face's outline stands on the canvas.
    EXPECT_EQ(form_.canvas().PixelAt(s.MovingLeft.Face.Left, s.UpperY), kWhite);
    EXPECT_EQ(s.FrameCount, frame);

    // Resuming goes on from the same frame: the paused second is not made up for.
    const long long steps = Driver().StepsRun();
    Action("Pause").trigger();
    ExpectStepsToSettleAt(steps + 1);
    EXPECT_EQ(s.FrameCount, frame + 1);
}

TEST_F(PacingTest, AStallIsFollowedByATenthOfASecondOfCatchUpAtMost) {
    HandClock clock(Driver());
    const long long start = Driver().StepsRun();
    ExpectStepsToSettleAt(start + 1);
    // A second in which the loop could not run, as with a dragged window or a busy machine:
    // the last 0.1 s of it is made up (20 steps at 200 per second) along with the step due
    // now, the rest is let go.
    clock.Advance(milliseconds(1000));
    ExpectStepsToSettleAt(start + 22);
    // Then the pace goes on as before, a refresh's worth of steps at a time.
    clock.Advance(milliseconds(20));
    ExpectStepsToSettleAt(start + 26);
}

}  // namespace
}  // namespace velox
