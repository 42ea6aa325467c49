#pragma once

#include "readings.h"
#include "scene.h"

namespace velox {

// The time that has passed since the crossing began (parked time 0, when the rear clock's
// centre passed the parked origin), on the parked clocks and on the ship's rear clock, and their
// ratio: time dilation read off the clocks, Δt′/Δt = 1/γ.
struct ElapsedTimes {
    double parked_ns = 0;  // Δt
    double ship_ns = 0;    // Δt′ on the rear clock
    double ratio = 0;      // Δt′/Δt; 0 while Δt is not positive
};

// From the scene's own transformation: the rear clock's reading at parked time 0 at the scene's
// present speed, against the readings r of the frame on screen.
ElapsedTimes ElapsedTimesOf(const Scene& scene, const Readings& r);

}  // namespace velox
