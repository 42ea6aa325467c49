#include "frame_pacer.h"

#include <algorithm>

namespace velox {

void FramePacer::SetFramesPerSecond(int framesPerSecond, Duration now) {
    fps_ = std::max(framesPerSecond, 0);
    due_ = now;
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

}  // namespace velox
