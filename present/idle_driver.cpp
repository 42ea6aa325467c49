#include "idle_driver.h"

#include <QTimerEvent>
#include <chrono>
#include <utility>

namespace velox {

IdleDriver::IdleDriver(std::function<void()> step, QObject* parent)
    : QObject(parent), step_(std::move(step)) {
    steadyClock_.start();
}

void IdleDriver::Start() {
    running_ = true;
    pacer_.Restart(Now());
    Schedule();
}

void IdleDriver::Stop() {
    running_ = false;
    timer_.stop();
}

void IdleDriver::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_.timerId())
        OnTimer();
    else
        QObject::timerEvent(event);
}

void IdleDriver::SetFramesPerSecond(int framesPerSecond) {
    ++paceChanges_;
    pacer_.SetFramesPerSecond(framesPerSecond, Now());
    Schedule();
}

void IdleDriver::SetRefreshRate(double perSecond) {
    if (FramePacer::UsableRefreshRate(perSecond) == pacer_.RefreshRate()) return;
    pacer_.SetRefreshRate(perSecond);
    Schedule();
}

void IdleDriver::SetPaused(bool paused) {
    ++paceChanges_;
    paused_ = paused;
    // Resuming goes on from where the pause began, not with the steps it held back.
    pacer_.Restart(Now());
    Schedule();
}

void IdleDriver::SetClock(Clock clock) {
    clock_ = std::move(clock);
    ++paceChanges_;
    pacer_.Restart(Now());
    Schedule();
}

void IdleDriver::OnTimer() {
    ++passesRun_;
    const FramePacer::Duration now = Now();
    if (pacer_.TimeToWake(now) > FramePacer::Duration::zero()) {
        Schedule();  // woken early: a refresh has not yet passed
        return;
    }
    pacer_.Woke(now);
    const long long before = stepsRun_;
    if (pacer_.WakesAtRefresh()) {
        // Every step the clock says is due, unless one of them (a key it handled) stopped,
        // paused or re-paced the animation: that starts afresh at the next wake-up.
        const unsigned paceChanges = paceChanges_;
        while (running_ && paceChanges == paceChanges_ && pacer_.TakeStep(now)) RunStep();
    } else if (pacer_.TakeStep(now)) {
        RunStep();
    }
    if (stepsRun_ > before && afterSteps_) afterSteps_();
    Schedule();
}

void IdleDriver::RunStep() {
    // The depth must come down again even when the step throws: the exception is reported by
    // the application and the loop goes on (the timer keeps its last interval).
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } guard(depth_);
    ++stepsRun_;
    step_();
}

void IdleDriver::Schedule() {
    if (!running_ || paused_) {
        timer_.stop();
        return;
    }
    // Round the wait up: woken early, the pass would find nothing due and wait again.
    const auto wait = pacer_.TimeToWake(Now());
    const auto ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
    // Between steps a repeating timer already set to the same wait goes on as it is: restarting
    // it at every pass would cost more than the unpaced step itself. At the refresh it is set
    // again at every pass: repeating, it would keep a grid of whole milliseconds measured from
    // when it fired, not from the refresh, and wake the loop early for nothing about ten times a
    // second. Millisecond timers of the coarse kind may fire up to 5 % late; the pace needs the
    // precise kind. The due times themselves are kept in nanoseconds by the pacer.
    if (pacer_.WakesAtRefresh() || !timer_.isActive() || timerInterval_ != ms) {
        timer_.start(ms, Qt::PreciseTimer, this);
        timerInterval_ = ms;
    }
}

FramePacer::Duration IdleDriver::Now() const {
    return clock_ ? clock_() : FramePacer::Duration(steadyClock_.nsecsElapsed());
}

}  // namespace velox
