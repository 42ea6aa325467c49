#include "elapsed_times.h"

namespace velox {

namespace {

// The rear clock's hand turns about the centre of the ship's first 100 ship metres.
constexpr double kRearClockShipX = 50.0;

}  // namespace

ElapsedTimes ElapsedTimesOf(const Scene& scene, const Readings& r) {
    ShipEvent start;
    start.ShipX = kRearClockShipX;
    start.T = 0.0;
    const double shipStart = scene.LorentzTransform(start, scene.Velocity).ShipT;
    ElapsedTimes e;
    e.parked_ns = r.parked_clock;
    e.ship_ns = r.rear_clock - shipStart * kNanosecondsPerSecond;
    e.ratio = e.parked_ns > 0 ? e.ship_ns / e.parked_ns : 0.0;
    return e;
}

}  // namespace velox
