#pragma once

#include <chrono>

namespace velox {

// Decides when the next animation step is due at a chosen pace, against the time it is handed
// (so it can be driven by a steady clock in the program and by hand in tests). Due times advance
// by exact periods, so the pace does not drift with the timer's rounding; after a stall it
// catches up by at most kMaxCatchUp worth of steps.
//
// It also decides when the loop wakes up. At paces faster than the screen refreshes, a picture
// can change only once per refresh anyway, so the loop wakes once per refresh and takes every
// step due then (TakeStep until it says no); at slower paces it wakes for each step.
class FramePacer {
  public:
    using Duration = std::chrono::nanoseconds;

    static constexpr int kAsFastAsPossible = 0;
    static constexpr Duration kMaxCatchUp = std::chrono::milliseconds(100);
    static constexpr double kDefaultRefreshRate = 60.0;

    explicit FramePacer(int framesPerSecond = kAsFastAsPossible) : fps_(framesPerSecond) {}

    // 0 runs a step at every chance; otherwise framesPerSecond > 0. The next step is due at now.
    void SetFramesPerSecond(int framesPerSecond, Duration now);
    int FramesPerSecond() const { return fps_; }
    // Forgets any lag, so that the next step (and wake-up) is due at now (after a pause, say).
    void Restart(Duration now) {
        due_ = now;
        wake_ = now;
    }

    // True if a step is due at now; the step is then counted as taken.
    bool TakeStep(Duration now);
    // How long from now until the next step is due; zero if one is due already.
    Duration TimeToNextStep(Duration now) const;

    // Refreshes per second of the screen the window is on; a rate below one a second (or none
    // at all) counts as kDefaultRefreshRate.
    void SetRefreshRate(double perSecond);
    double RefreshRate() const { return refreshRate_; }
    // True if the loop wakes once per refresh: the pace is faster than the refresh.
    bool WakesAtRefresh() const;
    // How long from now until the loop should wake; zero if it should now.
    Duration TimeToWake(Duration now) const;
    // Takes note of a wake-up at now: at paces faster than the refresh the next one comes a
    // refresh later, on a grid of whole refresh intervals so that rounding does not slow it.
    void Woke(Duration now);

  private:
    Duration Period() const { return Duration(std::chrono::seconds(1)) / fps_; }

    int fps_;
    Duration due_{0};
    double refreshRate_ = kDefaultRefreshRate;
    Duration refreshInterval_ = RefreshInterval(kDefaultRefreshRate);
    Duration wake_{0};  // the next wake-up at the refresh

  public:
    // perSecond if a screen could refresh that often, else kDefaultRefreshRate.
    static double UsableRefreshRate(double perSecond);
    // The time between two refreshes at perSecond refreshes a second.
    static Duration RefreshInterval(double perSecond);
};

}  // namespace velox
