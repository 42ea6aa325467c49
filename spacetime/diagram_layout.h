#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calibration_grid.h"
#include "label_placement.h"
#include "spacetime_diagram.h"

namespace velox {

// Whole: all of the crossing, however thin that makes it. PresentReadable: all of it as long
// as it stays at least two thirds as wide as it could be, else the latest part with the present.
enum class DiagramFit { Whole, PresentReadable };

// What the layout needs to know of the text it places, in the drawer's units: the window
// measures with its font, the SVG writer estimates (EstimatedTextWidth).
class DiagramTextMeasure {
  public:
    virtual ~DiagramTextMeasure() = default;
    virtual double LabelWidth(const DiagramLabel& label) const = 0;
    // The number of a tick on an axis: metres, and for c·t the nanoseconds beside them.
    // step: the distance between numbered ticks, for the number of decimals.
    virtual double NumberWidth(double metres, bool time, double step) const = 0;
    virtual double LegendWidth(int entry) const = 0;
    // A clock tick's number (ReadingText).
    virtual double ReadingWidth(double seconds) const = 0;
    virtual double LineHeight() const = 0;
};

// Diagram metres to the drawer's units (y down): one scale for both axes, so light stays at
// 45°.
struct DiagramMap {
    double scale = 1.0;
    double left = 0.0;    // where minX lands
    double bottom = 0.0;  // where minCt lands
    double minX = 0.0;
    double minCt = 0.0;
    double ToX(double x) const { return left + (x - minX) * scale; }
    double ToY(double ct) const { return bottom - (ct - minCt) * scale; }
    double FromX(double px) const { return minX + (px - left) / scale; }
    double FromY(double py) const { return minCt + (bottom - py) / scale; }
};

// The legend's entries: the kinds of line, each drawn as its part is.
struct LegendEntry {
    DiagramPart part;
    bool otherFrameAxis;  // for DiagramPart::Axis: the other frame's axes
    const char* source;   // English; translated where shown
};
const std::array<LegendEntry, 7>& LegendEntries(DiagramFrame frame);
// The entries for diagram as built: in a boosted frame, its own axes and the other two frames'.
const std::array<LegendEntry, 7>& LegendEntriesOf(const SpacetimeDiagram& diagram);
// With the calibration grid, two more after those: the other frame's grid, the hyperbolae.
const std::array<LegendEntry, 2>& CalibrationLegendEntries(const SpacetimeDiagram& diagram);
// Legend entry i of diagram, counting on into the calibration's entries past the first seven.
const LegendEntry& LegendEntryOf(const SpacetimeDiagram& diagram, int i);

// A numbered tick of one of the frame's own axes.
struct AxisNumber {
    double tickX = 0.0;  // the tick on the axis, drawer units
    double tickY = 0.0;
    bool time = false;  // on the c·t axis
    double metres = 0.0;
    bool shown = false;  // its number found room
    LabelBox box;
};

// Where everything of a diagram goes in an area: the scale, the axes' numbers, the labels (one
// per diagram label, in order), the legend and the marks of chosen events.
struct DiagramLayout {
    DiagramMap map;
    LabelBox plot;  // the part of the area the lines are drawn in
    std::vector<AxisNumber> numbers;
    double xStep = 1.0;   // metres between numbered ticks
    double ctStep = 1.0;
    std::vector<PlacedLabel> labels;
    LabelBox legend;
    int legendColumns = 1;
    double legendColumnWidth = 0.0;
    std::array<PlacedLabel, 2> marks{};  // "A" and "B"
    // Numbers beside the ticks of the rear ship clock and the left parked clock, every few
    // ticks as room allows: indexes into the diagram's ticks, and where each number went.
    std::vector<std::size_t> numberedTicks;
    std::vector<LabelBox> tickNumbers;
    int legendCount = 7;  // LegendEntryOf's entries shown
    // With the calibration grid (LayoutOptions::calibration): c·τ between hyperbolae, the grid,
    // and where each of its hyperbola labels went (those with no room left out).
    double hyperbolaStep = 0.0;
    CalibrationGrid calibration;
    std::vector<PlacedLabel> hyperbolaLabels;
};

struct LayoutOptions {
    DiagramFit fit = DiagramFit::Whole;
    // The share of the width kept free right of the plot for the labels at the lines' ends.
    double rightShare = 0.1;
    double gap = 3.0;           // between a label and what it names
    double markRadius = 4.0;    // of a chosen event's mark
    double markLabelWidth = 8;  // of "A" and "B"
    int markCount = 0;          // chosen events: 0, 1 or 2
    std::array<DiagramPoint, 2> markAt{};
    // The other frame's grid, ticks on its axes, labelled hyperbolae and their legend entries.
    bool calibration = false;
    double hyperbolaGap = 16.0;  // the least distance between calibration hyperbolae
};

// A large diagram keeps less free to the right: its width is many labels long.
constexpr double kLargeRightShare = 0.04;

// c·τ between calibration hyperbolae: a round multiple of 50 ns (as metres) that keeps them at
// least leastGap drawer units apart at scale (units per metre).
double HyperbolaStep(double scale, double lightSpeed, double leastGap);

// Calibration hyperbolae (c·t)² − x² = (c·τ)², the same in both frames: for proper times τ
// (as c·τ, metres) every step up to top, each sampled at points + 1 x from the bounds' left to
// right edge where it stays under top; calls curve(cτ) before its points and point(p) for each.
template <class Curve, class Point>
void ForEachHyperbola(const DiagramBounds& b, double top, double step, int points, Curve curve,
                      Point point) {
    for (int k = 1; k * step <= top && k <= 200; ++k) {
        const double tau = k * step;
        const double reach = std::sqrt(top * top - tau * tau);
        const double from = std::max(b.minX, -reach);
        const double until = std::min(b.maxX, reach);
        if (!(from < until)) continue;
        curve(tau);
        for (int i = 0; i <= points; ++i) {
            const double x = from + (until - from) * i / points;
            point(DiagramPoint{x, std::sqrt(tau * tau + x * x)});
        }
    }
}

// Lays out diagram in area; reuses out's storage. No two placed boxes overlap and none leaves
// the area; a label with no room is left out (placed false).
void LayOutDiagram(const SpacetimeDiagram& diagram, const LabelBox& area,
                   const DiagramTextMeasure& measure, const LayoutOptions& options,
                   LabelPlacer& placer, DiagramLayout& out);

}  // namespace velox
