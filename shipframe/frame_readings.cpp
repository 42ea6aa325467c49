/*
 * Gives the readings, elapsed times and clock centres of the scene as either frame measures them.
 * The parked frame passes through to the existing parked functions, while the ship's frame is
 * computed from a ShipFrameCrossing built on the scene's layout. Readings carry their frame's
 * name, which MovingClocksLag relies on later.
 */
#include "frame_readings.h"

#include "ship_frame_picture.h"

namespace velox {

namespace {

constexpr double kShipRestLength = 200.0;

}  // namespace

std::string_view SceneFrameName(SceneFrame frame) {
    return frame == SceneFrame::Ship ? "ship" : "parked";
}

// The match is exact and case-sensitive.
std::optional<SceneFrame> SceneFrameNamed(std::string_view name) {
    if (name == "parked") return SceneFrame::Parked;
    if (name == "ship") return SceneFrame::Ship;
    return std::nullopt;
}

Readings ReadingsIn(const Scene& scene, SceneFrame frame) {
    // The parked readings are the base: fields not overwritten below, frame and velocity among
    // them, keep their parked values.
    Readings r = ReadingsOf(scene);
    if (frame == SceneFrame::Parked) return r;
    const ShipFrameDrawn clocks =
        ShipFrameClocks(ShipFrameLayoutOf(scene), r.frame, r.velocity, scene.LightSpeed);
    r.scene_frame = SceneFrameName(frame);
    r.rear_clock = clocks.shipRear.reading * kNanosecondsPerSecond;
    r.front_clock = clocks.shipFront.reading * kNanosecondsPerSecond;
    // Both ship clocks were given the same ship time, so this is exactly 0.
    r.lag = r.rear_clock - r.front_clock;
    r.ship_length = kShipRestLength;
    r.rear_face_width = clocks.shipRear.face.Right - clocks.shipRear.face.Left;
    r.front_face_width = clocks.shipFront.face.Right - clocks.shipFront.face.Left;
    r.parked_left_clock = clocks.parkedLeft.reading * kNanosecondsPerSecond;
    r.parked_right_clock = clocks.parkedRight.reading * kNanosecondsPerSecond;
    r.parked_clock = r.parked_left_clock;
    return r;
}

// r has to come from ReadingsIn for the same frame, since the ship branch subtracts ship-frame
// start readings from its clocks.
ElapsedTimes ElapsedTimesIn(const Scene& scene, SceneFrame frame, const Readings& r) {
    if (frame == SceneFrame::Parked) return ElapsedTimesOf(scene, r);
    const ShipFrameCrossing crossing =
        CrossingOf(ShipFrameLayoutOf(scene), r.velocity, scene.LightSpeed);
    // Frame f ends f + 1 ns after the start, so -1 gives the start itself. At v/c = 0.6, frame 49
    // yields ship_ns 50, parked_ns 40 and ratio 1.25.
    const double start = crossing.ShipTimeOfFrame(-1);
    ElapsedTimes e;
    e.ship_ns = r.rear_clock - start * kNanosecondsPerSecond;
    e.parked_ns =
        r.parked_left_clock - crossing.ParkedReading(crossing.LeftParkedX(), start) *
                                  kNanosecondsPerSecond;
    e.ratio = e.parked_ns > 0 ? e.ship_ns / e.parked_ns : 0.0;
    return e;
}

// In the ship's frame the t / gamma terms cancel, leaving v * ClockSpacing / c^2 whatever the
// frame number.
double MovingClocksLag(const Readings& r) {
    return r.scene_frame == SceneFrameName(SceneFrame::Ship)
               ? r.parked_right_clock - r.parked_left_clock
               : r.lag;
}

ClockCentres ClockCentresIn(const Scene& scene, SceneFrame frame) {
    if (frame == SceneFrame::Parked) return ClockCentresOf(scene);
    const Readings r = ReadingsOf(scene);
    const ShipFrameDrawn clocks =
        ShipFrameClocks(ShipFrameLayoutOf(scene), r.frame, r.velocity, scene.LightSpeed);
    // The order is positional: parked left, parked right, ship rear, ship front.
    return {{clocks.parkedLeft.centerX, clocks.parkedRight.centerX, clocks.shipRear.centerX,
             clocks.shipFront.centerX}};
}

}  // namespace velox
