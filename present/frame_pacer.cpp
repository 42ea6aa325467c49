#include "frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace velox {

double FramePacer::UsableRefreshRate(double perSecond) {
    // Below one refresh a second a screen is misreporting; a wait that long would look stuck.
    return std::isfinite(perSecond) && perSecond >= 1.0 ? perSecond : kDefaultRefreshRate;
}

FramePacer::Duration FramePacer::RefreshInterval(double perSecond) {
    return Duration(static_cast<Duration::rep>(std::llround(1e9 / perSecond)));
}

void FramePacer::SetFramesPerSecond(int framesPerSecond, Duration now) {
    fps_ = std::max(framesPerSecond, 0);
    Restart(now);
}

bool FramePacer::TakeStep(Duration now) {
    if (fps_ == kAsFastAsPossible) return true;
    // A dragged window or a busy machine must not be followed by a burst of every step missed.
    due_ = std::max(due_, now - kMaxCatchUp);
    if (now < due_) return false;
    due_ += Period();
    return true;
}

FramePacer::Duration FramePacer::TimeToNextStep(Duration now) const {
    if (fps_ == kAsFastAsPossible || now >= due_) return Duration::zero();
    return due_ - now;
}

void FramePacer::SetRefreshRate(double perSecond) {
    perSecond = UsableRefreshRate(perSecond);
    if (perSecond == refreshRate_) return;
    refreshRate_ = perSecond;
    refreshInterval_ = RefreshInterval(perSecond);
}

bool FramePacer::WakesAtRefresh() const {
    return fps_ != kAsFastAsPossible && fps_ > refreshRate_;
}

FramePacer::Duration FramePacer::TimeToWake(Duration now) const {
    const Duration toStep = TimeToNextStep(now);
    if (!WakesAtRefresh() || now >= wake_) return toStep;
    return std::max(toStep, wake_ - now);
}

void FramePacer::Woke(Duration now) {
    if (!WakesAtRefresh()) return;
    // Late by a little, the grid holds; late by a whole refresh or more (a stall), it starts
    // again from now rather than waking at once for every refresh missed.
    wake_ += refreshInterval_;
    if (wake_ <= now) wake_ = now + refreshInterval_;
}

}  // namespace velox
