#include "idle_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "app_test_support.h"

namespace velox {
namespace {

// Counts events delivered to it.
class EventCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++count;
        return true;
    }
};

TEST(IdleDriver, RunsStepsBackToBackWithPendingEventsHandledBetween) {
    EventCounter counter;
    int steps = 0;
    int handledBeforeLastStep = 0;
    bool inStepInside = false;
    IdleDriver driver([&] {
        handledBeforeLastStep = counter.count;
        inStepInside = driver.InStep();
        ++steps;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    });
    EXPECT_FALSE(driver.IsRunning());
    driver.Start();
    EXPECT_TRUE(RunEventLoopUntil([&] { return steps >= 100; }));
    driver.Stop();

    EXPECT_EQ(driver.StepsRun(), steps);
    EXPECT_EQ(handledBeforeLastStep, steps - 1);  // each step's event came before the next step
    EXPECT_TRUE(inStepInside);
    EXPECT_FALSE(driver.InStep());

    RunEventLoopFor(20);
    EXPECT_EQ(driver.StepsRun(), steps);  // stopped means stopped
}

TEST(IdleDriver, ExceptionInAStepIsShownAndTheStepsGoOn) {
    int steps = 0;
    IdleDriver driver([&] {
        if (++steps == 3) throw std::runtime_error("step 3 failed");
    });
    QString shownText;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->accept();
        }
    });
    watcher.start();
    driver.Start();

    EXPECT_TRUE(RunEventLoopUntil([&] { return steps > 50; }));
    driver.Stop();
    EXPECT_EQ(shownText, "step 3 failed");
    EXPECT_FALSE(driver.InStep());
    EXPECT_TRUE(VisibleTopLevels().isEmpty()) << VisibleTopLevels().toStdString();
}

// A driver at a pace above the refresh, on a clock the test moves by hand, that counts the
// wake-ups that ran steps (the presents) and the steps.
class IdleDriverAtRefresh : public ::testing::Test {
  protected:
    IdleDriverAtRefresh() : driver_([this] { Step(); }) {
        driver_.SetAfterSteps([this] {
            ++presents_;
            stepsAtPresent_.push_back(steps_);
        });
        driver_.SetRefreshRate(60);
        driver_.SetFramesPerSecond(200);
        driver_.SetClock([this] { return now_; });
        driver_.Start();
        // A new clock starts the pace afresh: one step is due at once.
        EXPECT_TRUE(RunEventLoopUntil([&] { return presents_ == 1; }));
    }

    virtual void Step() { ++steps_; }
    // Moves the clock by ms and lets the loop run until it has slept again.
    void Advance(int ms) {
        now_ += std::chrono::milliseconds(ms);
        RunEventLoopFor(40);
    }

    IdleDriver driver_;
    FramePacer::Duration now_{0};
    int steps_ = 0;
    int presents_ = 0;
    std::vector<int> stepsAtPresent_;
};

TEST_F(IdleDriverAtRefresh, StepsDueAreRunTogetherAtTheRefreshWithOnePresentAfterThem) {
    ASSERT_TRUE(driver_.WakesAtRefresh());
    EXPECT_EQ(steps_, 1);
    // Three steps come due within one refresh: none runs before the refresh.
    Advance(5);
    Advance(5);
    Advance(5);
    EXPECT_EQ(steps_, 1);
    EXPECT_EQ(presents_, 1);
    Advance(2);  // 17 ms: the refresh has come, with the steps due at 5, 10 and 15 ms
    EXPECT_EQ(steps_, 4);
    EXPECT_EQ(presents_, 2);
    // 90 ms that the loop slept through in one go: exactly its 18 steps, one present.
    Advance(90);
    EXPECT_EQ(steps_, 22);
    EXPECT_EQ(presents_, 3);
    EXPECT_EQ(stepsAtPresent_, (std::vector<int>{1, 4, 22}));
}

TEST_F(IdleDriverAtRefresh, SlowerThanTheRefreshEachStepIsAWakeUpOfItsOwn) {
    driver_.SetFramesPerSecond(50);  // due at once again
    EXPECT_FALSE(driver_.WakesAtRefresh());
    Advance(0);
    Advance(20);
    Advance(20);
    EXPECT_EQ(stepsAtPresent_, (std::vector<int>{1, 2, 3, 4}));
    // Paused, nothing runs and nothing is presented, however much time passes.
    driver_.SetPaused(true);
    EXPECT_FALSE(driver_.WakesAtRefresh());
    Advance(1000);
    EXPECT_EQ(steps_, 4);
    EXPECT_EQ(presents_, 4);
}

// Pauses from inside the second step of a wake-up, as the pause key handled by that step's
// event pump does.
class IdleDriverPausedInAStep : public IdleDriverAtRefresh {
  protected:
    void Step() override {
        ++steps_;
        if (steps_ == pauseAt_) driver_.SetPaused(true);
    }
    int pauseAt_ = 0;
};

TEST_F(IdleDriverPausedInAStep, APauseDuringTheStepsOfARefreshStopsThemThereAndPresentsOnce) {
    pauseAt_ = 3;  // the second of the 10 steps due after 50 ms
    Advance(50);
    EXPECT_EQ(steps_, 3);
    EXPECT_EQ(presents_, 2);
    // Resuming goes on from where the pause began, not with the steps it held back.
    driver_.SetPaused(false);
    Advance(0);
    EXPECT_EQ(steps_, 4);
    EXPECT_EQ(presents_, 3);
}

}  // namespace
}  // namespace velox
