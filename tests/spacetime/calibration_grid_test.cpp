#include "calibration_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>

#include "axis_steps.h"
#include "diagram_layout.h"
#include "label_placement.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

// The other frame's coordinates of a diagram point, worked by hand as a hyperbolic rotation by
// the rapidity atanh β: x′ = x cosh φ − c·t sinh φ, c·t′ = c·t cosh φ − x sinh φ.
DiagramPoint Primed(DiagramPoint p, double beta) {
    const double phi = std::atanh(beta);
    return {p.x * std::cosh(phi) - p.ct * std::sinh(phi), p.ct * std::cosh(phi) - p.x * std::sinh(phi)};
}

struct GridCase {
    const char* name;
    double shipBeta;
    DiagramFrame frame;
    bool boosted;
    double frameBeta;
    double otherBeta;  // the leaning frame's velocity in the diagram's frame, by hand
    int frameCount;
};

// Parked and ship frames (the other frame leans one way, then the other), boosted frames (the
// ship's axes lean), slow and near light, early and late in the crossing.
const GridCase kSetups[] = {
    {"parked, 0.6c", 0.6, DiagramFrame::Parked, false, 0.0, 0.6, 1500},
    {"ship, 0.6c", 0.6, DiagramFrame::Ship, false, 0.0, -0.6, 1500},
    {"parked, 0.01c, early", 0.01, DiagramFrame::Parked, false, 0.0, 0.01, 200},
    {"parked, 0.999c", 0.999, DiagramFrame::Parked, false, 0.0, 0.999, 1500},
    {"frame 0.3c, ship 0.6c", 0.6, DiagramFrame::Parked, true, 0.3, 0.3 / 0.82, 1500},
    {"frame -0.5c, ship 0.9c", 0.9, DiagramFrame::Parked, true, -0.5, 1.4 / 1.45, 3000},
};

SpacetimeDiagram DiagramOf(const GridCase& s) {
    DiagramInput in;
    in.Velocity = s.shipBeta * kC;
    in.FrameCount = s.frameCount;
    SpacetimeDiagram d;
    if (s.boosted)
        BuildBoostedDiagram(in, s.frameBeta, d);
    else
        BuildDiagram(in, s.frame, d);
    return d;
}

bool OnBoundsEdge(DiagramPoint p, const DiagramBounds& b) {
    const double tol = 1e-9 * (1 + std::abs(p.x) + std::abs(p.ct));
    return std::abs(p.x - b.minX) < tol || std::abs(p.x - b.maxX) < tol ||
           std::abs(p.ct - b.minCt) < tol || std::abs(p.ct - b.maxCt) < tol;
}

// The nonzero multiples of step strictly between the least and the greatest of a primed
// coordinate over the bounds' corners.
std::set<long> MultiplesAcross(const DiagramBounds& b, double beta, double step, bool time) {
    double low = 1e300;
    double high = -1e300;
    for (const double x : {b.minX, b.maxX})
        for (const double ct : {b.minCt, b.maxCt}) {
            const DiagramPoint p = Primed({x, ct}, beta);
            low = std::min(low, time ? p.ct : p.x);
            high = std::max(high, time ? p.ct : p.x);
        }
    std::set<long> ks;
    for (long k = static_cast<long>(std::floor(low / step)) - 1; k * step < high + step; ++k)
        if (k != 0 && k * step > low + 1e-6 && k * step < high - 1e-6) ks.insert(k);
    return ks;
}

