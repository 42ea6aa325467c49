#pragma once

#include <vector>

#include "scene.h"

namespace velox {

// The frames of the ship's current crossing, so that any of them can be drawn again exactly as
// it was drawn: a frame's picture follows from the state the frame before it left (where its
// clocks and parked hands were drawn, the pulse offsets summed so far) and the speed it was
// drawn at. The offsets are sums of repeated additions, so they are kept, not recomputed.
//
// Every step of the scene goes through Run or StepForward, so that it is recorded. Going back
// and forth draws recorded frames; a step past the latest frame reached draws a new one. A
// change of speed at a frame drops the frames after it (they were drawn at the old speed); a
// new crossing, a wrap of the frame counter or a new window size starts the history afresh.
class Timeline {
  public:
    // Allocates room for a whole crossing at once; nothing later allocates.
    explicit Timeline(Scene& scene);

    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // One animation step as the running program takes it (Scene::AnimateStep), recorded.
    void Run();
    // Shows the frame frames ahead: recorded frames again, then new ones (without dispatching
    // events). Returns the frame on screen.
    int StepForward(int frames);
    // Shows the frame frames back, stopping at the crossing's first frame. Returns the frame on
    // screen.
    int StepBack(int frames);
    // Shows frame, clamped to First()..Latest(). Returns the frame on screen.
    int ShowFrame(int frame);

    // Takes note of what changed in the scene since the last call (a new speed, a new size);
    // every other member calls it first.
    void Sync();

    // The crossing's first recorded frame and the latest reached; Latest() < First() while no
    // frame of the crossing is recorded yet.
    int First() const { return first_; }
    int Latest() const { return latest_; }
    // The frame on screen.
    int Current() const { return scene_.FrameCount; }

  private:
    // What a drawn frame leaves, which the next frame is drawn from.
    struct FrameState {
        double Velocity = 0.0;  // the speed the frame was drawn at, m/s
        double PulseOffsetRight = 0.0;
        double PulseOffsetLeft = 0.0;
        MovingClock MovingLeft;
        MovingClock MovingRight;
        Point StationaryPrevTip;
    };

    FrameState Save() const;
    // The state frame left; At(First() - 1) is the one the first frame is drawn from.
    FrameState& At(int frame) { return states_[static_cast<std::size_t>(frame + 1)]; }
    // Starts an empty history whose first frame is firstFrame, drawn from the scene's state now.
    void StartAt(int firstFrame);
    // Takes one step of the scene with step and records the frame it drew.
    void Record(void (Scene::*step)());
    void Show(int frame);

    Scene& scene_;
    // Index frame + 1, so that the state before frame 0 has a place too.
    std::vector<FrameState> states_;
    int first_ = 1;
    int latest_ = 0;
    int width_ = 0;   // the scene size the history was drawn at
    int height_ = 0;
};

}  // namespace velox
