#pragma once

namespace velox {

// One event seen from both frames. The frames share their origin: ship position 0 passes parked
// position 0 at parked time 0, when the ship clock there reads 0. One metre is one pixel.
struct ShipEvent {
    double X = 0.0;      // parked-frame position, metres from the scene's left edge
    double T = 0.0;      // parked-frame time, seconds
    double ShipX = 0.0;  // ship-frame position, metres from the ship's trailing end
    double ShipT = 0.0;  // reading of the ship clock at ShipX, seconds
};

}  // namespace velox
