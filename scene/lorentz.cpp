#include "lorentz.h"

#include <cmath>

namespace velox {

double InverseGamma(double velocity, double lightSpeed) {
    const double q = (velocity * velocity) / (lightSpeed * lightSpeed);
    return std::sqrt(1.0 - q);
}

ShipEvent LorentzTransform(ShipEvent in, double velocity, double lightSpeed) {
    // s = 1/gamma. It is formed twice over in the formulas below; both times it is the same
    // value, so it is computed once.
    return LorentzTransformAt(in, velocity, lightSpeed, InverseGamma(velocity, lightSpeed));
}

ShipEvent LorentzTransformAt(ShipEvent in, double velocity, double lightSpeed, double s) {
    const double v = velocity;
    const double c = lightSpeed;
    // x' = gamma (x - v t) solved for the parked position x.
    const double x = s * in.ShipX + v * in.T;
    // t' = gamma (t - v x / c^2), evaluated from the stored x rather than the simplified
    // T s - ShipX v / c^2, so the last bits are those of this form.
    const double shipT = (in.T - (x * v) / (c * c)) / s;
    return ShipEvent{x, in.T, in.ShipX, shipT};
}

}  // namespace velox
