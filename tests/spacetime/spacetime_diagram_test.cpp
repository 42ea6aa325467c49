/*
 * Checks the space-time diagram of a ship crossing against special relativity, in the parked frame
 * and in the ship's own. The helpers turn a speed, given as a fraction of c, and a frame number
 * into input for BuildDiagram, then pick lines or ticks out of the result by their DiagramPart.
 * The first tests compare geometry with closed formulas: the interval, light at 45 degrees, slopes
 * of worldlines and spacing of ticks. The later ones check where the diagram starts and ends, and
 * that BuildDiagram, called again on a diagram it filled before, gives what it gives on an empty
 * one.
 */
#include "spacetime_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lorentz.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

// The other fields keep the defaults of DiagramInput; the tests that read SceneWidth, StationaryX
// or FirstFrame from the input rely on them.
DiagramInput AtSpeed(double ratio, int frame) {
    DiagramInput in;
    in.Velocity = ratio * kC;
    in.FrameCount = frame;
    return in;
}

// Starts from an empty diagram on each call, so nothing from an earlier frame can enter. That
// makes it the reference for the tests of a kept diagram.
SpacetimeDiagram Build(double ratio, int frame, DiagramFrame which) {
    SpacetimeDiagram d;
    BuildDiagram(AtSpeed(ratio, frame), which, d);
    return d;
}

// Gives the first line of that part, as a reference into d: the caller must keep the diagram in a
// variable of its own, not pass a temporary. A missing part is recorded as a failure and the first
// line stands in for it, so d needs at least one line.
const DiagramLine& LineOf(const SpacetimeDiagram& d, DiagramPart part) {
    for (const DiagramLine& line : d.lines)
        if (line.part == part) return line;
    ADD_FAILURE() << "no line " << DiagramPartClass(part);
    return d.lines.front();
}

// Copies the values in the order the diagram holds them. The spacing test subtracts neighbours, so
// it also requires a clock's ticks to be stored from early to late.
std::vector<double> TickCts(const SpacetimeDiagram& d, DiagramPart clock) {
    std::vector<double> cts;
    for (const DiagramTick& t : d.ticks)
        if (t.clock == clock) cts.push_back(t.at.ct);
    return cts;
}

// 1.25 at 0.6 c, about 3.2 at 0.95 c. The ratio must stay below 1.
double Gamma(double ratio) { return 1 / std::sqrt(1 - ratio * ratio); }

TEST(SpacetimeDiagram, IntervalOfAnEventIsTheSameInBothFrames) {
    struct Event {
        double x;
        double t;
    };
    for (const double ratio : {0.01, 0.6, 0.999}) {
        // The events give intervals of both signs: at x = 0, 3e-7 s the time part is larger, at
        // 541 m, 1e-9 s the space part.
        for (const Event e : {Event{220, 1e-6}, Event{0, 3e-7}, Event{541, 1e-9},
                              Event{-100, 2e-5}, Event{5000, 1e-6}}) {
            const DiagramPoint p = MapEvent(e.x, e.t, ratio * kC, kC, DiagramFrame::Parked);
            const DiagramPoint s = MapEvent(e.x, e.t, ratio * kC, kC, DiagramFrame::Ship);
            const double parked = p.ct * p.ct - p.x * p.x;
            const double ship = s.ct * s.ct - s.x * s.x;
            // The interval is a difference of squares and can be far smaller than either, so the
            // tolerance scales with their sum. For x = 0, t = 3e-7 s at 0.6 c: c·t is 89.9 m
            // parked; in the ship frame c·t is 112.4 m and x is -67.5 m, and both give about 8089
            // square metres.
            EXPECT_NEAR(ship, parked, 1e-9 * (p.ct * p.ct + p.x * p.x))
                << "v/c " << ratio << " event " << e.x << " m, " << e.t << " s";
        }
    }
}

TEST(SpacetimeDiagram, LightRunsAtFortyFiveDegreesInBothFrames) {
    for (const DiagramFrame frame : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        const SpacetimeDiagram d = Build(0.9, 3000, frame);
        int pulses = 0;
        for (const DiagramLine& line : d.lines) {
            if (line.part != DiagramPart::Light) continue;
            ++pulses;
            const double dx = line.to.x - line.from.x;
            const double dct = line.to.ct - line.from.ct;
            // Light lines must run from the earlier end to the later one. This also rejects a line
            // of no length, for which the next check would compare 0 with 0.
            EXPECT_GT(dct, 0);
            EXPECT_NEAR(std::abs(dx), dct, 1e-6 * dct);
        }
        // Without a minimum count, a diagram with no light in it would pass the loop unchecked.
        EXPECT_GT(pulses, 10);
    }
}

