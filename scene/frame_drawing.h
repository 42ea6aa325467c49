#pragma once

#include "geometry.h"
#include "moving_clock.h"
#include "random31.h"

namespace velox {

// How one frame of the scene was drawn: the state it was drawn from and what happened while it
// was drawn, enough to draw it again pixel for pixel (Scene::DrawAgain).
struct FrameDrawing {
    bool Valid = false;  // a frame has been drawn
    int Frame = 0;       // the frame counter as of the drawing
    // The speed each moving clock was drawn at, m/s. They differ when a speed key was handled
    // between the two clocks; that key erased the rear clock just drawn (RearErased).
    double RearVelocity = 0.0;
    double FrontVelocity = 0.0;
    bool RearErased = false;
    // A paused frame redrawn at a new speed draws its rear clock once more at the end, so that
    // erasing the front clock's old face cannot leave it cut.
    bool RearDrawnAgain = false;
    // The ship left the window in this step; the counter went back to 0 for the next crossing.
    bool ShipRestarted = false;

    // What the frame before it left.
    MovingClock RearBefore;
    MovingClock FrontBefore;
    Point ParkedTipBefore;
    double PulseOffsetRightBefore = 0.0;
    double PulseOffsetLeftBefore = 0.0;
    int BandStarsPlacedBefore = 0;
    Random31 RandomBefore;  // where the stars put back behind the ship come from

    friend bool operator==(const FrameDrawing&, const FrameDrawing&) = default;
};

}  // namespace velox