TEST(CalibrationGrid, LinesKeepOnePrimedCoordinateAtEveryStepAcrossTheBounds) {
    const double xStep = 50.0;
    const double ctStep = 100.0;
    std::size_t drawn = 0;
    for (const GridCase& s : kSetups) {
        SCOPED_TRACE(s.name);
        const SpacetimeDiagram d = DiagramOf(s);
        ASSERT_NEAR(d.otherBeta, s.otherBeta, 1e-12);
        CalibrationGrid grid;
        BuildCalibrationGrid(d, xStep, ctStep, 0.0, d.bounds.maxCt, grid);
        std::set<long> constantCt;
        std::set<long> constantX;
        for (const DiagramLine& line : grid.lines) {
            EXPECT_EQ(line.part, DiagramPart::Grid);
            EXPECT_TRUE(OnBoundsEdge(line.from, d.bounds) && OnBoundsEdge(line.to, d.bounds));
            const DiagramPoint a = Primed(line.from, s.otherBeta);
            const DiagramPoint z = Primed(line.to, s.otherBeta);
            const double tol = 1e-9 * (1 + std::abs(a.x) + std::abs(a.ct) + std::abs(z.x) + std::abs(z.ct));
            const bool isTime = std::abs(a.ct - z.ct) < tol;
            const double value = isTime ? a.ct : a.x;
            ASSERT_TRUE(isTime || std::abs(a.x - z.x) < tol) << "neither t′ nor x′ constant";
            const double step = isTime ? ctStep : xStep;
            const long k = std::lround(value / step);
            EXPECT_NEAR(value, k * step, tol);
            (isTime ? constantCt : constantX).insert(k);
        }
        for (const bool time : {true, false}) {
            const std::set<long>& got = time ? constantCt : constantX;
            const std::set<long> want = MultiplesAcross(d.bounds, s.otherBeta, time ? ctStep : xStep, time);
            if (want.size() <= static_cast<std::size_t>(kMostGridLines)) {
                EXPECT_EQ(got, want);
                continue;
            }
            // Too many to draw: evenly every few steps from one end of the range to the other.
            ASSERT_GE(got.size(), 2u);
            EXPECT_LE(got.size(), static_cast<std::size_t>(kMostGridLines) + 1);
            const long every = *std::next(got.begin()) - *got.begin();
            for (auto k = std::next(got.begin()); k != got.end(); ++k) {
                const bool acrossZero = *std::prev(k) < 0 && *k > 0;  // the axis is no grid line
                EXPECT_EQ(*k - *std::prev(k), acrossZero ? 2 * every : every);
            }
            EXPECT_LE(*got.begin() - *want.begin(), every);
            EXPECT_LE(*want.rbegin() - *got.rbegin(), every);
        }
        drawn += constantCt.size() + constantX.size();
    }
    EXPECT_GT(drawn, 50u);
}

// Against the scene's own transformation: in the parked diagram, every point of a line of
// constant c·t′ shows the ship clocks' time t′ there; in the ship diagram the leaning grid is
// the parked frame's, and a parked event of time t lies on the line of constant c·t.
TEST(CalibrationGrid, AgreesWithTheScenesTransformation) {
    DiagramInput in;
    in.FrameCount = 1500;
    const double v = in.Velocity;
    for (const DiagramFrame frame : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        SpacetimeDiagram d;
        BuildDiagram(in, frame, d);
        CalibrationGrid grid;
        BuildCalibrationGrid(d, 50.0, 100.0, 0.0, d.bounds.maxCt, grid);
        int checked = 0;
        for (const DiagramLine& line : grid.lines) {
            const double dx = line.to.x - line.from.x;
            const double dct = line.to.ct - line.from.ct;
            if (std::abs(dct) > std::abs(dx)) continue;  // a line of constant x′
            if (frame == DiagramFrame::Parked) {
                for (const double share : {0.0, 0.4, 1.0}) {
                    const double x = line.from.x + share * dx;
                    const double t = (line.from.ct + share * dct) / kC;
                    const double ctPrime = CoordinatesOf(x, t, v, kC).tPrime * kC;
                    EXPECT_NEAR(ctPrime, std::round(ctPrime / 100.0) * 100.0, 1e-6);
                }
            } else {
                // The parked time of the line, from where it crosses x = 0 in the ship frame.
                const double k = std::round(Primed(line.from, d.otherBeta).ct / 100.0);
                for (const double x : {0.0, 300.0, 541.0}) {
                    const DiagramPoint p = MapEvent(x, k * 100.0 / kC, v, kC, frame);
                    const double cross = (p.x - line.from.x) * dct - (p.ct - line.from.ct) * dx;
                    EXPECT_NEAR(cross / std::hypot(dx, dct), 0.0, 1e-6) << "k " << k << " x " << x;
                }
            }
            ++checked;
        }
        EXPECT_GT(checked, 2);
    }
}

