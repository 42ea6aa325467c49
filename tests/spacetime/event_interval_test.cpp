#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "event_interval.h"
#include "event_readings.h"
#include "spacetime_diagram.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

struct Event {
    double t;  // s
    double x;  // m
};

EventInterval Between(Event a, Event b, double ratio) {
    const double v = ratio * kC;
    return IntervalOf(CoordinatesOf(a.x, a.t, v, kC), CoordinatesOf(b.x, b.t, v, kC), kC);
}

// t′ = γ (t − v x / c²) by hand, for the order in the ship frame.
double ShipTime(Event e, double ratio) {
    return (e.t - ratio * e.x / kC) / std::sqrt(1 - ratio * ratio);
}

TEST(EventInterval, IsTheClosedFormInBothFramesWithItsKindAndEachFramesOrder) {
    using K = IntervalKind;
    using O = TimeOrder;
    const struct {
        Event a;
        Event b;
        double ratio;
        double interval;  // (c·Δt)² − Δx², by hand
        K kind;
        O parked;
        O ship;
    } cases[] = {
        // 1 µs and 100 m apart: light would need only 0.334 µs.
        {{0, 0}, {1e-6, 100}, 0.6, 299.792458 * 299.792458 - 100 * 100, K::Timelike, O::BLater,
         O::BLater},
        // Later but to the left, far from the origin.
        {{2e-5, 5000}, {2.1e-5, 4900}, 0.999, 299.792458 * 299.792458 - 100 * 100, K::Timelike,
         O::BLater, O::BLater},
        // 0.1 µs and 100 m: light needs 0.334 µs, so no signal links them. Their ship-frame order
        // flips above v = c·(c·Δt)/Δx = 0.2998c.
        {{0, 0}, {1e-7, 100}, 0.25, 29.9792458 * 29.9792458 - 100 * 100, K::Spacelike,
         O::BLater, O::BLater},
        {{0, 0}, {1e-7, 100}, 0.6, 29.9792458 * 29.9792458 - 100 * 100, K::Spacelike, O::BLater,
         O::BEarlier},
        {{3e-6, 400}, {3.1e-6, 300}, 0.6, 29.9792458 * 29.9792458 - 100 * 100, K::Spacelike,
         O::BLater, O::BLater},  // to the left: the ship's motion only spreads them further
        // At the same parked time: together there, the front one first in the ship frame.
        {{1e-6, 0}, {1e-6, 200}, 0.6, -200.0 * 200.0, K::Spacelike, O::Together, O::BEarlier},
        // Light going right and going left, both frames.
        {{1e-7, 10}, {1e-7 + 300 / kC, 310}, 0.6, 0, K::Lightlike, O::BLater, O::BLater},
        {{4e-7, 220}, {4e-7 + 100 / kC, 320}, 0.999, 0, K::Lightlike, O::BLater, O::BLater},
        {{2e-5, 5000}, {2e-5 + 4321.5 / kC, 678.5}, 0.3, 0, K::Lightlike, O::BLater, O::BLater},
        {{1e-6, 40}, {1e-6 - 1234 / kC, 1274}, 0.6, 0, K::Lightlike, O::BEarlier, O::BEarlier},
        // One event twice.
        {{1e-6, 40}, {1e-6, 40}, 0.6, 0, K::Lightlike, O::Together, O::Together},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.a.t << " s, " << c.a.x << " m) to ("
                                          << c.b.t << " s, " << c.b.x << " m) at " << c.ratio
                                          << "c");
        const EventInterval got = Between(c.a, c.b, c.ratio);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.parkedOrder, c.parked);
        EXPECT_EQ(got.shipOrder, c.ship);
        EXPECT_EQ(got.OrderDiffers(), c.parked != c.ship);
        // The hand-computed ship times agree on the order.
        const double dtShip = ShipTime(c.b, c.ratio) - ShipTime(c.a, c.ratio);
        if (c.ship != O::Together) {
            EXPECT_EQ(dtShip > 0, c.ship == O::BLater);
        }
        if (c.kind == K::Lightlike) {
            // Exactly zero, and no negative zero, in both frames.
            EXPECT_EQ(got.interval, 0.0);
            EXPECT_EQ(got.intervalPrime, 0.0);
            EXPECT_FALSE(std::signbit(got.interval));
            EXPECT_FALSE(std::signbit(got.intervalPrime));
        } else {
            EXPECT_NEAR(got.interval, c.interval, 1e-9 * std::abs(c.interval));
            EXPECT_NEAR(got.intervalPrime, c.interval, 1e-6 * std::abs(c.interval));
        }
    }
}

