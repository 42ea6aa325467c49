#pragma once

#include <vector>

#include "frame_drawing.h"
#include "pixel_canvas.h"
#include "scene.h"

namespace velox {

// The frames of the ship's current crossing, so that any of them can be drawn again exactly as
// it was first drawn, pixel for pixel. Each frame is kept as the scene describes its drawing
// (Scene::Shown: the state it was drawn from, each clock's speed, a speed key between the
// clocks). What a frame's drawing does not cover shows what the frame before left: the static
// scene and the stars, which the moving faces and hands wipe and the ship puts back behind it.
// So the white pixels that can come and go are followed too, each with the frames it was white
// in, and set as the frame before left them before a frame is drawn again.
//
// Every step of the scene goes through Run or StepForward, so that it is recorded. Going back
// and forth draws recorded frames; a step past the latest frame reached draws a new one. A
// change of speed at a frame drops the frames after it (they were drawn at the old speed); a
// new crossing, a wrap of the frame counter or a new window size starts the history afresh.
// A layout at the same size (a repaint of damage) scatters new stars: the frames after the one
// on screen are dropped, and the new stars count from that frame on (from before it when it was
// drawn again over them, paused; after it when the next step draws over them, running).
class Timeline {
  public:
    // Allocates room for a whole crossing at once; after that only a new crossing or size may.
    // canvas is the one the scene draws on.
    Timeline(Scene& scene, PixelCanvas& canvas);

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

    // Takes note of what changed in the scene since the last call (a new speed, a frame drawn
    // again at it, a new size); every other member calls it first.
    void Sync();

    // The crossing's first recorded frame and the latest reached; Latest() < First() while no
    // frame of the crossing is recorded yet.
    int First() const { return first_; }
    int Latest() const { return latest_; }
    // The frame counter (the frame on screen, or 0 after the step that ended a crossing).
    int Current() const { return scene_.FrameCount; }

  private:
    // Moments in the history: after frame f, and between frame f - 1 and frame f, where a new
    // layout under a frame drawn again over it lies.
    static int After(int frame) { return 2 * frame; }
    static int Before(int frame) { return 2 * frame - 1; }
    // A pixel that was white from the moment From up to the moment before Until.
    struct WhitePixel {
        int x = 0;
        int y = 0;
        int From = 0;
        int Until = 0;
    };
    static constexpr int kStillWhite = 1 << 30;

    FrameDrawing& At(int frame) { return drawings_[static_cast<std::size_t>(frame)]; }
    // Starts an empty history whose first frame is firstFrame, drawn over the canvas as it is.
    void StartAt(int firstFrame);
    // Takes one step of the scene with step and records the frame it drew.
    void Record(void (Scene::*step)());
    // Forgets what the pixels did from the moment on.
    void ForgetFrom(int moment);
    // Takes the canvas after a layout at the same size as the pixels at the moment of the frame
    // on screen; drops the frames after it.
    void TakeLayout();
    // Which followed pixels FollowPixels reads back: those the canvas says were drawn over
    // since it last looked (after a step), or all of them (when pixels it had seen wiped count
    // as white again).
    enum class Look { WhereDrawn, Everywhere };
    // Notes which followed pixels frame, just drawn, left white, and the stars it put back.
    void FollowPixels(int frame, Look look);
    bool IsWhite(int x, int y) const { return canvas_.PixelAt(x, y) == kWhite; }
    // Sets the followed pixels as they were at the moment.
    void SetPixelsAt(int moment);
    void Show(int frame);

    Scene& scene_;
    PixelCanvas& canvas_;
    std::vector<FrameDrawing> drawings_;  // index frame
    // In the order they turned white; every From, and every Until but kStillWhite, is at most
    // After(latest_).
    std::vector<WhitePixel> pixels_;
    // Where each row's pixels begin among those found white when the history started, which
    // are never forgotten and lie row by row; the last entry is where those end.
    std::vector<std::size_t> rowStarts_;
    int first_ = 1;
    int latest_ = 0;
    int width_ = 0;  // the scene size the history was drawn at
    int height_ = 0;
    int layouts_ = 0;  // the scene's LayoutCount the history has taken in
};

}  // namespace velox
