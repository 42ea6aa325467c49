#include "light_delay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velox {
namespace {

constexpr double kC = 299792458.0;

struct Motion {
    double beta;
    double depth;
};

constexpr Motion kMotions[] = {{0.01, 0.0}, {0.6, 0.0},   {0.999, 0.0},   {0.01, 120.0},
                               {0.6, 120.0}, {0.999, 0.5}, {-0.6, 120.0}, {-0.999, 0.0}};
constexpr double kOffsets[] = {-5000.0, -37.5, 0.0, 12.0, 800.0};

// The light that arrives at time t left at e: it travelled c (t - e), exactly the distance
// from where the point was then to the eye, and never arrives before it leaves.
TEST(LightDelay, TheLightTravelsTheDistanceFromWhereThePointWasWhenItLeft) {
    for (const Motion m : kMotions) {
        for (const double offset : kOffsets) {
            const Eye eye{270.0, m.depth};
            const double t = 1.5e-6;
            const TrackMotion motion{eye.x + offset - m.beta * kC * t, m.beta * kC};
            const double e = EmissionTime(motion, eye, t, kC);
            const double travelled = kC * (t - e);
            const double distance = std::hypot(motion.At(e) - eye.x, eye.depth);
            SCOPED_TRACE(testing::Message() << "beta " << m.beta << " depth " << m.depth
                                            << " offset " << offset);
            EXPECT_LE(e, t);
            EXPECT_NEAR(travelled, distance, 1e-9 * (1.0 + distance));
        }
    }
}

// On the track the light's way is one-sided: from a point approaching at v the light chases
// nothing and was emitted |D| / (c - v) earlier, from a receding one D / (c + v) earlier.
TEST(LightDelay, OnTheTrackAnApproachingPointIsSeenFartherAndARecedingOneNearer) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        const double v = beta * kC;
        const Eye eye{0.0, 0.0};
        const double t = 2e-6;
        const double distanceNow = 300.0;
        const TrackMotion approaching{-distanceNow - v * t, v};
        const TrackMotion receding{distanceNow - v * t, v};
        SCOPED_TRACE(beta);
        EXPECT_NEAR(t - EmissionTime(approaching, eye, t, kC), distanceNow / (kC - v),
                    1e-12 * distanceNow / (kC - v));
        EXPECT_NEAR(t - EmissionTime(receding, eye, t, kC), distanceNow / (kC + v),
                    1e-12 * distanceNow / (kC + v));
        // Where it is seen: an approaching point farther away than it is now, by v / (c - v)
        // of the distance; the eye sees it come on at v / (1 - beta), faster than light.
        const double seenApproaching = approaching.At(EmissionTime(approaching, eye, t, kC));
        EXPECT_NEAR(seenApproaching, -distanceNow * kC / (kC - v), 1e-9 * distanceNow / (1 - beta));
    }
}

// How fast a seen dial runs against the eye's own time is the Doppler factor: light delay and
// time dilation together, whatever the angle. Both sides come by different roads: the rate
// from the emission times and the Lorentz transformation, the factor from the Doppler formula.
TEST(LightDelay, ASeenShipDialRunsAtItsDopplerFactor) {
    for (const Motion m : kMotions) {
        for (const double t : {0.2e-6, 1.0e-6, 1.7e-6}) {
            const double v = m.beta * kC;
            const Eye eye{270.0, m.depth};
            const double shipX = 150.0;
            const double h = 1e-10;
            const SeenClock before = SeenShipClock(shipX, v, eye, t - h, kC);
            const SeenClock now = SeenShipClock(shipX, v, eye, t, kC);
            const SeenClock after = SeenShipClock(shipX, v, eye, t + h, kC);
            const double rate = (after.reading - before.reading) / (2 * h);
            SCOPED_TRACE(testing::Message() << "beta " << m.beta << " depth " << m.depth
                                            << " t " << t);
            EXPECT_NEAR(rate, now.doppler, 1e-5 * now.doppler);
        }
    }
}

TEST(LightDelay, OnTheTrackTheFactorIsTheLongitudinalDoppler) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        const double v = beta * kC;
        const Eye eye{100.0, 0.0};
        EXPECT_NEAR(DopplerFactor(v, 40.0, eye, kC), std::sqrt((1 + beta) / (1 - beta)),
                    1e-12 * std::sqrt((1 + beta) / (1 - beta)));
        EXPECT_NEAR(DopplerFactor(v, 160.0, eye, kC), std::sqrt((1 - beta) / (1 + beta)),
                    1e-12);
    }
}

// Seen at the moment it passed straight over the eye, a moving clock shows time dilation alone:
// its dial runs at 1/gamma, and it is seen where it was, above the eye.
TEST(LightDelay, AClockSeenAsItPassedOverheadRunsAtOneOverGamma) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        const double v = beta * kC;
        const Eye eye{300.0, 80.0};
        const double shipX = 50.0;
        const double s = std::sqrt(1 - beta * beta);
        const double overhead = (eye.x - s * shipX) / v;  // when x(e) = eye.x
        const SeenClock seen = SeenShipClock(shipX, v, eye, overhead + eye.depth / kC, kC);
        SCOPED_TRACE(beta);
        EXPECT_NEAR(seen.emitted, overhead, 1e-15 + 1e-12 * overhead);
        EXPECT_NEAR(seen.x, eye.x, 1e-6);
        EXPECT_NEAR(seen.doppler, s, 1e-9);
        // Its reading then, by the ship's synchronisation: t' = gamma (t - v x / c^2).
        EXPECT_NEAR(seen.reading, (overhead - v * eye.x / (kC * kC)) / s,
                    1e-12 * std::abs(overhead) / s + 1e-18);
    }
}

TEST(LightDelay, AParkedClockIsSeenWhereItIsReadingTheTimeTheLightLeft) {
    const Eye eye{0.0, 30.0};
    const double t = 5e-7;
    const SeenClock seen = SeenParkedClock(40.0, eye, t, kC);
    EXPECT_EQ(seen.x, 40.0);
    EXPECT_NEAR(seen.reading, t - 50.0 / kC, 1e-20);
    EXPECT_EQ(seen.doppler, 1.0);
    // The eye's own clock: no delay at all.
    EXPECT_EQ(SeenParkedClock(0.0, Eye{0.0, 0.0}, t, kC).reading, t);
}

}  // namespace
}  // namespace velox
