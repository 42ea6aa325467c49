#include "frame_boost.h"

#include <gtest/gtest.h>

#include <cmath>

#include "spacetime_diagram.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

// The Lorentz transformation worked by hand as a hyperbolic rotation by the rapidity atanh β:
// x′ = x cosh φ − c·t sinh φ, c·t′ = c·t cosh φ − x sinh φ.
DiagramPoint ByHand(DiagramPoint p, double beta) {
    const double phi = std::atanh(beta);
    return {p.x * std::cosh(phi) - p.ct * std::sinh(phi), p.ct * std::cosh(phi) - p.x * std::sinh(phi)};
}

void ExpectSamePoint(DiagramPoint got, DiagramPoint want, double scale) {
    EXPECT_NEAR(got.x, want.x, 1e-9 * scale);
    EXPECT_NEAR(got.ct, want.ct, 1e-9 * scale);
}

TEST(FrameBoost, IsTheLorentzTransformationAndTwoBoostsComposeAtTheRelativisticSum) {
    const DiagramPoint events[] = {{0, 0}, {220, 300}, {-150, 40}, {541, -20}, {5000, 6000}};
    const struct {
        double first;
        double second;
        double sum;  // (β₁ + β₂) / (1 + β₁β₂), worked out
    } cases[] = {{0.6, 0.6, 1.2 / 1.36}, {0.5, -0.5, 0.0}, {0.9, 0.9, 1.8 / 1.81},
                 {-0.3, 0.8, 0.5 / 0.76}, {0.999, -0.2, 0.799 / 0.8002}};
    for (const auto& c : cases) {
        for (const DiagramPoint e : events) {
            SCOPED_TRACE(::testing::Message() << c.first << " then " << c.second << " at ("
                                              << e.x << ", " << e.ct << ")");
            const double scale = 1 + std::abs(e.x) + std::abs(e.ct);
            ExpectSamePoint(Boosted(e, c.first), ByHand(e, c.first), scale * 30);
            ExpectSamePoint(Boosted(Boosted(e, c.first), c.second), ByHand(e, c.sum), scale * 30);
        }
        // The second frame's velocity seen from the first, and back again.
        EXPECT_NEAR(BetaSeenFrom(-c.first, c.second), c.sum, 1e-12);
    }
}

TEST(FrameBoost, KeepsTheIntervalInEveryFrameAndLightOnItsLines) {
    const DiagramPoint a{120, 40};
    const struct {
        DiagramPoint b;
        double interval;  // (c·Δt)² − Δx², by hand
    } pairs[] = {{{150, 140}, 100.0 * 100 - 30 * 30},
                 {{420, 90}, 50.0 * 50 - 300 * 300},
                 {{20, 140}, 0.0},
                 {{520, 440}, 0.0}};
    for (const auto& p : pairs) {
        for (const double beta : {-0.999, -0.7, -0.01, 0.0, 0.3, 0.6, 0.95, 0.999}) {
            const DiagramPoint fa = Boosted(a, beta);
            const DiagramPoint fb = Boosted(p.b, beta);
            const double dct = fb.ct - fa.ct;
            const double dx = fb.x - fa.x;
            EXPECT_NEAR(dct * dct - dx * dx, p.interval, 1e-7 * (dct * dct + dx * dx))
                << "β " << beta << " to (" << p.b.x << ", " << p.b.ct << ")";
        }
    }
}

TEST(FrameBoost, TheControlStaysWithinTheRange) {
    EXPECT_EQ(ClampFrameBeta(1.5), kMostFrameBeta);
    EXPECT_EQ(ClampFrameBeta(-1.0), -kMostFrameBeta);
    EXPECT_EQ(ClampFrameBeta(NAN), 0.0);
    EXPECT_EQ(ClampFrameBeta(INFINITY), kMostFrameBeta);
    EXPECT_EQ(ClampFrameBeta(0.25), 0.25);
    EXPECT_EQ(StepFrameBeta(0.995, 0.01), kMostFrameBeta);
    EXPECT_EQ(StepFrameBeta(-0.95, -0.1), -kMostFrameBeta);
    EXPECT_NEAR(StepFrameBeta(0.6, -0.1), 0.5, 1e-15);
    // Keys land on hundredths, from any stop; the range's ends stay reachable.
    EXPECT_DOUBLE_EQ(KeyStepFrameBeta(0.6123, 0.01), 0.62);
    EXPECT_DOUBLE_EQ(KeyStepFrameBeta(0.6123, -0.1), 0.51);
    EXPECT_EQ(KeyStepFrameBeta(0.01, -0.01), 0.0);
    EXPECT_EQ(KeyStepFrameBeta(0.99, 0.1), kMostFrameBeta);
    EXPECT_EQ(KeyStepFrameBeta(kMostFrameBeta, -0.01), 0.99);
    // A slider near a stop lands on it, exactly.
    EXPECT_EQ(SnappedFrameBeta(0.005, 0.6123), 0.0);
    EXPECT_EQ(SnappedFrameBeta(0.607, 0.6123), 0.6123);
    EXPECT_EQ(SnappedFrameBeta(0.59, 0.6123), 0.59);
}

