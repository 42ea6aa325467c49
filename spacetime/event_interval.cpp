#include "event_interval.h"

#include <algorithm>
#include <cmath>

namespace velox {
namespace {

// How far apart two of a frame's lengths may be and still count as equal: far above the
// rounding of coordinates a Lorentz transformation gives (about 1e-15 of the largest), far
// below any separation of the crossing's events (a nanosecond is 0.3 m of light travel, and
// the largest coordinate is a few km).
constexpr double kRelativeRounding = 1e-9;

double Largest(std::initializer_list<double> values) {
    double largest = 0.0;
    for (const double v : values) largest = std::max(largest, std::abs(v));
    return largest;
}

TimeOrder OrderOf(double lightDt, double tolerance) {
    if (std::abs(lightDt) <= tolerance) return TimeOrder::Together;
    return lightDt > 0 ? TimeOrder::BLater : TimeOrder::BEarlier;
}

}  // namespace

EventInterval IntervalOf(const EventCoordinates& a, const EventCoordinates& b,
                         double lightSpeed) {
    const EventSeparation s = SeparationOf(a, b, lightSpeed);
    const double c = lightSpeed;
    const double tolerance =
        kRelativeRounding * Largest({c * a.t, c * b.t, a.x, b.x, c * a.tPrime, c * b.tPrime,
                                     a.xPrime, b.xPrime});
    EventInterval r;
    r.parkedOrder = OrderOf(c * s.dt, tolerance);
    r.shipOrder = OrderOf(c * s.dtPrime, tolerance);
    // (c·Δt)² − Δx² = (|c·Δt| − |Δx|)(|c·Δt| + |Δx|): its sign and whether it is zero are the
    // first factor's, which is free of the squares' loss of digits.
    const double beyondLight = std::abs(c * s.dt) - std::abs(s.dx);
    if (std::abs(beyondLight) <= tolerance) {
        r.kind = IntervalKind::Lightlike;
        return r;  // exactly 0 in both frames
    }
    r.kind = beyondLight > 0 ? IntervalKind::Timelike : IntervalKind::Spacelike;
    r.interval = s.interval;
    r.intervalPrime = s.intervalPrime;
    return r;
}

}  // namespace velox