// dx / d(ct) of each worldline: the ship's clocks move at v in the parked frame and stand in
// their own; the parked clocks the other way round.
TEST(SpacetimeDiagram, WorldlinesLeanBySpeedOfTheirClockInTheFrame) {
    const struct {
        DiagramFrame frame;
        DiagramPart part;
        double slopePerRatio;  // the slope divided by v / c
    } rows[] = {
        {DiagramFrame::Parked, DiagramPart::RearClock, 1},
        {DiagramFrame::Parked, DiagramPart::FrontClock, 1},
        {DiagramFrame::Parked, DiagramPart::ParkedLeft, 0},
        {DiagramFrame::Parked, DiagramPart::ParkedRight, 0},
        {DiagramFrame::Ship, DiagramPart::RearClock, 0},
        {DiagramFrame::Ship, DiagramPart::FrontClock, 0},
        {DiagramFrame::Ship, DiagramPart::ParkedLeft, -1},
        {DiagramFrame::Ship, DiagramPart::ParkedRight, -1},
    };
    for (const double ratio : {0.01, 0.6, 0.999}) {
        for (const auto& row : rows) {
            const SpacetimeDiagram d = Build(ratio, 2000, row.frame);
            const DiagramLine& line = LineOf(d, row.part);
            // Taken as x over c·t, not the other way up, because a clock at rest has a vertical
            // worldline: its slope is then 0 rather than a division by zero.
            const double slope = (line.to.x - line.from.x) / (line.to.ct - line.from.ct);
            EXPECT_NEAR(slope, row.slopePerRatio * ratio, 1e-9)
                << DiagramPartClass(row.part) << " at " << ratio << "c, ship frame "
                << (row.frame == DiagramFrame::Ship);
        }
    }
}

// Each clock ticks every 50 ns of its own time: in a frame where it moves, its ticks stand
// gamma times farther apart in c·t.
TEST(SpacetimeDiagram, TicksStandGammaTimesFartherApartOnAMovingClock) {
    const struct {
        DiagramFrame frame;
        DiagramPart clock;
        bool moving;
    } rows[] = {
        {DiagramFrame::Parked, DiagramPart::RearClock, true},
        {DiagramFrame::Parked, DiagramPart::FrontClock, true},
        {DiagramFrame::Parked, DiagramPart::ParkedLeft, false},
        {DiagramFrame::Ship, DiagramPart::RearClock, false},
        {DiagramFrame::Ship, DiagramPart::ParkedRight, true},
    };
    for (const double ratio : {0.6, 0.95}) {
        for (const auto& row : rows) {
            // The diagram is a temporary here, which is fine because TickCts returns copies.
            const std::vector<double> cts = TickCts(Build(ratio, 4000, row.frame), row.clock);
            // Three ticks give at least two gaps to compare; with fewer, the loop below could
            // prove little or nothing.
            ASSERT_GE(cts.size(), 3u);
            // 50 ns of light travel is 14.99 m. A moving clock at 0.6 c has its ticks 1.25 times
            // as far apart, 18.74 m.
            const double expected = (row.moving ? Gamma(ratio) : 1.0) * 50e-9 * kC;
            for (std::size_t i = 1; i < cts.size(); ++i)
                EXPECT_NEAR(cts[i] - cts[i - 1], expected, 1e-6)
                    << DiagramPartClass(row.clock) << " at " << ratio << "c, tick " << i;
        }
    }
}

TEST(SpacetimeDiagram, ShipSimultaneityMeetsTheFrontClockAtTheScenesReading) {
    for (const double ratio : {0.01, 0.6, 0.999}) {
        const double v = ratio * kC;
        const int frame = 2500;
        // Frame n shows the instant n + 1 ns, so frame 2500 stands at 2501 ns.
        const double now = (frame + 1) * 1e-9;
        const SpacetimeDiagram inParked = Build(ratio, frame, DiagramFrame::Parked);
        const DiagramLine& parked = LineOf(inParked, DiagramPart::NowShip);
        // Events with one ship time lie on a line that rises by v/c in c·t per metre of parked x.
        EXPECT_NEAR((parked.to.ct - parked.from.ct) / (parked.to.x - parked.from.x), ratio, 1e-9);

        // Two independent transforms check the ends of the line: the rear clock at the parked time
        // of the frame, and the front clock at the parked time where the line ends. Equal ShipT
        // means the two events are simultaneous aboard.
        const ShipEvent rear = LorentzTransform({0, now, kRearClockShipX, 0}, v, kC);
        const ShipEvent meet = LorentzTransform({0, parked.to.ct / kC, kFrontClockShipX, 0}, v, kC);
        EXPECT_NEAR(parked.from.x, rear.X, 1e-9);
        EXPECT_NEAR(parked.to.x, meet.X, 1e-6);
        EXPECT_NEAR(meet.ShipT, rear.ShipT, 1e-15) << ratio << "c";

        const SpacetimeDiagram ship = Build(ratio, frame, DiagramFrame::Ship);
        const DiagramLine& own = LineOf(ship, DiagramPart::NowShip);
        // In the ship's own frame the same line is level and spans the full, uncontracted distance
        // between the clocks.
        EXPECT_NEAR(own.to.ct, own.from.ct, 1e-6);
        EXPECT_NEAR(own.to.x - own.from.x, kFrontClockShipX - kRearClockShipX, 1e-6);
        // The front clock lags by (ship metres between the clocks) * v / c^2.
        EXPECT_NEAR(ship.lag, 100 * v / (kC * kC), 1e-15);
        const DiagramLine& tilted = LineOf(ship, DiagramPart::NowParked);
        // Seen from the ship, the parked clocks' line of simultaneity tilts by the same amount the
        // other way.
        EXPECT_NEAR((tilted.to.ct - tilted.from.ct) / (tilted.to.x - tilted.from.x), -ratio, 1e-9);
    }
}

