#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <utility>

#include "frame_pacer.h"

namespace velox {

// Runs the animation's steps at a chosen pace against the wall clock, from a timer that wakes
// the event loop. At paces faster than the screen refreshes it wakes once per refresh and runs
// every step due by then (each step still handles pending events itself), so the pace holds over
// any second with a few dozen wake-ups instead of one per step; at slower paces it wakes for each
// step; "as fast as possible" runs a step at every pass and never waits. After the steps of a
// wake-up it calls the after-steps handler once (the present). The timer does the waiting, so modal
// loops keep the steps going as long as they are not entered from inside a step (a timer does not
// fire again while its own timeout is being handled); InStep() tells handlers when that is the
// case.
class IdleDriver final : public QObject {
    Q_OBJECT

  public:
    // The time since some fixed start; the steady clock unless SetClock chose another.
    using Clock = std::function<FramePacer::Duration()>;

    explicit IdleDriver(std::function<void()> step, QObject* parent = nullptr);

    // Called once after the steps a wake-up ran, when at least one ran.
    void SetAfterSteps(std::function<void()> afterSteps) { afterSteps_ = std::move(afterSteps); }

    void Start();
    void Stop();
    bool IsRunning() const { return running_; }

    // Steps per second of wall time; FramePacer::kAsFastAsPossible for no pacing at all.
    void SetFramesPerSecond(int framesPerSecond);
    int FramesPerSecond() const { return pacer_.FramesPerSecond(); }
    // Refreshes per second of the screen the window is on (FramePacer::SetRefreshRate).
    void SetRefreshRate(double perSecond);
    // True while the loop wakes once per refresh and runs the steps due then.
    bool WakesAtRefresh() const { return running_ && !paused_ && pacer_.WakesAtRefresh(); }
    // While paused no step runs and the loop waits for events only.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Reads the time from clock from now on (tests move one by hand); an empty clock goes back
    // to the steady clock. The pace starts afresh: a step is due at once.
    void SetClock(Clock clock);
    // The time on the driver's clock.
    FramePacer::Duration Now() const;

    // True while a step is on the stack, also while a handler dispatched from inside it runs.
    bool InStep() const { return depth_ > 0; }
    // Steps begun since construction.
    long long StepsRun() const { return stepsRun_; }
    // Wake-ups of the loop since construction, those that found no step due included.
    long long PassesRun() const { return passesRun_; }

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    void OnTimer();
    // Runs one step, keeping count of the depth.
    void RunStep();
    // Sets the timer for the next due step, or stops it when no step is to run.
    void Schedule();

    std::function<void()> step_;
    std::function<void()> afterSteps_;
    // A basic timer, not a QTimer: its event reaches the driver without a signal's dispatch, which
    // at 60 or more wake-ups a second is a measurable share of the running program.
    QBasicTimer timer_;
    int timerInterval_ = -1;
    QElapsedTimer steadyClock_;
    Clock clock_;
    FramePacer pacer_;
    bool running_ = false;
    bool paused_ = false;
    int depth_ = 0;
    // Counts changes of pace, pause and clock: steps a wake-up found due stop at one.
    unsigned paceChanges_ = 0;
    long long stepsRun_ = 0;
    long long passesRun_ = 0;
};

}  // namespace velox
