#include "ship_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scene_rig.h"
#include "ship_frame_picture.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;
constexpr double kTurn = 200e-9;  // s per turn of a hand

// An event: where (m) and when (s).
struct Event {
    double x = 0.0;
    double t = 0.0;
};

// The boost from the parked frame to the ship's, worked with the rapidity of the ship's motion:
// x' = x cosh(phi) - c t sinh(phi), c t' = c t cosh(phi) - x sinh(phi). The two frames share
// the origin.
Event ToShip(Event parked, double beta) {
    const double phi = std::atanh(beta);
    return {parked.x * std::cosh(phi) - kC * parked.t * std::sinh(phi),
            parked.t * std::cosh(phi) - parked.x * std::sinh(phi) / kC};
}

// The event on the world line of parked point x that the ship finds at its time shipT: the
// parked time T with t'(x, T) = shipT.
Event ParkedPointAt(double x, double shipT, double beta) {
    const double phi = std::atanh(beta);
    return {x, (shipT + x * std::sinh(phi) / kC) / std::cosh(phi)};
}

// x lies in the pixel column, with room for rounding at its edges.
void ExpectInColumn(int column, double x) {
    EXPECT_GE(x, column - 1e-6);
    EXPECT_LT(x, column + 1 + 1e-6);
}

struct Crossing {
    double beta;
    int lastFrame;  // the parked view's crossing ends here, or the frame counter wraps
    int stride;
};
// 0.01c never gets across before the frame counter wraps at 32759.
constexpr Crossing kCrossings[] = {{0.01, 32759, 131}, {0.6, 3063, 13}, {0.999, 1966, 7}};

class ShipFrameCrossingTest : public ::testing::TestWithParam<Crossing> {
  protected:
    void SetUp() override {
        rig.scene.SetSpeed(GetParam().beta * kC);
        layout = ShipFrameLayoutOf(rig.scene);
        picture.LayOut(layout);
    }
    double Velocity() const { return rig.scene.Velocity; }

    testing::SceneRig rig;
    ShipFrameLayout layout;
    PixelCanvas canvas{541, 279};
    ShipFramePicture picture{canvas};
};

// Every frame of a crossing: the ship's clocks stand still at full width and read ship time;
// each parked clock is where the boost puts the parked point at that ship time, contracted,
// its hand at the angle of its own reading there.
TEST_P(ShipFrameCrossingTest, EveryClockIsWhereTheBoostPutsItAndShowsItsReading) {
    const double beta = GetParam().beta;
    const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
    const ShipFrameCrossing crossing = picture.Crossing(Velocity(), kC);
    const double a = layout.shipLeftX;
    for (int frame = 0; frame <= GetParam().lastFrame; frame += GetParam().stride) {
        SCOPED_TRACE(::testing::Message() << "beta " << beta << " frame " << frame);
        picture.Draw(frame, Velocity(), kC);
        const ShipFrameDrawn& drawn = picture.Drawn();
        const double shipT = crossing.ShipTimeOfFrame(frame);
        ASSERT_DOUBLE_EQ(drawn.shipTime, shipT);

        const auto expectHand = [](const DrawnClock& clock, int y, int halfHeight, double t) {
            const double angle = 2 * M_PI * t / kTurn;
            const int half = (clock.face.Right - clock.face.Left) / 2;
            EXPECT_NEAR(clock.tip.x, clock.centerX + std::sin(angle) * (half - 2), 1.0);
            EXPECT_NEAR(clock.tip.y, y - std::cos(angle) * (halfHeight - 2), 1.0);
        };
        int shipLeft = layout.shipLeftX;
        for (const DrawnClock* clock : {&drawn.shipRear, &drawn.shipFront}) {
            EXPECT_EQ(clock->reading, shipT);
            EXPECT_EQ(clock->face, (TRect{shipLeft, layout.upperY - 50, shipLeft + 100,
                                          layout.upperY + 50}));
            expectHand(*clock, layout.upperY, layout.shipHalf, shipT);
            shipLeft += 100;
        }

        const double r = layout.parkedRadius;
        const auto expectParked = [&](const DrawnClock& clock, double x) {
            const Event centre = ParkedPointAt(x, shipT, beta);
            EXPECT_NEAR(clock.reading, centre.t, 1e-12 * std::abs(centre.t) + 1e-18);
            ExpectInColumn(clock.centerX, a + ToShip(centre, beta).x);
            const double left = a + ToShip(ParkedPointAt(x - r, shipT, beta), beta).x;
            const double right = a + ToShip(ParkedPointAt(x + r, shipT, beta), beta).x;
            EXPECT_NEAR(right - left, 2 * r / gamma, 1e-6);
            const int width = clock.face.Right - clock.face.Left;
            EXPECT_LE(width, right - left + 1);
            EXPECT_GE(width, right - left - 3);
            expectHand(clock, layout.lowerY, layout.parkedRadius, clock.reading);
        };
        expectParked(drawn.parkedLeft, layout.parkedLeftX);
        expectParked(drawn.parkedRight, layout.parkedRightX);
        // The leading clock lags by v L / c^2.
        EXPECT_NEAR(drawn.parkedRight.reading - drawn.parkedLeft.reading,
                    beta * (layout.parkedRightX - layout.parkedLeftX) / kC, 1e-15);
    }
}

