#pragma once

#include "ship_event.h"

namespace velox {

// Where the parked observer sees ship point in.ShipX at parked time in.T, and what the ship clock
// there reads, for a ship moving at velocity (m/s) along growing X; lightSpeed is c (m/s).
// With s = sqrt(1 - v^2/c^2):  X = s * ShipX + v * T  and  ShipT = (T - X * v / c^2) / s.
// T and ShipX are copied unchanged; in.X and in.ShipT are never read.
ShipEvent LorentzTransform(ShipEvent in, double velocity, double lightSpeed);

}  // namespace velox
