#include <sys/resource.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTest>
#include <QThread>
#include <chrono>

#include "app_test_support.h"
#include "frame_pacer.h"

namespace velox {
namespace {

// Processor time (user and system) used by this process so far, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class PacingTest : public MainFormTest {
  protected:
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
};

TEST_F(PacingTest, DefaultPaceIs200FramesPerSecondAndLeavesTheProcessorIdle) {
    ASSERT_EQ(Driver().FramesPerSecond(), 200);
    RunEventLoopFor(200);  // past the first paint
    const int frame = form_.scene().FrameCount;
    const double cpu = ProcessorSeconds();
    QElapsedTimer wall;
    wall.start();
    RunEventLoopFor(2000);
    // 400 frames in 2 s, within 5 %, counted against the time that really passed.
    const double expected = 0.2 * static_cast<double>(wall.elapsed());
    EXPECT_NEAR(form_.scene().FrameCount - frame, expected, 0.05 * expected);
    EXPECT_LT(ProcessorSeconds() - cpu, 0.2);  // a tenth of one core over 2 s

    Action("AsFastAsPossible").trigger();
    const long long steps = Driver().StepsRun();
    RunEventLoopFor(2000);
    EXPECT_GT(Driver().StepsRun() - steps, 4000);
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
    RunEventLoopFor(300);
    Action("Pause").trigger();
    const Scene& s = form_.scene();
    const int frame = s.FrameCount;
    const double pulse = s.PulseOffsetRight;
    RunEventLoopFor(300);
    EXPECT_EQ(s.FrameCount, frame);
    EXPECT_EQ(s.PulseOffsetRight, pulse);

    QTest::keyClick(form_.windowHandle(), Qt::Key_Home);
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.999");
    EXPECT_EQ(s.MovingLeft.Face.Right - s.MovingLeft.Face.Left, 4);
    // Drawn already: the new narrow face's outline stands on the canvas.
    EXPECT_EQ(form_.canvas().PixelAt(s.MovingLeft.Face.Left, s.UpperY), kWhite);
    EXPECT_EQ(s.FrameCount, frame);

    Action("Pause").trigger();
    EXPECT_TRUE(RunEventLoopUntil([&] { return s.FrameCount > frame; }));
    EXPECT_LT(s.FrameCount, frame + 20);  // went on from the same frame
}

TEST_F(PacingTest, AStallIsFollowedByATenthOfASecondOfCatchUpAtMost) {
    RunEventLoopFor(200);
    const long long before = Driver().StepsRun();
    // Block the event loop for a second, as a dragged window or a busy machine would.
    bool stalled = false;
    QMetaObject::invokeMethod(
        &form_,
        [&] {
            QThread::msleep(1000);
            stalled = true;
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(RunEventLoopUntil([&] { return stalled; }, 3000));
    RunEventLoopFor(30);
    // 0.1 s of catch-up is 20 steps, the 30 ms after it 6; the second itself adds none.
    const long long steps = Driver().StepsRun() - before;
    EXPECT_GE(steps, 15);
    EXPECT_LE(steps, 20 + 6 + 4);
}

}  // namespace
}  // namespace velox
