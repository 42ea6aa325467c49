#pragma once

#include <vector>

#include "spacetime_diagram.h"

namespace velox {

// A tick on one of the other frame's axes: where it crosses the axis, and the direction it is
// drawn in (a unit vector in diagram metres, along the other frame's grid line through it).
struct CalibrationTick {
    DiagramPoint at;
    DiagramPoint along;
    bool time = false;  // on the c·t′ axis rather than the x′ axis
};

// The other frame's calibration, in the diagram's frame: its grid of lines of constant c·t′ and
// constant x′, ticks on its axes at the same steps, and a label on each calibration hyperbola
// where it meets the other frame's c·t′ axis, at c·t′ = c·τ. The other frame is the one whose
// axes lean (axes 2 and 3: the ship's in a parked or boosted diagram, the parked frame's in the
// ship's), moving at beta·c in the diagram's frame.
struct CalibrationGrid {
    double beta = 0.0;
    std::vector<DiagramLine> lines;  // DiagramPart::Grid, each clipped to the bounds
    std::vector<CalibrationTick> ticks;
    std::vector<DiagramLabel> hyperbolaLabels;  // "c·τ = 15.0 m", in order of c·τ
};

// At most about this many grid lines of each kind, and ticks on each axis; labels in all.
constexpr int kMostGridLines = 200;

// Fills out (reusing its storage) for diagram: grid lines and ticks every xStep metres of x′
// and every ctStep of c·t′ (the steps of the frame's own numbered ticks), the origin's own lines
// left to the axes; near c the other frame's lines crowd (x′ = γ(x − β·c·t) spaces them by
// step/γ), and where more than kMostGridLines would cross the bounds the step is a round
// multiple of the given one; a label for every hyperbola (c·t)² − x² = (c·τ)², c·τ a multiple of
// hyperbolaStep, whose meeting with the c·t′ axis lies within the bounds and below top.
void BuildCalibrationGrid(const SpacetimeDiagram& diagram, double xStep, double ctStep,
                          double hyperbolaStep, double top, CalibrationGrid& out);

// The event at c·t′ = ct and x′ = x of the frame moving at beta·c, in the diagram's frame.
DiagramPoint FromOtherFrame(double x, double ct, double beta);

}  // namespace velox
