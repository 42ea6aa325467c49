#pragma once

#include <chrono>

namespace velox {

// Decides when the next animation step is due at a chosen pace, against the time it is handed
// (so it can be driven by a steady clock in the program and by hand in tests). Due times advance
// by exact periods, so the pace does not drift with the timer's rounding; after a stall it
// catches up by at most kMaxCatchUp worth of steps.
class FramePacer {
  public:
    using Duration = std::chrono::nanoseconds;

    static constexpr int kAsFastAsPossible = 0;
    static constexpr Duration kMaxCatchUp = std::chrono::milliseconds(100);

    explicit FramePacer(int framesPerSecond = kAsFastAsPossible) : fps_(framesPerSecond) {}

    // 0 runs a step at every chance; otherwise framesPerSecond > 0. The next step is due at now.
    void SetFramesPerSecond(int framesPerSecond, Duration now);
    int FramesPerSecond() const { return fps_; }
    // Forgets any lag, so that the next step is due at now (after a pause, say).
    void Restart(Duration now) { due_ = now; }

    // True if a step is due at now; the step is then counted as taken.
    bool TakeStep(Duration now);
    // How long from now until the next step is due; zero if one is due already.
    Duration TimeToNextStep(Duration now) const;

  private:
    Duration Period() const { return Duration(std::chrono::seconds(1)) / fps_; }

    int fps_;
    Duration due_{0};
};

}  // namespace velox
