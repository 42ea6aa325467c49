#pragma once

#include <array>
#include <string>

#include "block_zoom.h"
#include "readings.h"
#include "wording.h"

namespace velox {

class Scene;

// The clock readings on the dials (View > Clock readings): under each of the scene's four clocks
// its reading in ns, t for the parked clocks and t′ for the moving ones, in the user's language,
// and where each goes at the scene's zoom. The desktop and the page measure the texts with their
// own fonts and draw them; what they say and where they go is decided here.

// The clocks in the order of the labels: the parked ones (left, right), then the ship's (rear,
// front).
constexpr int kClockLabelCount = 4;
constexpr bool IsParkedClockLabel(int i) {
    return i < 2;
}

// Each clock's label text for the frame of r: the parked clocks' own readings (alike in the
// parked frame), the ship's.
std::array<std::string, kClockLabelCount> ClockLabelTexts(const Readings& r, const Wording& words);

// View > Show the lag sets this v/c with the clock readings on. At the default 0.6c the front
// clock lags the rear one by 200.138 ns, almost exactly one turn of the hand, and the two moving
// dials look alike; at 0.3c the lag is 100.069 ns, half a turn, and the front hand points the
// other way, plain to see across a lecture hall, while the moving clocks still run visibly slow
// and the ship is still shorter.
constexpr double kShowTheLagRatio = 0.3;

// The status bar's companion: the front clock's lag in ns and in turns of the dial (one turn is
// 200 ns), "Lag 200.138 ns = 1.001 turns".
std::string LagText(double lagNs, const Wording& words);

// The font's pixel size of a label at a whole zoom (DejaVu Sans): the moving clocks' text fits the
// gap above the pulses' track, the parked clocks' the strip below their faces.
int ClockLabelFontPixels(bool parked, int zoom);
// The same at a fractional fit's average scale, rounded to whole pixels.
int ClockLabelFontPixels(bool parked, double scale);

// A label's box in the view's pixels (the scene's times the zoom), its text centred in it.
struct ClockLabelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width - 1; }  // the last column inside
    bool operator==(const ClockLabelBox&) const = default;
};

// The x of each clock's centre in the scene, in the labels' order: where the frame drawn puts
// them (the ship frame's picture puts them elsewhere than the scene).
struct ClockCentres {
    std::array<int, kClockLabelCount> x{};
};
// Where the scene drew its clocks last.
ClockCentres ClockCentresOf(const Scene& scene);

// Where the labels go for the frame the scene drew last: centred under each clock, the two of a
// row moved apart where their faces nearly touch. advances are the texts' widths and lineHeights the
// parked and the moving font's line heights, in view pixels, as the font that draws them measures.
std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, int zoom, const std::array<int, kClockLabelCount>& advances,
    int parkedLineHeight, int movingLineHeight);
// The same with the clocks' centres at centres (the rows stay the scene's).
std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, const ClockCentres& centres, int zoom,
    const std::array<int, kClockLabelCount>& advances, int parkedLineHeight,
    int movingLineHeight);
// The same for a scene shown in the sharp blocks of a fractional fit (blocks active): each place
// is its scene pixel's block edge, the gap the factor's rounded multiple.
std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, const BlockZoom& blocks, const std::array<int, kClockLabelCount>& advances,
    int parkedLineHeight, int movingLineHeight);
std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, const ClockCentres& centres, const BlockZoom& blocks,
    const std::array<int, kClockLabelCount>& advances, int parkedLineHeight,
    int movingLineHeight);

}  // namespace velox
