/*
 * Converts the picture SeenAt computes into display readings, with clock times going from seconds
 * to nanoseconds and positions left as they are.
 */
#include "seen_readings.h"

namespace velox {

SeenReadings SeenReadingsOf(const Scene& scene, EyePlace place, const Readings& r) {
    // Only the frame number and velocity of r are used, so its clock values have no effect on the
    // result.
    const SeenPicture seen = SeenAt(scene, place, r.frame, r.velocity);
    SeenReadings s;
    s.rear_clock = seen.rear.centre.reading * kNanosecondsPerSecond;
    s.front_clock = seen.front.centre.reading * kNanosecondsPerSecond;
    s.parked_left_clock = seen.parkedLeft.reading * kNanosecondsPerSecond;
    s.parked_right_clock = seen.parkedRight.reading * kNanosecondsPerSecond;
    s.rear_x = seen.rear.centre.x;
    s.front_x = seen.front.centre.x;
    s.parked_left_x = seen.parkedLeft.x;
    s.parked_right_x = seen.parkedRight.x;
    return s;
}

Readings WithSeenReadings(Readings r, const Scene& scene, EyePlace place) {
    r.seen = SeenReadingsOf(scene, place, r);
    return r;
}

}  // namespace velox
