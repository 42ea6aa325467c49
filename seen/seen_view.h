#pragma once

#include "light_delay.h"

namespace velox {

class Scene;

// Where the eye stands in the scene's picture: at x (px) along the track, below (px) under the
// parked clocks' row. The ship's clocks move along a row above that one, so they are farther
// from the eye, across the track, by the distance between the rows.
struct EyePlace {
    double x = 0.0;
    double below = 0.0;

    friend bool operator==(const EyePlace&, const EyePlace&) = default;
};

// At the left parked clock: its light reaches the eye at once.
EyePlace DefaultEyePlace(const Scene& scene);

// A ship clock's face as the eye sees it. Its edges are seen by light that left each edge at
// its own moment, so an approaching face appears stretched and a receding one compressed.
struct SeenFace {
    SeenClock centre;    // the clock at the face's centre: its dial and where it is seen
    double left = 0.0;   // seen x of the face's trailing edge, px
    double right = 0.0;  // seen x of the face's leading edge, px
    double Width() const { return right - left; }
};

// What the eye sees of the four clocks at once.
struct SeenPicture {
    SeenFace rear;
    SeenFace front;
    SeenClock parkedLeft;
    SeenClock parkedRight;
};

// What an eye at place sees in frame frame of the parked view (parked time (frame + 1) ns) with
// the ship at velocity (m/s), the scene's layout and light speed giving the clocks' places.
SeenPicture SeenAt(const Scene& scene, EyePlace place, int frame, double velocity);

}  // namespace velox
