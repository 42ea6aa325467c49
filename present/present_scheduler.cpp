/*
 * Spaces presents a refresh interval apart while steps outpace the screen; asking changes nothing,
 * so the caller must report each present through Presented.
 */
#include "present_scheduler.h"

#include "frame_pacer.h"

namespace velox {

void PresentScheduler::SetRefreshRate(double perSecond) {
    perSecond = FramePacer::UsableRefreshRate(perSecond);
    if (perSecond == refreshRate_) return;
    refreshRate_ = perSecond;
    interval_ = FramePacer::RefreshInterval(perSecond);
}

void PresentScheduler::SetPace(int framesPerSecond, bool paused) {
    framesPerSecond_ = framesPerSecond;
    paused_ = paused;
}

bool PresentScheduler::WaitsForRefresh() const {
    if (paused_) return false;
    // Unpaced is 0, which would compare as slower than the screen, so it needs its own test.
    return framesPerSecond_ == FramePacer::kAsFastAsPossible || framesPerSecond_ > refreshRate_;
}

PresentScheduler::Duration PresentScheduler::TimeToPresent(Duration now) const {
    // A clock that went back (a test's clock replaced the steady one) restarts the count.
    if (!WaitsForRefresh() || !last_ || now < *last_) return Duration::zero();
    const Duration since = now - *last_;
    // At 60 refreshes a second, 10 ms after a present leaves 16,666,667 - 10,000,000 = 6,666,667
    // ns.
    return since >= interval_ ? Duration::zero() : interval_ - since;
}

}  // namespace velox
