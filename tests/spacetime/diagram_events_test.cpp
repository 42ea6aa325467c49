/*
 * Builds ship-frame diagrams at given fractions of light speed and checks their events and light
 * lines against special relativity. Build turns a speed ratio and a frame count into a filled
 * diagram; CoordinatesOf then gives an event's place and time in both frames, and SeparationOf
 * compares two such results. Frame count n stands for the moment n + 1 nanoseconds, so a diagram
 * of frame 3000 has its present at 3001 ns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "event_readings.h"
#include "spacetime_diagram.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

// The ratio must stay strictly between -1 and 1: at 1 the root is zero and the result infinite.
// For 0.6 it is 1 / sqrt(0.64) = 1.25.
double Gamma(double ratio) { return 1 / std::sqrt(1 - ratio * ratio); }

SpacetimeDiagram Build(double ratio, int frame) {
    DiagramInput in;
    in.Velocity = ratio * kC;
    in.FrameCount = frame;
    SpacetimeDiagram d;
    BuildDiagram(in, DiagramFrame::Ship, d);
    return d;
}

// t′ = γ (t − v x / c²), x′ = γ (x − v t): the textbook transformation, origins together.
TEST(DiagramEvents, CoordinatesInBothFramesFollowTheLorentzTransformation) {
    // Worked case for x = 220 m, t = 1 µs at 0.6c: x′ = 1.25 × (220 − 179.875) ≈ 50.16 m and t′ =
    // 1.25 × (1000 − 440.3) ≈ 700 ns. The event at 5000 m and 1 ns gets a negative t′, because v x
    // / c² outweighs t.
    const struct {
        double x;
        double t;
    } events[] = {{0, 0}, {220, 1e-6}, {320, 3.3e-7}, {-50, 2e-5}, {5000, 1e-9}, {541, 9.9e-6}};
    for (const double ratio : {0.01, 0.6, 0.999}) {
        const double v = ratio * kC;
        for (const auto& e : events) {
            const EventCoordinates got = CoordinatesOf(e.x, e.t, v, kC);
            EXPECT_DOUBLE_EQ(got.t, e.t);
            EXPECT_DOUBLE_EQ(got.x, e.x);
            EXPECT_NEAR(got.tPrime, Gamma(ratio) * (e.t - v * e.x / (kC * kC)), 1e-15)
                << ratio << "c " << e.x << " m " << e.t << " s";
            EXPECT_NEAR(got.xPrime, Gamma(ratio) * (e.x - v * e.t), 1e-7)
                << ratio << "c " << e.x << " m " << e.t << " s";
        }
    }
}

TEST(DiagramEvents, IntervalOfTwoEventsIsTheSameInBothFrames) {
    for (const double ratio : {0.01, 0.6, 0.999}) {
        const SpacetimeDiagram d = Build(ratio, 3000);
        // Stops here when events are scarce, since the loops below would then compare few pairs or
        // none and still pass.
        ASSERT_GE(d.events.size(), 10u);
        // Pairs near and far apart, timelike, spacelike and lightlike among them.
        for (std::size_t i = 0; i + 1 < d.events.size(); i += 3) {
            for (const std::size_t k : {i + 1, d.events.size() - 1}) {
                const NotableEvent& a = d.events[i];
                const NotableEvent& b = d.events[k];
                const EventSeparation s = SeparationOf(CoordinatesOf(a.x, a.t, d.velocity, kC),
                                                       CoordinatesOf(b.x, b.t, d.velocity, kC), kC);
                // The interval is a difference of two squares, so its rounding error grows with
                // the squares and not with the result, which is near zero for lightlike pairs. For
                // 1 µs and 300 m the scale is about 180,000 m², allowing 1.8e-4 m². The added 1
                // keeps the tolerance above zero when both separations vanish.
                const double scale = std::pow(kC * std::abs(s.dt), 2) + s.dx * s.dx + 1;
                EXPECT_NEAR(s.intervalPrime, s.interval, 1e-9 * scale) << ratio << "c " << i << "-" << k;
                // Checks the value itself from the parked coordinates; the comparison above would
                // also pass if both intervals were wrong alike.
                EXPECT_NEAR(s.interval, std::pow(kC * (b.t - a.t), 2) - std::pow(b.x - a.x, 2),
                            1e-9 * scale);
            }
        }
    }
}

// Each notable event is what its kind says, in the frame where that is plain to see.
TEST(DiagramEvents, EachEventIsWhereItsKindSays) {
    using K = NotableEvent::Kind;
    for (const double ratio : {0.3, 0.6, 0.95}) {
        const SpacetimeDiagram d = Build(ratio, 4000);
        // One counter for each of the eight kinds in the switch, indexed by the enum's value,
        // which must therefore stay within 0 to 7.
        std::vector<int> seen(8, 0);
        double last = 0;
        for (const NotableEvent& e : d.events) {
            EXPECT_GE(e.t, last);  // earliest first
            last = e.t;
            EXPECT_GE(e.t, 1e-9 - 1e-18);
            EXPECT_LE(e.t, 4001e-9 + 1e-18);
            const EventCoordinates c = CoordinatesOf(e.x, e.t, d.velocity, kC);
            ++seen[static_cast<std::size_t>(e.kind)];
            switch (e.kind) {
                case K::LightLeaves:
                    EXPECT_DOUBLE_EQ(e.x, 220);
                    // std::remainder gives the signed distance to the nearest multiple, so a time
                    // a hair below 400 ns yields almost 0, where fmod would yield almost 200 ns.
                    EXPECT_NEAR(std::remainder(e.t, 200e-9), 0, 1e-18);
                    break;
                case K::LightArrives:
                    EXPECT_DOUBLE_EQ(e.x, 320);
                    // Light needs 100 m / c ≈ 333.56 ns from the left clock to the right one. An
                    // arrival at 533.56 ns thus belongs to the pulse that left at 200 ns.
                    EXPECT_NEAR(std::remainder(e.t - 100 / kC, 200e-9), 0, 1e-18);
                    break;
                case K::RearTick:
                case K::FrontTick:
                    // The ship's clocks rest at x′ = 50 and 150, and both show t′ itself, with no
                    // offset between them.
                    EXPECT_NEAR(c.xPrime, e.kind == K::RearTick ? 50 : 150, 1e-6);
                    EXPECT_NEAR(c.tPrime, e.reading, 1e-15);
                    EXPECT_NEAR(std::remainder(e.reading, 50e-9), 0, 1e-18);
                    break;
                case K::RearPassesLeft:
                case K::RearPassesRight:
                case K::FrontPassesLeft:
                case K::FrontPassesRight: {
                    const bool rear = e.kind == K::RearPassesLeft || e.kind == K::RearPassesRight;
                    const bool left = e.kind == K::RearPassesLeft || e.kind == K::FrontPassesLeft;
                    // Fixing x in one frame and x′ in the other also fixes the time. For the rear
                    // passing the left clock at 0.6c, 220 − v t = 50 / 1.25 = 40, so t ≈ 1000.7
                    // ns.
                    EXPECT_DOUBLE_EQ(e.x, left ? 220 : 320);
                    EXPECT_NEAR(c.xPrime, rear ? 50 : 150, 1e-6);
                    break;
                }
            }
        }
        // A kind that never occurred would have skipped its checks in the switch unnoticed.
        for (std::size_t kind = 0; kind < seen.size(); ++kind)
            EXPECT_GT(seen[kind], 0) << "kind " << kind << " at " << ratio << "c";
    }
}

// In the ship frame the drawing reaches past the scene's edges: light runs on to the drawing's
// edge (or the present), never stopping in mid-drawing where the scene ended.
TEST(DiagramEvents, LightRunsToTheDrawingsEdgeInTheShipFrame) {
    const SpacetimeDiagram d = Build(0.6, 3000);
    const DiagramBounds& b = d.bounds;
    const double tolerance = 1e-6;
    int atEdge = 0;
    for (const DiagramLine& line : d.lines) {
        if (line.part != DiagramPart::Light) continue;
        const DiagramPoint end = line.to;
        const bool onEdge = std::abs(end.x - b.minX) < tolerance ||
                            std::abs(end.x - b.maxX) < tolerance ||
                            std::abs(end.ct - b.maxCt) < tolerance;
        // Otherwise the pulse ends at the present (parked time of the frame) or goes on
        // from there in a line that starts where this one ends.
        bool continued = false;
        for (const DiagramLine& next : d.lines)
            continued |= next.part == DiagramPart::Light && &next != &line &&
                         std::abs(next.from.x - end.x) < tolerance &&
                         std::abs(next.from.ct - end.ct) < tolerance;
        atEdge += onEdge;
        if (!onEdge && !continued) {
            // Ends at the present: parked time of frame 3000.
            const double t = (end.ct / kC + d.velocity * end.x / (kC * kC)) /
                             std::sqrt(1 - d.velocity * d.velocity / (kC * kC));
            // The present is one parked time, a tilted line in ship coordinates, so end.ct alone
            // cannot be compared. The inverse transformation, t = γ (t′ + v x′ / c²), brings the
            // end back to parked time first.
            EXPECT_NEAR(t, 3001e-9, 1e-12) << end.x << ", " << end.ct;
        }
    }
    EXPECT_GT(atEdge, 0);
}

TEST(DiagramEvents, CopiedReadingsNameBothEventsAndTheInterval) {
    // B lies 100 m farther and exactly 100 m / c later, so the squares cancel and the interval is
    // 0.
    const EventCoordinates a = CoordinatesOf(220, 400e-9, 0.6 * kC, kC);
    const EventCoordinates b = CoordinatesOf(320, 400e-9 + 100 / kC, 0.6 * kC, kC);
    EXPECT_EQ(EventReadingsText(nullptr, &b, kC), "");
    std::istringstream lines(EventReadingsText(&a, &b, kC));
    const struct {
        const char* name;
        double value;
        const char* unit;
    } expected[] = {
        {"event_a_t", 400, "ns"},           {"event_a_x", 220, "m"},
        {"event_a_t_prime", a.tPrime * 1e9, "ns"}, {"event_a_x_prime", a.xPrime, "m"},
        {"event_b_t", b.t * 1e9, "ns"},     {"event_b_x", 320, "m"},
        {"event_b_t_prime", b.tPrime * 1e9, "ns"}, {"event_b_x_prime", b.xPrime, "m"},
        {"interval", 0, "m\u00b2"},  // light from A reaches B
    };
    for (const auto& row : expected) {
        std::string name, value, unit;
        ASSERT_TRUE(std::getline(lines, name, '\t') && std::getline(lines, value, '\t') &&
                    std::getline(lines, unit))
            << row.name;
        EXPECT_EQ(name, row.name);
        EXPECT_NEAR(std::stod(value), row.value, 1e-6) << row.name;
        EXPECT_EQ(unit, row.unit);
    }
    std::string rest;
    EXPECT_FALSE(std::getline(lines, rest));
}

}  // namespace
}  // namespace velox
