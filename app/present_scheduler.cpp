#include "present_scheduler.h"

#include <cmath>

#include "frame_pacer.h"

namespace velox {

PresentScheduler::Duration PresentScheduler::RefreshInterval(double perSecond) {
    return Duration(static_cast<Duration::rep>(std::llround(1e9 / perSecond)));
}

void PresentScheduler::SetRefreshRate(double perSecond) {
    // Below one refresh a second a screen is misreporting; a wait that long would look stuck.
    if (!std::isfinite(perSecond) || perSecond < 1.0) perSecond = kDefaultRefreshRate;
    if (perSecond == refreshRate_) return;
    refreshRate_ = perSecond;
    interval_ = RefreshInterval(perSecond);
}

void PresentScheduler::SetPace(int framesPerSecond, bool paused) {
    framesPerSecond_ = framesPerSecond;
    paused_ = paused;
}

bool PresentScheduler::WaitsForRefresh() const {
    if (paused_) return false;
    return framesPerSecond_ == FramePacer::kAsFastAsPossible || framesPerSecond_ > refreshRate_;
}

PresentScheduler::Duration PresentScheduler::TimeToPresent(Duration now) const {
    // A clock that went back (a test's clock replaced the steady one) restarts the count.
    if (!WaitsForRefresh() || !last_ || now < *last_) return Duration::zero();
    const Duration since = now - *last_;
    return since >= interval_ ? Duration::zero() : interval_ - since;
}

}  // namespace velox
