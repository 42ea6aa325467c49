#pragma once

#include "ship_event.h"

namespace velox {

// Where the parked observer sees ship point in.ShipX at parked time in.T, and what the ship clock
// there reads, for a ship moving at velocity (m/s) along growing X; lightSpeed is c (m/s).
// With s = sqrt(1 - v^2/c^2):  X = s * ShipX + v * T  and  ShipT = (T - X * v / c^2) / s.
// T and ShipX are copied unchanged; in.X and in.ShipT are never read.
ShipEvent LorentzTransform(ShipEvent in, double velocity, double lightSpeed);

// s = sqrt(1 - v^2/c^2) = 1/gamma, formed as LorentzTransform forms it.
double InverseGamma(double velocity, double lightSpeed);
// LorentzTransform with s = InverseGamma(velocity, lightSpeed) given, to the last bit the same:
// for transforming many events at one speed without forming s again for each.
ShipEvent LorentzTransformAt(ShipEvent in, double velocity, double lightSpeed, double s);

}  // namespace velox