// From frame 0 to the frame on screen, light followed to the scene's edges, one pulse each way
// per turn of the hand.
TEST(SpacetimeDiagram, ClipsToTheCrossingSoFar) {
    const DiagramInput in = AtSpeed(0.6, 1000);
    SpacetimeDiagram d;
    BuildDiagram(in, DiagramFrame::Parked, d);
    const double ct0 = 1e-9 * kC;
    const double ctNow = 1001e-9 * kC;
    int light = 0;
    for (const DiagramLine& line : d.lines) {
        // The ship's line of simultaneity rises towards the front clock, so its far end lies later
        // than the frame's parked time and would break the limit below.
        if (line.part == DiagramPart::NowShip || line.part == DiagramPart::Axis) continue;
        for (const DiagramPoint p : {line.from, line.to}) {
            EXPECT_GE(p.ct, ct0 - 1e-9) << DiagramPartClass(line.part);
            EXPECT_LE(p.ct, ctNow + 1e-9) << DiagramPartClass(line.part);
            if (line.part == DiagramPart::Light) {
                EXPECT_GE(p.x, -1e-9);
                EXPECT_LE(p.x, in.SceneWidth + 1e-9);
            }
        }
        light += line.part == DiagramPart::Light;
    }
    EXPECT_EQ(light, 2 * 6);  // sent at 0, 200, ..., 1000 ns
    for (const DiagramTick& t : d.ticks) EXPECT_LE(t.at.ct, ctNow + 1e-9);
    // That far end is the latest point the diagram has to show, so it sets the upper bound, above
    // ctNow.
    EXPECT_NEAR(d.bounds.maxCt, LineOf(d, DiagramPart::NowShip).to.ct, 1e-9);
}

TEST(SpacetimeDiagram, InputOutsideTheScenesRangeStaysBounded) {
    DiagramInput in;
    // NaN fails every ordered comparison, so a plain range check by < or > can let it through; the
    // other values lie above c, below zero and at rest.
    for (const double velocity : {std::nan(""), 2 * kC, -kC, 0.0}) {
        in.Velocity = velocity;
        for (const int frame : {-5, 0, 1 << 30}) {
            in.FrameCount = frame;
            SpacetimeDiagram d;
            BuildDiagram(in, DiagramFrame::Ship, d);
            // Four clocks at 700 ticks each, which at 50 ns a tick is 35000 ns. Frame 1 << 30
            // taken literally would ask for over 21 million ticks from a resting clock.
            EXPECT_LT(d.ticks.size(), 4 * 700u);
            EXPECT_TRUE(std::isfinite(d.bounds.minX) && std::isfinite(d.bounds.maxCt))
                << velocity << " m/s, frame " << frame;
        }
    }
}


// The crossing's first frame is frame 1 (the step from counter 0 draws it): the clocks'
// worldlines and the ship start at its event, 2 ns, not a frame earlier.
TEST(SpacetimeDiagram, StartsAtTheCrossingsFirstFrame) {
    for (const DiagramFrame frame : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        DiagramInput in = AtSpeed(0.6, 500);
        // The expected 2 ns below follows from this default: frame 1 stands at 1 + 1 ns.
        ASSERT_EQ(in.FirstFrame, 1);
        SpacetimeDiagram d;
        BuildDiagram(in, frame, d);
        for (const DiagramPart part : {DiagramPart::ParkedLeft, DiagramPart::RearClock}) {
            const DiagramLine& line = LineOf(d, part);
            const ShipEvent rear = LorentzTransform(ShipEvent{0, 2e-9, 50, 0}, 0.6 * kC, kC);
            // Both clocks start at the same parked time but at different places, so in the ship
            // frame their starting c·t differs. Each start is therefore mapped from its own x.
            const DiagramPoint start =
                part == DiagramPart::RearClock ? MapEvent(rear.X, 2e-9, 0.6 * kC, kC, frame)
                                               : MapEvent(in.StationaryX, 2e-9, 0.6 * kC, kC, frame);
            EXPECT_NEAR(line.from.ct, start.ct, 1e-9) << DiagramPartClass(part);
            EXPECT_NEAR(line.from.x, start.x, 1e-9) << DiagramPartClass(part);
        }
    }
}

