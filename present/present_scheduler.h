#pragma once

#include <chrono>
#include <optional>

#include "frame_pacer.h"

namespace velox {

// Decides when the drawing of the animation goes to the window system. A screen shows one
// picture per refresh whatever it is sent, so while steps come faster than the screen refreshes
// a present waits until a refresh interval has passed since the last one. Otherwise (paused, or
// a pace at or below the refresh rate) every change is a picture of its own and goes out at
// once. Driven by the time it is handed, like FramePacer, so tests can move it by hand.
class PresentScheduler {
  public:
    using Duration = std::chrono::nanoseconds;

    static constexpr double kDefaultRefreshRate = FramePacer::kDefaultRefreshRate;

    // Refreshes per second of the screen the window is on; a screen that reports no usable
    // rate counts as kDefaultRefreshRate.
    void SetRefreshRate(double perSecond);
    // The pace of the steps: frames per second (FramePacer::kAsFastAsPossible for no pacing),
    // and whether they are paused.
    void SetPace(int framesPerSecond, bool paused);

    // How long from now until a present may go out; zero if one may go out now.
    Duration TimeToPresent(Duration now) const;
    // Records a present made at now.
    void Presented(Duration now) { last_ = now; }

  private:
    bool WaitsForRefresh() const;

    double refreshRate_ = kDefaultRefreshRate;
    Duration interval_ = FramePacer::RefreshInterval(kDefaultRefreshRate);
    int framesPerSecond_ = 0;
    bool paused_ = false;
    std::optional<Duration> last_;
};

}  // namespace velox
