#pragma once

#include <optional>
#include <string_view>

#include "clock_labels.h"
#include "elapsed_times.h"
#include "readings.h"
#include "scene.h"

namespace velox {

// The frame the scene is drawn in and measured by: the parked clocks' (as designed) or the
// ship's.
enum class SceneFrame { Parked, Ship };

// "parked" or "ship": the frame's name in the readings, on the command line and in the link.
std::string_view SceneFrameName(SceneFrame frame);
// The frame of that name; none for any other text.
std::optional<SceneFrame> SceneFrameNamed(std::string_view name);

// The readings of the frame on screen (the scene's Shown frame at its speed) as frame measures
// them. In the ship's frame: its clocks both read ship time (lag 0) on faces of full width and
// a ship 200 m long; parked_clock is the left parked clock's reading, and each parked clock
// reads as ShipFrameCrossing has it.
Readings ReadingsIn(const Scene& scene, SceneFrame frame);
// The time since the crossing began on the ship's rear clock (dt') and on the parked clocks
// (dt), as frame measures it: in the parked frame dt'/dt = 1/gamma; in the ship's, on the left
// parked clock since the first frame's start, dt'/dt = gamma.
ElapsedTimes ElapsedTimesIn(const Scene& scene, SceneFrame frame, const Readings& r);

// How far the moving clocks' leading one lags the trailing one (ns), as frame finds it: the
// ship's front behind its rear in the parked frame (r.lag), the left parked clock behind the
// right one in the ship's.
double MovingClocksLag(const Readings& r);

// Where the clocks of the frame on screen stand in frame's picture, for the labels under them.
ClockCentres ClockCentresIn(const Scene& scene, SceneFrame frame);

}  // namespace velox
