/*
 * Works out what an eye on the parked ground sees of the four clocks in one frame. SeenAt turns
 * the frame number into parked time and the eye's place into one depth per clock row, then has the
 * light-delay functions trace each clock's light back to its emission.
 */
#include "seen_view.h"

#include "scene.h"

namespace velox {
namespace {

constexpr double kSecondsPerFrame = 1e-9;
// Each ship face spans 100 ship metres: the rear one from 0, the front one from 100.
constexpr double kFaceShipWidth = 100.0;

SeenFace SeenShipFace(double shipLeft, double velocity, Eye eye, double t, double c) {
    SeenFace face;
    face.centre = SeenShipClock(shipLeft + kFaceShipWidth / 2, velocity, eye, t, c);
    // Each edge gets its own emission time, so the width cannot be derived from the centre and a
    // contraction factor.
    face.left = SeenShipClock(shipLeft, velocity, eye, t, c).x;
    face.right = SeenShipClock(shipLeft + kFaceShipWidth, velocity, eye, t, c).x;
    return face;
}

}  // namespace

EyePlace DefaultEyePlace(const Scene& scene) {
    return EyePlace{static_cast<double>(scene.StationaryX), 0.0};
}

SeenPicture SeenAt(const Scene& scene, EyePlace place, int frame, double velocity) {
    const double c = scene.LightSpeed;
    const double t = (frame + 1) * kSecondsPerFrame;
    const Eye parkedRow{place.x, place.below};
    // y grows downward, so LowerY - UpperY is the extra depth of the ship's row.
    const Eye shipRow{place.x, place.below + (scene.LowerY - scene.UpperY)};
    SeenPicture seen;
    seen.rear = SeenShipFace(0.0, velocity, shipRow, t, c);
    seen.front = SeenShipFace(kFaceShipWidth, velocity, shipRow, t, c);
    seen.parkedLeft = SeenParkedClock(scene.StationaryX, parkedRow, t, c);
    seen.parkedRight = SeenParkedClock(scene.StationaryX + scene.ClockSpacing, parkedRow, t, c);
    return seen;
}

}  // namespace velox