TEST(CalibrationGrid, TicksLieOnThePrimedAxesAtGammaTimesTheStep) {
    const double xStep = 20.0;
    const double ctStep = 50.0;
    for (const GridCase& s : kSetups) {
        SCOPED_TRACE(s.name);
        const SpacetimeDiagram d = DiagramOf(s);
        CalibrationGrid grid;
        BuildCalibrationGrid(d, xStep, ctStep, 0.0, d.bounds.maxCt, grid);
        const double b = s.otherBeta;
        const double gamma = 1.0 / std::sqrt(1.0 - b * b);
        int onX = 0;
        int onCt = 0;
        for (const CalibrationTick& tick : grid.ticks) {
            const double step = tick.time ? ctStep : xStep;
            // x′ = k·step lies at γ·k·step·(1, β); c·t′ = k·step at γ·k·step·(β, 1).
            const double along = tick.time ? tick.at.ct : tick.at.x;
            const double k = std::round(along / (gamma * step));
            ASSERT_NE(k, 0.0);
            const DiagramPoint want = tick.time ? DiagramPoint{gamma * k * step * b, gamma * k * step}
                                                : DiagramPoint{gamma * k * step, gamma * k * step * b};
            const double tol = 1e-9 * gamma * std::abs(k) * step;
            EXPECT_NEAR(tick.at.x, want.x, tol);
            EXPECT_NEAR(tick.at.ct, want.ct, tol);
            // Drawn across the axis along the other kind of grid line: (1, β) on c·t′, (β, 1) on x′.
            EXPECT_NEAR(std::hypot(tick.along.x, tick.along.ct), 1.0, 1e-12);
            const DiagramPoint dir = tick.time ? DiagramPoint{1, b} : DiagramPoint{b, 1};
            EXPECT_NEAR(tick.along.x * dir.ct - tick.along.ct * dir.x, 0.0, 1e-12);
            EXPECT_TRUE(want.x >= d.bounds.minX - tol && want.x <= d.bounds.maxX + tol &&
                        want.ct >= d.bounds.minCt - tol && want.ct <= d.bounds.maxCt + tol);
            (tick.time ? onCt : onX)++;
        }
        EXPECT_GT(onCt, 0);
        EXPECT_GT(onX, 0);
    }
}

TEST(CalibrationGrid, HyperbolaLabelsSitOnTheirHyperbolaWhereItMeetsTheTimeAxis) {
    const double step = kC * 50e-9;  // 50 ns of proper time
    for (const GridCase& s : kSetups) {
        SCOPED_TRACE(s.name);
        const SpacetimeDiagram d = DiagramOf(s);
        const double top = d.bounds.maxCt * 0.8;
        CalibrationGrid grid;
        BuildCalibrationGrid(d, 50.0, 100.0, step, top, grid);
        ASSERT_FALSE(grid.hyperbolaLabels.empty());
        double last = 0.0;
        for (const DiagramLabel& label : grid.hyperbolaLabels) {
            const double value = label.number;
            EXPECT_NEAR(value / step, std::round(value / step), 1e-9);
            EXPECT_GT(value, last);
            last = value;
            const DiagramPoint p = label.at;
            EXPECT_NEAR(p.ct * p.ct - p.x * p.x, value * value, 1e-9 * value * value);
            EXPECT_NEAR(p.x, s.otherBeta * p.ct, 1e-9 * p.ct);  // on the c·t′ axis
            EXPECT_LE(p.ct, top);
            char want[64];
            std::snprintf(want, sizeof want, "c\u00b7\u03c4 = %.1f m", value);
            EXPECT_EQ(label.text, want);
            EXPECT_STREQ(label.source, "c\u00b7\u03c4 = %1 m");
        }
    }
}