// The parked clocks cross as the ship crosses in the parked view, mirrored: in every frame the
// right parked clock stands as far from the right edge as the parked view's rear clock stands
// from the left one, coming in at the right edge and gone past the left one in the frame where
// that ship is gone past the right.
TEST_P(ShipFrameCrossingTest, TheParkedClocksCrossTheSceneAsTheShipCrossesTheParkedView) {
    int frame = 0;
    int latest = 0;
    do {
        rig.Steps(1);
        frame = rig.scene.Shown.Frame;
        latest = std::max(latest, frame);
        if (frame % GetParam().stride != 0 && rig.scene.FrameCount != 0) continue;
        picture.Draw(frame, Velocity(), kC);
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        EXPECT_NEAR(picture.Drawn().parkedRight.centerX + rig.scene.MovingLeft.CenterX,
                    layout.width, 2);
    } while (rig.scene.FrameCount != 0);
    EXPECT_GE(latest, GetParam().lastFrame);
    if (GetParam().beta > 0.1) {
        EXPECT_LT(picture.Drawn().parkedRight.centerX, 0);
    }
}

// At the moment each pair passes, the two clocks side by side read the same in both views; and
// between the passings each frame finds the other's clock slow by the same gamma.
TEST_P(ShipFrameCrossingTest, EachFrameFindsTheOthersClocksSlowByTheSameGamma) {
    const double beta = GetParam().beta;
    const double v = Velocity();
    const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
    const ShipFrameCrossing crossing = picture.Crossing(v, kC);
    const double a = layout.shipLeftX;

    // The parked view: the ship's rear clock (ship metre 50) passes the left parked clock, then
    // the right one; the parked view's own transformation gives its reading there.
    const auto parkedViewPassing = [&](double parkedX) {
        ShipEvent in;
        in.ShipX = 50;
        in.T = (parkedX - 50 / gamma) / v;
        return rig.scene.LorentzTransform(in, v);
    };
    const ShipEvent rearAtLeft = parkedViewPassing(layout.parkedLeftX);
    const ShipEvent rearAtRight = parkedViewPassing(layout.parkedRightX);
    const double parkedElapsed = rearAtRight.T - rearAtLeft.T;
    const double shipElapsed = rearAtRight.ShipT - rearAtLeft.ShipT;
    EXPECT_NEAR(parkedElapsed / shipElapsed, gamma, 1e-9 * gamma);

    // The ship's view: the left parked clock passes the ship's front clock, then its rear one.
    // The ship time of a passing is found by bisection on where the parked clock is.
    const auto shipTimeAt = [&](double parkedX, double x) {
        double early = -1.0;
        double late = 1.0;
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (early + late);
            (crossing.ParkedPointX(parkedX, mid) > x ? early : late) = mid;
        }
        return 0.5 * (early + late);
    };
    const double leftAtFront = shipTimeAt(layout.parkedLeftX, a + 150);
    const double leftAtRear = shipTimeAt(layout.parkedLeftX, a + 50);
    const double shipSpan = leftAtRear - leftAtFront;
    const double parkedSpan = crossing.ParkedReading(layout.parkedLeftX, leftAtRear) -
                              crossing.ParkedReading(layout.parkedLeftX, leftAtFront);
    EXPECT_NEAR(shipSpan / parkedSpan, gamma, 1e-9 * gamma);

    // Where the ship's rear clock meets a parked clock both views show the same two readings.
    for (const auto& [parkedX, parkedView] :
         {std::pair{double(layout.parkedLeftX), rearAtLeft},
          std::pair{double(layout.parkedRightX), rearAtRight}}) {
        const double meeting = shipTimeAt(parkedX, a + 50);
        EXPECT_NEAR(meeting, parkedView.ShipT, 1e-15 + 1e-12 * std::abs(meeting));
        EXPECT_NEAR(crossing.ParkedReading(parkedX, meeting), parkedView.T,
                    1e-15 + 1e-12 * parkedView.T);
    }
}

// The flashes of the left parked clock are light: in the ship's frame they leave the clock where
// the boost puts the flash and run at c, spaced by the Doppler factor.
TEST_P(ShipFrameCrossingTest, ThePulsesRunAtLightSpeedFromWhereTheFlashWas) {
    const double beta = GetParam().beta;
    const ShipFrameCrossing crossing = picture.Crossing(Velocity(), kC);
    const double a = layout.shipLeftX;
    const double doppler = std::sqrt((1 + beta) / (1 - beta));
    for (const int frame : {0, 700, 1800}) {
        const double shipT = crossing.ShipTimeOfFrame(frame);
        const int latest = LatestPulse(crossing, shipT);
        // The latest flash has happened, the next one has not.
        const Event flash = ToShip({double(layout.parkedLeftX), latest * kTurn}, beta);
        const Event next = ToShip({double(layout.parkedLeftX), (latest + 1) * kTurn}, beta);
        EXPECT_LE(flash.t, shipT);
        EXPECT_GT(next.t, shipT);
        for (const int direction : {1, -1}) {
            SCOPED_TRACE(::testing::Message() << "beta " << beta << " frame " << frame << " dir "
                                            << direction);
            const double expected = a + flash.x + direction * kC * (shipT - flash.t);
            EXPECT_NEAR(PulseX(crossing, latest, direction, shipT), expected, 1e-6);
            const double spacing = PulseX(crossing, latest - 1, direction, shipT) -
                                   PulseX(crossing, latest, direction, shipT);
            const double restSpacing = kC * kTurn;
            EXPECT_NEAR(direction * spacing,
                        restSpacing * (direction > 0 ? doppler : 1 / doppler), 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ShipFrameCrossingTest, ::testing::ValuesIn(kCrossings),
                         [](const ::testing::TestParamInfo<Crossing>& param) {
                             return "beta" + std::to_string(int(param.param.beta * 1000));
                         });

}  // namespace
}  // namespace velox