TEST(FrameBoost, TheGlideMovesSteadilyTowardsItsTargetAndLandsOnIt) {
    FrameGlide glide;
    glide.JumpTo(0.0);
    glide.SetTarget(0.6);
    double previous = glide.Current();
    int refreshes = 0;
    while (glide.Moving() && refreshes < 1000) {
        const double now = glide.Advance(1.0 / 60);
        EXPECT_GT(now, previous);
        EXPECT_LE(now, 0.6);
        previous = now;
        ++refreshes;
    }
    EXPECT_EQ(glide.Current(), 0.6);
    // Smooth: several refreshes, none of them a jump of most of the way; done within a second.
    EXPECT_GT(refreshes, 5);
    EXPECT_LT(refreshes, 60);
    glide.SetTarget(5.0);
    EXPECT_EQ(glide.Target(), kMostFrameBeta);
    glide.JumpTo(-0.2);
    EXPECT_FALSE(glide.Moving());
    EXPECT_EQ(glide.Advance(1.0), -0.2);
}

SpacetimeDiagram Built(double ratio, double frameBeta, bool boosted, DiagramFrame frame) {
    DiagramInput in;
    in.Velocity = ratio * kC;
    in.FrameCount = 700;
    SpacetimeDiagram d;
    if (boosted)
        BuildBoostedDiagram(in, frameBeta, d);
    else
        BuildDiagram(in, frame, d);
    return d;
}

TEST(BoostedDiagram, AtTheStopsDrawsWhatTheParkedAndTheShipFrameDraw) {
    for (const auto& [beta, frame] :
         {std::pair{0.0, DiagramFrame::Parked}, std::pair{0.6, DiagramFrame::Ship}}) {
        const SpacetimeDiagram boosted = Built(0.6, beta, true, frame);
        const SpacetimeDiagram plain = Built(0.6, beta, false, frame);
        ASSERT_EQ(boosted.lines.size(), plain.lines.size());
        for (std::size_t i = 0; i < plain.lines.size(); ++i) {
            ExpectSamePoint(boosted.lines[i].from, plain.lines[i].from, 1e4);
            ExpectSamePoint(boosted.lines[i].to, plain.lines[i].to, 1e4);
        }
        ASSERT_EQ(boosted.ticks.size(), plain.ticks.size());
        for (std::size_t i = 0; i < plain.ticks.size(); ++i)
            ExpectSamePoint(boosted.ticks[i].at, plain.ticks[i].at, 1e4);
        EXPECT_TRUE(boosted.boosted);
        EXPECT_EQ(boosted.DrawnAxes().size(), 6u);
        EXPECT_EQ(plain.DrawnAxes().size(), 4u);
    }
}

TEST(BoostedDiagram, TheParkedAndTheShipAxesTiltAsTheirFramesMove) {
    for (const double beta : {-0.8, 0.3, 0.95}) {
        const SpacetimeDiagram d = Built(0.6, beta, true, DiagramFrame::Parked);
        // Each axis holds the events where that frame's other coordinate is zero: back in its own
        // frame (by hand), a point of the x axis has c·t 0 and one of the c·t axis has x 0.
        const struct {
            std::size_t axis;
            double frameBeta;  // relative to the parked frame
            bool time;
        } rows[] = {{0, beta, false}, {1, beta, true}, {2, 0.6, false},
                    {3, 0.6, true},   {4, 0.0, false}, {5, 0.0, true}};
        for (const auto& r : rows) {
            const DiagramAxis& a = d.axes[r.axis];
            ASSERT_TRUE(a.from.x != a.to.x || a.from.ct != a.to.ct) << "axis " << r.axis;
            EXPECT_EQ(a.time, r.time);
            EXPECT_EQ(a.otherFrame, r.axis >= 2);
            for (const DiagramPoint p : {a.from, a.to}) {
                const DiagramPoint own = ByHand(ByHand(p, -beta), r.frameBeta);
                const double scale = std::hypot(p.x, p.ct);
                EXPECT_NEAR(r.time ? own.x : own.ct, 0.0, 1e-9 * scale)
                    << "β " << beta << " axis " << r.axis;
            }
        }
    }
}

}  // namespace
}  // namespace velox