// The order flips exactly where the ship frame's time axis tilts past the line joining them:
// at v = c·(c·Δt)/Δx, where the two are simultaneous on the ship.
TEST(EventInterval, ASpacelikePairsShipOrderFlipsAtTheSpeedThatMakesItSimultaneous) {
    const Event a{1e-6, 100};
    const Event b{1e-6 + 1.5e-7, 400};  // c·Δt = 44.97 m, Δx = 300 m
    const double flip = kC * 1.5e-7 / 300;
    EXPECT_EQ(Between(a, b, flip - 1e-4).shipOrder, TimeOrder::BLater);
    EXPECT_EQ(Between(a, b, flip).shipOrder, TimeOrder::Together);
    EXPECT_TRUE(Between(a, b, flip).OrderDiffers());
    EXPECT_EQ(Between(a, b, flip + 1e-4).shipOrder, TimeOrder::BEarlier);
    EXPECT_FALSE(Between(a, b, flip - 1e-4).OrderDiffers());
    for (const double ratio : {0.01, flip, 0.6, 0.999})
        EXPECT_EQ(Between(a, b, ratio).kind, IntervalKind::Spacelike) << ratio;
}

// Each pulse's leaving and arriving, as the crossing computes them: the pair is lightlike and
// its interval exactly 0 in both frames, at every speed, where the coordinates alone give a
// small number of either sign.
TEST(EventInterval, EveryPulseOfACrossingIsLightlikeWithAnIntervalOfExactlyZero) {
    int pairs = 0;
    int roundedAway = 0;
    for (const double ratio : {0.01, 0.3, 0.6, 0.95, 0.999}) {
        DiagramInput in;
        in.Velocity = ratio * kC;
        in.FrameCount = 30000;
        SpacetimeDiagram d;
        BuildDiagram(in, DiagramFrame::Parked, d);
        // Pulses leave every 200 ns and may overlap in flight: each arrival's own pulse left
        // (R − L)/c before it (the first pulse leaves at 0, before the crossing's events).
        std::vector<const NotableEvent*> left;
        for (const NotableEvent& e : d.events) {
            if (e.kind == NotableEvent::Kind::LightLeaves) left.push_back(&e);
            if (e.kind != NotableEvent::Kind::LightArrives) continue;
            const NotableEvent* leaves = nullptr;
            for (const NotableEvent* l : left)
                if (std::abs(kC * (e.t - l->t) - (e.x - l->x)) < 1.0) leaves = l;
            if (leaves == nullptr) continue;
            const EventCoordinates a = CoordinatesOf(leaves->x, leaves->t, d.velocity, kC);
            const EventCoordinates b = CoordinatesOf(e.x, e.t, d.velocity, kC);
            const EventInterval got = IntervalOf(a, b, kC);
            EXPECT_EQ(got.kind, IntervalKind::Lightlike) << ratio << "c, t = " << e.t;
            EXPECT_EQ(got.interval, 0.0);
            EXPECT_EQ(got.intervalPrime, 0.0);
            EXPECT_FALSE(std::signbit(got.interval) || std::signbit(got.intervalPrime));
            const EventSeparation raw = SeparationOf(a, b, kC);
            roundedAway += raw.interval != 0.0 || raw.intervalPrime != 0.0;
            ++pairs;
            // The copied readings say 0 as well.
            std::istringstream copied(EventReadingsText(&a, &b, kC));
            std::string line, last;
            while (std::getline(copied, line)) last = line;
            EXPECT_EQ(last, "interval\t0\tm\u00b2");
        }
    }
    EXPECT_GT(pairs, 10);
    // The fault this guards against: unrounded, some pairs come out nonzero.
    EXPECT_GT(roundedAway, 0);
}

}  // namespace
}  // namespace velox