TEST(CalibrationGrid, BadStepsGiveNoLinesRatherThanEndlessOnes) {
    const SpacetimeDiagram d = DiagramOf(kSetups[0]);
    CalibrationGrid grid;
    for (const double bad : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        BuildCalibrationGrid(d, bad, bad, bad, d.bounds.maxCt, grid);
        EXPECT_TRUE(grid.lines.empty() && grid.ticks.empty() && grid.hyperbolaLabels.empty());
    }
    // A tiny step is held to a bounded number of lines.
    BuildCalibrationGrid(d, 1e-9, 1e-9, 1e-9, d.bounds.maxCt, grid);
    EXPECT_LE(grid.lines.size(), 2u * kMostGridLines);
    EXPECT_LE(grid.hyperbolaLabels.size(), static_cast<std::size_t>(kMostGridLines));
}

class EstimatedMeasure final : public DiagramTextMeasure {
  public:
    explicit EstimatedMeasure(const SpacetimeDiagram& d) : d_(d) {}
    double LabelWidth(const DiagramLabel& label) const override { return Width(label.text); }
    double NumberWidth(double metres, bool time, double step) const override {
        return Width(AxisNumberText(metres, time, step, "."));
    }
    double LegendWidth(int entry) const override { return Width(LegendEntryOf(d_, entry).source); }
    double ReadingWidth(double seconds) const override { return Width(ReadingText(seconds)); }
    double LineHeight() const override { return 14.0; }

  private:
    static double Width(const std::string& text) { return EstimatedTextWidth(text) * 11.0; }
    const SpacetimeDiagram& d_;
};

// Off, the layout is as it was; on, the legend gains the grid and the hyperbolae, the grid
// follows the numbered ticks' steps and the hyperbola labels keep clear of everything else.
TEST(CalibrationGrid, LayoutAddsItOnlyWhenAskedAndKeepsLabelsApart) {
    for (const GridCase& s : kSetups) {
        SCOPED_TRACE(s.name);
        const SpacetimeDiagram d = DiagramOf(s);
        const EstimatedMeasure measure(d);
        LabelPlacer placer;
        DiagramLayout off;
        DiagramLayout on;
        const LabelBox area{0, 0, 900, 700};
        LayoutOptions options;
        LayOutDiagram(d, area, measure, options, placer, off);
        EXPECT_EQ(off.legendCount, 7);
        EXPECT_TRUE(off.calibration.lines.empty() && off.hyperbolaLabels.empty());
        options.calibration = true;
        LayOutDiagram(d, area, measure, options, placer, on);
        EXPECT_EQ(on.legendCount, 9);
        EXPECT_STREQ(LegendEntryOf(d, 8).source,
                     "(c\u00b7t)\u00b2 \u2212 x\u00b2 = (c\u00b7\u03c4)\u00b2");
        EXPECT_EQ(LegendEntryOf(d, 7).part, DiagramPart::Grid);
        CalibrationGrid want;
        BuildCalibrationGrid(d, on.xStep, on.ctStep, on.hyperbolaStep,
                             std::min(d.bounds.maxCt, on.map.FromY(area.top)), want);
        EXPECT_EQ(on.calibration.lines.size(), want.lines.size());
        ASSERT_EQ(on.hyperbolaLabels.size(), on.calibration.hyperbolaLabels.size());
        int shown = 0;
        for (const PlacedLabel& label : on.hyperbolaLabels) {
            if (!label.placed) continue;
            ++shown;
            EXPECT_TRUE(label.box.Inside(area));
            EXPECT_FALSE(label.box.Overlaps(on.legend));
            for (const AxisNumber& n : on.numbers) {
                EXPECT_FALSE(n.shown && label.box.Overlaps(n.box));
            }
            for (const PlacedLabel& other : on.labels) {
                EXPECT_FALSE(other.placed && label.box.Overlaps(other.box));
            }
        }
        EXPECT_GT(shown, 0);
    }
}

}  // namespace
}  // namespace velox
