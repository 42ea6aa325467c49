#pragma once

#include "readings.h"
#include "seen_view.h"

namespace velox {

class Scene;

// What an eye at place sees of the four clocks at the moment and speed of r (its frame and
// velocity): each dial's reading (ns) and each centre's seen x (px of the parked picture). The eye
// stands on the parked ground whichever frame r was measured in.
SeenReadings SeenReadingsOf(const Scene& scene, EyePlace place, const Readings& r);

// r with the seen view's readings added.
Readings WithSeenReadings(Readings r, const Scene& scene, EyePlace place);

}  // namespace velox
