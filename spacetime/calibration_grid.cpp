#include "calibration_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "axis_steps.h"
#include "decimal_text.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {
namespace {

// The part of the line through p in direction dir that lies in b; false where it misses.
bool ClipGridLine(DiagramPoint p, DiagramPoint dir, const DiagramBounds& b, DiagramLine& out) {
    double from = -1e300;
    double to = 1e300;
    const auto clip = [&](double start, double d, double low, double high) {
        if (d == 0.0) {
            if (start < low || start > high) to = from - 1.0;
            return;
        }
        const double a = (low - start) / d;
        const double z = (high - start) / d;
        from = std::max(from, std::min(a, z));
        to = std::min(to, std::max(a, z));
    };
    clip(p.x, dir.x, b.minX, b.maxX);
    clip(p.ct, dir.ct, b.minCt, b.maxCt);
    if (!(from < to)) return false;
    out.from = {p.x + from * dir.x, p.ct + from * dir.ct};
    out.to = {p.x + to * dir.x, p.ct + to * dir.ct};
    out.part = DiagramPart::Grid;
    return true;
}

bool InBounds(DiagramPoint p, const DiagramBounds& b) {
    return p.x >= b.minX && p.x <= b.maxX && p.ct >= b.minCt && p.ct <= b.maxCt;
}

// Each nonzero multiple of step between low and high; where more than kMostGridLines would
// fit, of the least round multiple of step (2, 5, 10, ... times) that keeps them fewer.
template <class Each>
void ForEachGridStep(double low, double high, double step, Each each) {
    if (!(step > 0.0) || !std::isfinite(step) || !(low <= high)) return;
    const double count = (high - low) / step;
    if (count > kMostGridLines) step *= RoundStep(count / kMostGridLines);
    const double last = std::floor(high / step);
    for (double k = std::ceil(low / step); k <= last; ++k)
        if (k != 0.0) each(k * step);
}

// The least and the greatest of a coordinate linear in x and c·t over the bounds: at corners.
template <class Coordinate>
std::array<double, 2> RangeOver(const DiagramBounds& b, Coordinate coordinate) {
    std::array<double, 2> range{1e300, -1e300};
    for (const double x : {b.minX, b.maxX})
        for (const double ct : {b.minCt, b.maxCt}) {
            range[0] = std::min(range[0], coordinate(x, ct));
            range[1] = std::max(range[1], coordinate(x, ct));
        }
    return range;
}

}  // namespace

DiagramPoint FromOtherFrame(double x, double ct, double beta) {
    const double gamma = 1.0 / std::sqrt((1.0 - beta) * (1.0 + beta));
    return {gamma * (x + beta * ct), gamma * (ct + beta * x)};
}

void BuildCalibrationGrid(const SpacetimeDiagram& d, double xStep, double ctStep,
                          double hyperbolaStep, double top, CalibrationGrid& out) {
    const double beta = d.otherBeta;
    const double gamma = 1.0 / std::sqrt((1.0 - beta) * (1.0 + beta));
    const DiagramBounds& b = d.bounds;
    out.beta = beta;
    out.lines.clear();
    out.ticks.clear();
    out.hyperbolaLabels.clear();

    // Lines of constant c·t′ run along the x′ axis, (1, β); lines of constant x′ along the
    // c·t′ axis, (β, 1). A tick on one axis is a short piece of the other kind of line.
    const double norm = std::sqrt(1.0 + beta * beta);
    const DiagramPoint alongX{1.0 / norm, beta / norm};
    const DiagramPoint alongCt{beta / norm, 1.0 / norm};
    const auto ctPrime = [&](double x, double ct) { return gamma * (ct - beta * x); };
    const auto xPrime = [&](double x, double ct) { return gamma * (x - beta * ct); };
    DiagramLine line;
    const auto ctRange = RangeOver(b, ctPrime);
    ForEachGridStep(ctRange[0], ctRange[1], ctStep, [&](double ct) {
        if (ClipGridLine(FromOtherFrame(0.0, ct, beta), alongX, b, line)) out.lines.push_back(line);
    });
    const auto xRange = RangeOver(b, xPrime);
    ForEachGridStep(xRange[0], xRange[1], xStep, [&](double x) {
        if (ClipGridLine(FromOtherFrame(x, 0.0, beta), alongCt, b, line)) out.lines.push_back(line);
    });
    // The axis c·t′ runs through γ·c·t′·(β, 1), the axis x′ through γ·x′·(1, β).
    ForEachGridStep(b.minCt / gamma, b.maxCt / gamma, ctStep, [&](double ct) {
        const DiagramPoint at = FromOtherFrame(0.0, ct, beta);
        if (InBounds(at, b)) out.ticks.push_back({at, alongX, true});
    });
    ForEachGridStep(b.minX / gamma, b.maxX / gamma, xStep, [&](double x) {
        const DiagramPoint at = FromOtherFrame(x, 0.0, beta);
        if (InBounds(at, b)) out.ticks.push_back({at, alongCt, false});
    });

    if (!(hyperbolaStep > 0.0) || !std::isfinite(hyperbolaStep)) return;
    for (int k = 1; k <= kMostGridLines; ++k) {
        const double tau = k * hyperbolaStep;
        const DiagramPoint at = FromOtherFrame(0.0, tau, beta);
        if (at.ct > top || at.ct > b.maxCt) break;
        if (!InBounds(at, b)) continue;
        DiagramLabel& label = out.hyperbolaLabels.emplace_back();
        label.at = at;
        //: A calibration hyperbola's invariant: c times the proper time from the origin to
        //: every event on it, in metres ("15.0").
        label.source = QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7\u03c4 = %1 m");
        label.number = tau;
        label.decimals = 1;
        label.argument = FixedDecimal(tau, 1);
        label.text = label.source;
        label.text.replace(label.text.find("%1"), 2, label.argument);
    }
}

}  // namespace velox
