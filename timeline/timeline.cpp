#include "timeline.h"

#include <algorithm>

namespace velox {
namespace {

// The frame a step from frame draws, as Scene::AnimateStep counts.
int NextFrame(int frame) {
    return (frame >= Scene::kFrameWrap - 1 || frame < 0) ? 0 : frame + 1;
}

}  // namespace

Timeline::Timeline(Scene& scene)
    : scene_(scene), states_(static_cast<std::size_t>(Scene::kFrameWrap) + 1) {
    StartAt(NextFrame(scene_.FrameCount));
}

void Timeline::Run() {
    Sync();
    Record(&Scene::AnimateStep);
}

int Timeline::StepForward(int frames) {
    Sync();
    if (frames <= 0) return scene_.FrameCount;
    // Recorded frames first: only the last of them needs drawing.
    const int recorded = std::min(frames, latest_ - scene_.FrameCount);
    if (recorded > 0) {
        Show(scene_.FrameCount + recorded);
        frames -= recorded;
    }
    for (; frames > 0; --frames) Record(&Scene::AdvanceFrame);
    return scene_.FrameCount;
}

int Timeline::StepBack(int frames) {
    Sync();
    const int current = scene_.FrameCount;
    if (frames > 0 && current > first_) Show(std::max(first_, current - frames));
    return scene_.FrameCount;
}

int Timeline::ShowFrame(int frame) {
    Sync();
    if (latest_ < first_) return scene_.FrameCount;
    frame = std::clamp(frame, first_, latest_);
    if (frame != scene_.FrameCount) Show(frame);
    return scene_.FrameCount;
}

void Timeline::Sync() {
    const int current = scene_.FrameCount;
    if (scene_.SceneWidth != width_ || scene_.SceneHeight != height_ || current < first_ - 1 ||
        current > latest_) {
        StartAt(NextFrame(current));
        return;
    }
    // A new speed redraws the frame on screen at it (paused) or draws the next frames at it
    // (running): the frames recorded after this one are no longer what comes next.
    FrameState& now = At(current);
    if (scene_.Velocity != now.Velocity) {
        now = Save();
        latest_ = current;
    }
}

Timeline::FrameState Timeline::Save() const {
    return FrameState{scene_.Velocity,   scene_.PulseOffsetRight, scene_.PulseOffsetLeft,
                      scene_.MovingLeft, scene_.MovingRight,      scene_.StationaryPrevTip};
}

void Timeline::StartAt(int firstFrame) {
    first_ = firstFrame;
    latest_ = firstFrame - 1;
    At(firstFrame - 1) = Save();
    width_ = scene_.SceneWidth;
    height_ = scene_.SceneHeight;
}

void Timeline::Record(void (Scene::*step)()) {
    const FrameState before = Save();
    const int widthBefore = scene_.SceneWidth;
    const int heightBefore = scene_.SceneHeight;
    const int drawn = NextFrame(scene_.FrameCount);
    (scene_.*step)();
    // A new size during the step (its events are dispatched inside it) left a frame drawn from
    // a state of the old layout; the ship starting a new crossing left the first state of it.
    if (scene_.SceneWidth != widthBefore || scene_.SceneHeight != heightBefore ||
        scene_.FrameCount != drawn) {
        StartAt(NextFrame(scene_.FrameCount));
        return;
    }
    if (drawn == 0) {
        // The counter wrapped: the frames before it lie in the past of another count.
        first_ = 0;
        At(-1) = before;
    }
    At(drawn) = Save();
    latest_ = drawn;
}

void Timeline::Show(int frame) {
    const FrameState& before = At(frame - 1);
    const FrameState& after = At(frame);
    if (scene_.Velocity != after.Velocity) scene_.SetSpeed(after.Velocity);
    scene_.EraseMovingParts();
    scene_.MovingLeft = before.MovingLeft;
    scene_.MovingRight = before.MovingRight;
    scene_.StationaryPrevTip = before.StationaryPrevTip;
    scene_.PulseOffsetRight = before.PulseOffsetRight;
    scene_.PulseOffsetLeft = before.PulseOffsetLeft;
    scene_.FrameCount = frame;
    scene_.DrawFrame();
    scene_.PulseOffsetRight = after.PulseOffsetRight;
    scene_.PulseOffsetLeft = after.PulseOffsetLeft;
}

}  // namespace velox