// The panel keeps its diagram from one repaint to the next: a later frame of the same crossing
// adds the new ticks and events to it. Whatever frames it went through, it must be exactly the
// diagram built anew for the frame on screen, the events in the same order.
void ExpectSameDiagram(const SpacetimeDiagram& kept, const SpacetimeDiagram& anew,
                       const std::string& where) {
    // Exact equality, without a tolerance: adding to a kept diagram must not gather rounding
    // errors that a new build would not have.
    const auto samePoint = [](DiagramPoint a, DiagramPoint b) { return a.x == b.x && a.ct == b.ct; };
    // The sizes are asserted before the loops because these index both vectors up to the size of
    // anew. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(kept.ticks.size(), anew.ticks.size()) << where;
    for (std::size_t i = 0; i < anew.ticks.size(); ++i)
        ASSERT_TRUE(samePoint(kept.ticks[i].at, anew.ticks[i].at) &&
                    kept.ticks[i].clock == anew.ticks[i].clock &&
                    kept.ticks[i].reading == anew.ticks[i].reading)
            << where << ", tick " << i;
    ASSERT_EQ(kept.events.size(), anew.events.size()) << where;
    for (std::size_t i = 0; i < anew.events.size(); ++i)
        ASSERT_TRUE(kept.events[i].kind == anew.events[i].kind && kept.events[i].t == anew.events[i].t &&
                    kept.events[i].x == anew.events[i].x &&
                    kept.events[i].reading == anew.events[i].reading)
            << where << ", event " << i;
    ASSERT_EQ(kept.lines.size(), anew.lines.size()) << where;
    for (std::size_t i = 0; i < anew.lines.size(); ++i)
        ASSERT_TRUE(samePoint(kept.lines[i].from, anew.lines[i].from) &&
                    samePoint(kept.lines[i].to, anew.lines[i].to) &&
                    kept.lines[i].part == anew.lines[i].part)
            << where << ", line " << i;
    // Labels are compared by number alone, not by text or place.
    ASSERT_EQ(kept.labels.size(), anew.labels.size()) << where;
    EXPECT_TRUE(kept.bounds.minX == anew.bounds.minX && kept.bounds.maxX == anew.bounds.maxX &&
                kept.bounds.minCt == anew.bounds.minCt && kept.bounds.maxCt == anew.bounds.maxCt)
        << where;
    EXPECT_EQ(kept.lag, anew.lag) << where;
}

TEST(SpacetimeDiagram, ALaterFrameAddedToAKeptDiagramGivesTheDiagramBuiltAnew) {
    struct Path {
        double ratio;
        std::vector<int> frames;  // the frames shown one after the other
    };
    const Path paths[] = {
        {0.6, {1, 2, 3, 8, 200, 201, 700, 3000}},
        {0.01, {1, 500, 20000, 20005, 32759}},
        {0.999, {1, 40, 41, 600, 1968}},
        {0.6, {3000, 100, 2000, 2000, 2001}},  // back to an earlier frame, then on
    };
    for (const Path& path : paths) {
        for (const DiagramFrame which : {DiagramFrame::Parked, DiagramFrame::Ship}) {
            // One diagram lives through the whole path, so each frame is built on what the one
            // before left, while Build supplies the reference from nothing.
            SpacetimeDiagram kept;
            for (const int frame : path.frames) {
                BuildDiagram(AtSpeed(path.ratio, frame), which, kept);
                ExpectSameDiagram(kept, Build(path.ratio, frame, which),
                                  std::to_string(path.ratio) + "c, frame " + std::to_string(frame) +
                                      (which == DiagramFrame::Ship ? ", ship frame" : ""));
            }
        }
    }
    // A new speed or frame of reference is a diagram of another crossing: built anew.
    SpacetimeDiagram kept;
    BuildDiagram(AtSpeed(0.6, 1000), DiagramFrame::Parked, kept);
    // The frame number goes up, from 1000 to 1200 and then to 1300, so by that alone each call
    // would look like a later frame of the same crossing. Only the speed differs first, then only
    // the frame of reference.
    BuildDiagram(AtSpeed(0.3, 1200), DiagramFrame::Parked, kept);
    ExpectSameDiagram(kept, Build(0.3, 1200, DiagramFrame::Parked), "new speed");
    BuildDiagram(AtSpeed(0.3, 1300), DiagramFrame::Ship, kept);
    ExpectSameDiagram(kept, Build(0.3, 1300, DiagramFrame::Ship), "other frame");
}

}  // namespace
}  // namespace velox
