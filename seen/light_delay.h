#pragma once

#include "ship_event.h"

namespace velox {

// What an eye sees of the scene's clocks, as against what the parked frame measures: the light
// reaching the eye now left each clock earlier, when the clock stood elsewhere and read less.
// Parked-frame coordinates throughout: metres along the track, seconds.

// An eye on the parked frame's ground, depth metres from the track the clocks move along.
struct Eye {
    double x = 0.0;
    double depth = 0.0;
};

// A point moving uniformly along the track: x(t) = x0 + velocity * t, |velocity| < lightSpeed.
struct TrackMotion {
    double x0 = 0.0;
    double velocity = 0.0;
    double At(double t) const { return x0 + velocity * t; }
};

// The parked time at which the light reaching the eye at time t left the point: the one root
// e <= t of c (t - e) = |(x(e) - eye.x, eye.depth)|. For uniform motion that is a quadratic in
// t - e, solved here in the form that loses no digits when the point approaches at nearly c.
double EmissionTime(TrackMotion motion, Eye eye, double t, double lightSpeed);

// Received over emitted frequency for light that leaves a point moving at velocity from
// sourceX toward the eye: 1 / (gamma (1 - beta cos theta)), theta the angle between the motion
// and the light's way. On the track, approaching: sqrt((1 + beta) / (1 - beta)); receding, its
// inverse. It is also how fast the seen reading of a clock there runs against the eye's time.
double DopplerFactor(double velocity, double sourceX, Eye eye, double lightSpeed);

// One clock as the eye sees it at time t: where it was, and what it read, when the light left.
struct SeenClock {
    double emitted = 0.0;  // parked time the light left the clock, s
    double x = 0.0;        // the clock's position then: where the eye sees it, m
    double reading = 0.0;  // the clock's own time then: what its dial shows the eye, s
    double doppler = 1.0;  // DopplerFactor of that light
};

// A parked clock at x, synchronised with the parked frame's time.
SeenClock SeenParkedClock(double x, Eye eye, double t, double lightSpeed);

// The ship clock at ship metre shipX (the ship moving at velocity, as LorentzTransform has it),
// reading its own ship time.
SeenClock SeenShipClock(double shipX, double velocity, Eye eye, double t, double lightSpeed);

}  // namespace velox
