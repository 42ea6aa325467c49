#include "light_delay.h"

#include <cmath>

#include "lorentz.h"

namespace velox {

double EmissionTime(TrackMotion motion, Eye eye, double t, double lightSpeed) {
    // With u = t - e the light's travel time and D = x(t) - eye.x the point's offset now, the
    // point was at D - v u when the light left: c^2 u^2 = (D - v u)^2 + d^2, that is
    // (c^2 - v^2) u^2 + 2 D v u - (D^2 + d^2) = 0. Its roots have opposite signs; the
    // non-negative one, with its numerator rationalised, is (D^2 + d^2) / (D v + sqrt(Q)) where
    // Q = D^2 c^2 + (c^2 - v^2) d^2 >= (D v)^2, so the denominator is never a difference of
    // nearly equal terms unless D v < 0, where sqrt(Q) - |D v| >= |D| (c - |v|) stays exact.
    const double c = lightSpeed;
    const double v = motion.velocity;
    const double d = eye.depth;
    const double offset = motion.At(t) - eye.x;
    const double square = offset * offset + d * d;
    if (square == 0.0) return t;
    const double q = offset * offset * c * c + (c - v) * (c + v) * d * d;
    return t - square / (offset * v + std::sqrt(q));
}

double DopplerFactor(double velocity, double sourceX, Eye eye, double lightSpeed) {
    const double dx = eye.x - sourceX;
    const double distance = std::hypot(dx, eye.depth);
    const double beta = velocity / lightSpeed;
    // At the eye itself the light has no way; the angle is taken as square to the motion.
    const double cosine = distance == 0.0 ? 0.0 : dx / distance;
    return InverseGamma(velocity, lightSpeed) / (1.0 - beta * cosine);
}

SeenClock SeenParkedClock(double x, Eye eye, double t, double lightSpeed) {
    const double emitted = EmissionTime(TrackMotion{x, 0.0}, eye, t, lightSpeed);
    return SeenClock{emitted, x, emitted, 1.0};
}

SeenClock SeenShipClock(double shipX, double velocity, Eye eye, double t, double lightSpeed) {
    const double s = InverseGamma(velocity, lightSpeed);
    const TrackMotion motion{s * shipX, velocity};
    const double emitted = EmissionTime(motion, eye, t, lightSpeed);
    const ShipEvent then = LorentzTransformAt(ShipEvent{0.0, emitted, shipX, 0.0}, velocity,
                                              lightSpeed, s);
    return SeenClock{emitted, then.X, then.ShipT,
                     DopplerFactor(velocity, then.X, eye, lightSpeed)};
}

}  // namespace velox
