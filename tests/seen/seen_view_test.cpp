#include "seen_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene.h"
#include "scene_rig.h"

namespace velox {
namespace {

using Real = long double;
constexpr Real kC = 299792458.0L;

// The textbook solution, in long double: a point at x0 + v T on a row, the eye at (ex, ey) off
// it by depth. The light reaching the eye at t left at e with c (t - e) = |(x0 + v e - ex, depth)|:
// (c^2 - v^2) e^2 - 2 (c^2 t + v (x0 - ex)) e + c^2 t^2 - (x0 - ex)^2 - depth^2 = 0, whose
// smaller root is the one before t.
Real RetardedTime(Real x0, Real v, Real ex, Real depth, Real t) {
    const Real a = kC * kC - v * v;
    const Real b = kC * kC * t + v * (x0 - ex);
    const Real k = kC * kC * t * t - (x0 - ex) * (x0 - ex) - depth * depth;
    return (b - std::sqrt(b * b - a * k)) / a;
}

struct Expected {
    Real x;        // where the point was when the light left, px
    Real reading;  // what its clock read then, s
    Real doppler;
};

// Ship metre xi is at parked x = xi / gamma + v T (the frames share their origin); its clock
// reads gamma (T - v x / c^2).
Expected ShipPoint(Real xi, Real v, Real ex, Real depth, Real t) {
    const Real beta = v / kC;
    const Real gamma = 1 / std::sqrt(1 - beta * beta);
    const Real e = RetardedTime(xi / gamma, v, ex, depth, t);
    const Real x = xi / gamma + v * e;
    const Real cosine = (ex - x) / std::hypot(ex - x, depth);
    return {x, gamma * (e - v * x / (kC * kC)), 1 / (gamma * (1 - beta * cosine))};
}

Real ParkedReading(Real x, Real ex, Real depth, Real t) {
    return RetardedTime(x, 0, ex, depth, t);
}

constexpr double kNs = 1e-9;

// Every frame of a crossing, for eyes at the left parked clock, moved and set below the track,
// and far to one side: each clock's seen reading to 1 ns and its seen place to 1 px.
TEST(SeenView, EachClockIsSeenAsTheRetardedTimeSolutionHasItOverWholeCrossings) {
    testing::SceneRig rig;
    const Scene& scene = rig.scene;
    const Real lowerY = scene.LowerY;
    const Real upperY = scene.UpperY;
    const Real parkedLeft = scene.StationaryX;
    const Real parkedRight = scene.StationaryX + scene.ClockSpacing;
    ASSERT_EQ(DefaultEyePlace(scene), (EyePlace{static_cast<double>(scene.StationaryX), 0.0}));
    const EyePlace eyes[] = {DefaultEyePlace(scene), {40.0, 60.0}, {520.0, 0.0}, {-900.0, 15.0}};
    for (const double beta : {0.01, 0.6, 0.999}) {
        const double v = beta * static_cast<double>(kC);
        for (const EyePlace eye : eyes) {
            const Real eyeY = lowerY + eye.below;
            double worstReading = 0;
            double worstX = 0;
            for (int frame = 0; frame < Scene::kFrameWrap; ++frame) {
                const Real t = (frame + 1) * static_cast<Real>(kNs);
                const SeenPicture seen = SeenAt(scene, eye, frame, v);
                const Expected rear = ShipPoint(50, v, eye.x, eyeY - upperY, t);
                const Expected front = ShipPoint(150, v, eye.x, eyeY - upperY, t);
                const Real rearLeft = ShipPoint(0, v, eye.x, eyeY - upperY, t).x;
                const Real middle = ShipPoint(100, v, eye.x, eyeY - upperY, t).x;
                const Real frontRight = ShipPoint(200, v, eye.x, eyeY - upperY, t).x;
                const Real left = ParkedReading(parkedLeft, eye.x, eyeY - lowerY, t);
                const Real right = ParkedReading(parkedRight, eye.x, eyeY - lowerY, t);
                const auto readingOff = [](double got, Real want) {
                    return static_cast<double>(std::abs(got - want) / kNs);
                };
                const auto xOff = [](double got, Real want) {
                    return static_cast<double>(std::abs(got - want));
                };
                worstReading =
                    std::max({worstReading, readingOff(seen.rear.centre.reading, rear.reading),
                              readingOff(seen.front.centre.reading, front.reading),
                              readingOff(seen.parkedLeft.reading, left),
                              readingOff(seen.parkedRight.reading, right)});
                worstX = std::max(
                    {worstX, xOff(seen.rear.centre.x, rear.x), xOff(seen.front.centre.x, front.x),
                     xOff(seen.rear.left, rearLeft), xOff(seen.rear.right, middle),
                     xOff(seen.front.left, middle), xOff(seen.front.right, frontRight),
                     xOff(seen.parkedLeft.x, parkedLeft), xOff(seen.parkedRight.x, parkedRight)});
                if (frame % 997 == 0) {
                    EXPECT_NEAR(seen.rear.centre.doppler, static_cast<double>(rear.doppler),
                                1e-9 * static_cast<double>(rear.doppler));
                    EXPECT_NEAR(seen.front.centre.doppler, static_cast<double>(front.doppler),
                                1e-9 * static_cast<double>(front.doppler));
                }
            }
            SCOPED_TRACE(::testing::Message()
                         << "beta " << beta << " eye " << eye.x << ", " << eye.below);
            EXPECT_LT(worstReading, 1.0);
            EXPECT_LT(worstX, 1.0);
        }
    }
}

// The faces' edges are seen by light of different ages: a face coming toward the eye looks
// longer than the 100 / gamma px the parked frame measures, one going away shorter.
TEST(SeenView, AnApproachingFaceLooksStretchedAndARecedingOneCompressed) {
    testing::SceneRig rig;
    for (const double beta : {0.01, 0.6, 0.999}) {
        const double v = beta * static_cast<double>(kC);
        const double measured = 100.0 * std::sqrt(1 - beta * beta);
        const int frame = 100;
        const SeenPicture ahead = SeenAt(rig.scene, EyePlace{1e5, 0.0}, frame, v);
        const SeenPicture behind = SeenAt(rig.scene, EyePlace{-1e5, 0.0}, frame, v);
        SCOPED_TRACE(beta);
        // Far along the track: L / (1 - beta) ahead, L / (1 + beta) behind, and the longitudinal
        // Doppler factors.
        const double approaching = std::sqrt((1 + beta) / (1 - beta));
        EXPECT_NEAR(ahead.rear.Width(), measured / (1 - beta), 0.01 * measured / (1 - beta));
        EXPECT_GT(ahead.front.Width(), measured);
        EXPECT_LT(behind.rear.Width(), measured);
        EXPECT_NEAR(behind.front.Width(), measured / (1 + beta), 0.01 * measured);
        EXPECT_NEAR(ahead.rear.centre.doppler, approaching, 1e-3 * approaching);
        EXPECT_NEAR(behind.rear.centre.doppler, 1 / approaching, 1e-3 / approaching);
    }
}

}  // namespace
}  // namespace velox
