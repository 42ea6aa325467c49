#pragma once

#include "geometry.h"

namespace velox {

// What one moving clock drew last, so that the next frame can paint exactly that over in the
// background colour before drawing the clock anew.
struct MovingClock {
    int CenterX = 0;      // screen x of the face centre drawn by the current call
    int PrevCenterX = 0;  // screen x of the centre the hand was last drawn from
    Point Tip;            // hand tip computed by the current call
    Point PrevTip;        // hand tip last drawn
    TRect Face;           // bounding rectangle of the face last drawn
    double ShipT = 0.0;   // ship time, s, whose angle the hand drawn by the current call shows
};

}  // namespace velox
