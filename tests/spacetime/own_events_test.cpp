/*
 * Checks single events that are placed at chosen points of spacetime, from storing them to showing
 * them as text. An event is added with the β of the frame its coordinates are given in and is kept
 * in parked coordinates, so its parked, ship and drawn-frame readings all start from one stored
 * point. The chosen pair and the worldlines refer to events by letter and are resolved against the
 * event set when needed. Expected values come from a separate Lorentz transformation or from hand
 * arithmetic, with x and c·t both in metres.
 */
#include "own_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>
#include <string>

#include "frame_boost.h"
#include "own_event_readout.h"

namespace velox {
namespace {

// In m/s. Positions and c·t are both in metres, so the speed of light is needed only where a
// proper time in seconds comes in.
constexpr double kC = 299792458.0;

// x′ = γ (x − β c·t), c·t′ = γ (c·t − β x), worked here apart from the code under test.
DiagramPoint Lorentz(DiagramPoint p, double beta) {
    // Needs |β| < 1, since γ grows without bound there; the largest β passed in is 0.999, where γ
    // is about 22.4. Calling with −β undoes a transformation, which is how the tests get from the
    // frame of placing back to the parked one.
    const double gamma = 1 / std::sqrt(1 - beta * beta);
    return {gamma * (p.x - beta * p.ct), gamma * (p.ct - beta * p.x)};
}

TEST(OwnEvents, AreNamedAToZAndKeptByName) {
    OwnEvents events;
    for (int i = 0; i < 26; ++i) EXPECT_EQ(events.Add({i * 10.0, 5.0}, 0.0), 'A' + i);
    EXPECT_EQ(events.Add({1, 1}, 0.0), '\0');  // a 27th has no letter
    EXPECT_TRUE(events.Remove('C'));
    EXPECT_FALSE(events.Remove('C'));
    EXPECT_EQ(events.Find('C'), nullptr);
    // C is the only letter free at this point, so the set is full again afterwards.
    EXPECT_EQ(events.Add({7, 7}, 0.0), 'C');  // the first free letter again
    ASSERT_NE(events.Find('C'), nullptr);
    // The list is in order of name, not of adding: the newest event sits third, between B and D.
    EXPECT_EQ(events.All()[2].name, 'C');
    EXPECT_EQ(events.Add({NAN, 1}, 0.0), '\0');
    events.Clear();
    // After Clear every letter is free, so a refusal here can only come from the infinite
    // coordinate.
    EXPECT_EQ(events.Add({INFINITY, 1}, 0.0), '\0');
    EXPECT_TRUE(events.All().empty());
    // A name that is not in the set makes Move fail; it does not create the event.
    EXPECT_FALSE(events.Move('A', {1, 1}, 0.0));
}

TEST(OwnEvents, AreAssignedWholeOrNotAtAll) {
    OwnEvents events;
    events.Add({1, 2}, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    // Each list breaks one rule, so a refusal shows that this rule alone is enough to reject it.
    for (const std::vector<OwnEvent>& refused :
         {std::vector<OwnEvent>{{'B', {0, 0}}, {'A', {0, 0}}},  // out of order
          std::vector<OwnEvent>{{'C', {0, 0}}, {'C', {1, 0}}},  // twice
          std::vector<OwnEvent>{{'a', {0, 0}}},                 // not a capital
          std::vector<OwnEvent>{{'D', {inf, 0}}}}) {            // not a point
        EXPECT_FALSE(events.Assign(refused));
        // The event from before must still be there with its own coordinates. In the first and
        // last rules' cases a partial assignment would show up as a different count or a different
        // c·t.
        ASSERT_EQ(events.All().size(), 1u);
        EXPECT_EQ(events.All()[0].parked.ct, 2.0);
    }
    // Names must rise but may leave gaps: C and Z without the letters between are accepted.
    ASSERT_TRUE(events.Assign({{'C', {3, 4}}, {'Z', {5, 6}}}));
    ASSERT_EQ(events.All().size(), 2u);
    EXPECT_EQ(events.All()[1].name, 'Z');
    EXPECT_EQ(events.Add({0, 0}, 0.0), 'A');  // the first free letter again
}

TEST(OwnEvents, TheLatestTwoChoicesMakeThePairAndAGoneEventLeavesIt) {
    OwnEvents events;
    for (int i = 0; i < 4; ++i) events.Add({i * 10.0, 0}, 0.0);
    OwnChoice choice;
    EXPECT_EQ(choice.Last(), '\0');
    choice.Choose('A');
    choice.Choose('B');
    choice.Choose('A');  // again: the pair stays
    // The older choice stands first. Choosing A again neither doubles it nor makes it the newer
    // one, which is why D below pushes out A and leaves B.
    EXPECT_EQ(choice.Chosen(), (std::array<char, 2>{'A', 'B'}));
    choice.Choose('D');
    EXPECT_EQ(choice.Chosen(), (std::array<char, 2>{'B', 'D'}));
    EXPECT_EQ(choice.Last(), 'D');
    events.Remove('B');
    // The choice holds letters only, so after a removal it is given the event set to drop the
    // letters that no longer name an event.
    choice.Keep(events);
    // The survivor moves up to the first place and '\0' marks the empty one, so Last still finds
    // D.
    EXPECT_EQ(choice.Chosen(), (std::array<char, 2>{'D', '\0'}));
    EXPECT_EQ(choice.Last(), 'D');
}

TEST(OwnEvents, SurviveBoostsAndReadTheLorentzTransformationInEachFrame) {
    const double ship = 0.6;
    // Covers the parked frame, the ship's frame, and one frame moving each way that is neither.
    for (const double placedIn : {0.0, 0.6, -0.45, 0.93}) {
        OwnEvents events;
        const DiagramPoint at{250, 180};
        const char name = events.Add(at, placedIn);
        const OwnEvent& e = *events.Find(name);
        for (const double frame : {placedIn, 0.0, 0.3, -0.999, 0.999}) {
            SCOPED_TRACE(::testing::Message() << "placed at β " << placedIn << ", read at β " << frame);
            const OwnEventReading r = ReadingOf(e, frame, ship);
            // For example, (250, 180) placed at β 0.6 has γ = 1.25, giving parked x = 1.25·(250 +
            // 0.6·180) = 447.5 m and c·t = 1.25·(180 + 0.6·250) = 412.5 m.
            const DiagramPoint parked = Lorentz(at, -placedIn);
            EXPECT_NEAR(r.parked.x, parked.x, 1e-9 * 1e4);
            EXPECT_NEAR(r.parked.ct, parked.ct, 1e-9 * 1e4);
            EXPECT_NEAR(r.ship.x, Lorentz(parked, ship).x, 1e-9 * 1e4);
            EXPECT_NEAR(r.ship.ct, Lorentz(parked, ship).ct, 1e-9 * 1e4);
            // The tolerance is ten times wider than above, because the boost to ±0.999 enlarges
            // the coordinates and their rounding with them.
            EXPECT_NEAR(r.frame.x, Lorentz(parked, frame).x, 1e-9 * 1e5);
            EXPECT_NEAR(r.frame.ct, Lorentz(parked, frame).ct, 1e-9 * 1e5);
        }
        // Moved in another frame, it is where it was put there.
        ASSERT_TRUE(events.Move(name, {-40, 90}, 0.8));
        // Reading in the frame of the move must give back the point passed to it, whatever frame
        // the event was first placed in.
        const OwnEventReading moved = ReadingOf(*events.Find(name), 0.8, ship);
        EXPECT_NEAR(moved.frame.x, -40, 1e-9);
        EXPECT_NEAR(moved.frame.ct, 90, 1e-9);
    }
}

TEST(OwnEvents, APairsIntervalAndKindAreExactAtTheLightConeInEveryFrame) {
    const double ship = 0.6;
    const struct {
        DiagramPoint a;
        DiagramPoint b;  // in the frame both are placed in
        IntervalKind kind;
        double interval;  // by hand
        // Nonzero only for a timelike pair, as the length below is only for a spacelike one; both
        // are 0 for a lightlike pair. In the first case √(100² − 60²) = 80 m, which light covers
        // in about 267 ns.
        double properTimeNs;
        double properLength;
    } cases[] = {
        {{0, 0}, {60, 100}, IntervalKind::Timelike, 6400, 80 / kC * 1e9, 0},
        {{100, 50}, {400, 150}, IntervalKind::Spacelike, 100.0 * 100 - 300 * 300, 0,
         std::sqrt(300.0 * 300 - 100 * 100)},
        {{100, 50}, {400, 350}, IntervalKind::Lightlike, 0, 0, 0},
        {{541, 20}, {-0.5, 561.5}, IntervalKind::Lightlike, 0, 0, 0},
        {{100, 50}, {400.001, 350}, IntervalKind::Spacelike, 300.0 * 300 - 300.001 * 300.001, 0,
         std::sqrt(300.001 * 300.001 - 300.0 * 300)},
        {{100, 50}, {399.999, 350}, IntervalKind::Timelike, 300.0 * 300 - 299.999 * 299.999,
         std::sqrt(300.0 * 300 - 299.999 * 299.999) / kC * 1e9, 0},
    };
    // The last two pairs miss light's line by 1 mm in 300 m, so their intervals are only about
    // ∓0.6 m². They must keep their kind even when placed at 0.999, where the parked differences
    // reach some 13 km and their squares nearly cancel. Rounding to lightlike therefore has to be
    // much finer than 1 mm here.
    for (const auto& c : cases) {
        for (const double placedIn : {0.0, 0.6, -0.7, 0.999}) {
            for (const double frame : {0.0, 0.25, -0.9}) {
                SCOPED_TRACE(::testing::Message() << "(" << c.b.x << ", " << c.b.ct
                                                  << ") placed at β " << placedIn << ", read at β "
                                                  << frame);
                OwnEvents events;
                const OwnEvent& a = *events.Find(events.Add(c.a, placedIn));
                const OwnEvent& b = *events.Find(events.Add(c.b, placedIn));
                const OwnPairReading r = PairReadingOf(a, b, frame, ship, kC);
                EXPECT_EQ(r.kind, c.kind);
                if (c.kind == IntervalKind::Lightlike) {
                    EXPECT_EQ(r.interval, 0.0);
                    // Negative zero compares equal to 0.0, so the check above would let it pass,
                    // and it could then be printed with a minus sign.
                    EXPECT_FALSE(std::signbit(r.interval));
                } else {
                    // The absolute part of the tolerance matters for the pairs close to light's
                    // line, where the relative part alone would be under a millionth of a square
                    // metre.
                    EXPECT_NEAR(r.interval, c.interval, 1e-6 * std::abs(c.interval) + 1e-6);
                }
                EXPECT_NEAR(r.properTime * 1e9, c.properTimeNs, 1e-6 * c.properTimeNs + 1e-9);
                EXPECT_NEAR(r.properLength, c.properLength, 1e-6 * c.properLength + 1e-9);
                // The differences are those of the hand transformation in the frame read.
                const DiagramPoint pa = Lorentz(Lorentz(c.a, -placedIn), frame);
                const DiagramPoint pb = Lorentz(Lorentz(c.b, -placedIn), frame);
                // The difference runs from a to b, so swapping the two events would flip its
                // signs.
                EXPECT_NEAR(r.difference.x, pb.x - pa.x, 1e-7 * 1e4);
                EXPECT_NEAR(r.difference.ct, pb.ct - pa.ct, 1e-7 * 1e4);
            }
        }
    }
}

// The sign of c·Δt is compared with that of c·Δt′ = 1.25·(c·Δt − 0.6·Δx). The third pair gives 150
// m and 1.25·(150 − 120) = 37.5 m, and the timelike one 100 m and 87.5 m, so their order stays.
TEST(OwnEvents, TheOrderInTimeDiffersOnlyForASpacelikePairSeenFromBothFrames) {
    OwnEvents events;
    // Lightning at the ship's ends (200 m apart) at the same parked time: the front one is
    // earlier in the ship frame.
    const OwnEvent& rear = *events.Find(events.Add({100, 300}, 0.0));
    const OwnEvent& front = *events.Find(events.Add({300, 300}, 0.0));
    // c·Δt is 0 when parked and 1.25·(0 − 0.6·200) = −150 m on the ship: being simultaneous in one
    // frame only already counts as a different order.
    EXPECT_TRUE(PairReadingOf(rear, front, 0.0, 0.6, kC).orderDiffers);
    // Same at ship time: placed in the ship frame, the parked frame sees them apart.
    EXPECT_TRUE(PairReadingOf(*events.Find(events.Add({0, 50}, 0.6)),
                              *events.Find(events.Add({200, 50}, 0.6)), 0.0, 0.6, kC)
                    .orderDiffers);
    // Spacelike but steeper than the ship's line of simultaneity (0.6 m of c·t per metre).
    EXPECT_FALSE(PairReadingOf(*events.Find(events.Add({0, 400}, 0.0)),
                               *events.Find(events.Add({200, 550}, 0.0)), 0.0, 0.6, kC)
                     .orderDiffers);
    // Timelike: never.
    EXPECT_FALSE(PairReadingOf(*events.Find(events.Add({0, 600}, 0.0)),
                               *events.Find(events.Add({50, 700}, 0.0)), 0.0, 0.6, kC)
                     .orderDiffers);
}

TEST(OwnWorldlines, CarryTheirProperTimeAndRestFrame) {
    OwnEvents events;
    const char a = events.Add({0, 0}, 0.0);
    const char b = events.Add({60, 100}, 0.0);
    const char c = events.Add({0, 200}, 0.0);
    const char away = events.Add({500, 150}, 0.0);  // out of light's reach from b
    // The twins: 2 × √(100² − 60²) = 160 m of light travel, against 200 m staying home.
    const WorldlinePath twins =
        PathOf({OwnWorldline::Kind::TwoLegs, {a, b, c}, 0.0}, events, 0, 0, kC);
    // Valid although the range passed in is empty (0 to 0): the events themselves bound a path of
    // two legs.
    ASSERT_TRUE(twins.valid);
    EXPECT_EQ(twins.count, 3);
    EXPECT_NEAR(twins.properTime * kC, 160.0, 1e-9);
    // A path is refused if a leg would outrun light, if it runs back in time, or if a letter names
    // no event; the three checks take these in turn.
    EXPECT_FALSE(PathOf({OwnWorldline::Kind::TwoLegs, {a, away, c}, 0.0}, events, 0, 0, kC).valid);
    EXPECT_FALSE(PathOf({OwnWorldline::Kind::TwoLegs, {c, b, a}, 0.0}, events, 0, 0, kC).valid);
    EXPECT_FALSE(PathOf({OwnWorldline::Kind::TwoLegs, {a, 'Z', c}, 0.0}, events, 0, 0, kC).valid);

    // Inertial at 0.8c through B over 500 m of parked light travel: 500 × 0.6 m.
    const OwnWorldline fast{OwnWorldline::Kind::Inertial, {b, 0, 0}, 0.8};
    // The range is in parked c·t. B lies at c·t = 100 m, so the ends are 200 m before and 300 m
    // after it, at x = −100 m and x = 300 m.
    const WorldlinePath line = PathOf(fast, events, -100, 400, kC);
    ASSERT_TRUE(line.valid);
    EXPECT_NEAR(line.properTime * kC, 300.0, 1e-9);
    EXPECT_NEAR(line.points[0].x, 60 + 0.8 * (-200), 1e-9);
    EXPECT_NEAR(line.points[1].x, 60 + 0.8 * 300, 1e-9);
    // At β = 1 there is no rest frame and no proper time to carry, so the path is refused.
    EXPECT_FALSE(PathOf({OwnWorldline::Kind::Inertial, {b, 0, 0}, 1.0}, events, 0, 1, kC).valid);

    // In its rest frame the worldline stands upright.
    EXPECT_EQ(RestFrameBetaOf(fast, events), 0.8);
    // With two legs the first one sets the rest frame: from A to B, 60 m in 100 m of c·t gives β =
    // 0.6.
    const double legBeta =
        RestFrameBetaOf({OwnWorldline::Kind::TwoLegs, {a, b, c}, 0.0}, events);
    EXPECT_NEAR(legBeta, 0.6, 1e-15);
    const DiagramPoint from = Boosted(events.Find(a)->parked, legBeta);
    const DiagramPoint to = Boosted(events.Find(b)->parked, legBeta);
    EXPECT_NEAR(to.x - from.x, 0.0, 1e-9);
    // Upright, the leg's c·t difference equals its proper time in metres: 1.25·(100 − 0.6·60) =
    // 80.
    EXPECT_NEAR(to.ct - from.ct, 80.0, 1e-9);
    // The first leg would need β = 440/50 = 8.8, so the result is NaN, which callers must test for
    // with isnan.
    EXPECT_TRUE(std::isnan(RestFrameBetaOf({OwnWorldline::Kind::TwoLegs, {b, away, c}, 0.0}, events)));
}

TEST(OwnEventReadout, NamesTheFramesAndShowsALightlikeIntervalAsZero) {
    TableWording words;
    words.SetDecimalSeparator(",");
    OwnEvents events;
    const OwnEvent& a = *events.Find(events.Add({100, 50}, 0.3));
    const OwnEvent& b = *events.Find(events.Add({400, 350}, 0.3));
    const std::string light = OwnEventReadoutText(&a, &b, 0.3, 0.6, kC, words);
    // The frame at β 0.3 is neither the parked frame nor the ship's 0.6, so its coordinates carry
    // a double prime.
    EXPECT_NE(light.find("A: c\u00b7t\u2033 = 50,000 m, x\u2033 = 100,000 m"), std::string::npos) << light;
    EXPECT_NE(light.find("= 0 m\u00b2 in every frame: lightlike"), std::string::npos) << light;
    // Catches a negative zero in any number of the text, with or without decimals.
    EXPECT_EQ(light.find("-0"), std::string::npos) << light;
    EXPECT_EQ(light.find("proper"), std::string::npos) << light;

    OwnEvents strikes;
    const OwnEvent& rear = *strikes.Find(strikes.Add({0, 300}, 0.0));
    const OwnEvent& front = *strikes.Find(strikes.Add({200, 300}, 0.0));
    const std::string ship = OwnEventReadoutText(&rear, &front, 0.6, 0.6, kC, words);
    // At the ship's stop the frame's coordinates are the primed ones: c·t′ = γ(300 − 0.6·200).
    EXPECT_NE(ship.find("B: c\u00b7t\u2032 = 225,000 m"), std::string::npos) << ship;
    // c·Δt = 1.25·(0 − 0.6·200) = −150 m and Δx = 1.25·200 = 250 m, while the proper length stays
    // √(250² − 150²) = 200 m.
    EXPECT_NE(ship.find("A\u2192B: c\u00b7\u0394t = -150,000 m, \u0394x = 250,000 m"), std::string::npos) << ship;
    EXPECT_NE(ship.find("spacelike"), std::string::npos);
    EXPECT_NE(ship.find("proper length 200,000 m"), std::string::npos) << ship;
    EXPECT_NE(ship.find("differently"), std::string::npos);

    // At β 0 the coordinates are the parked ones and carry no prime.
    const std::string one = OwnEventReadoutText(&rear, nullptr, 0.0, 0.6, kC, words);
    EXPECT_NE(one.find("A: c\u00b7t = 300,000 m, x = 0,000 m"), std::string::npos) << one;
    EXPECT_NE(OwnEventReadoutText(nullptr, nullptr, 0.0, 0.6, kC, words).find("Enter"),
              std::string::npos);
}

}  // namespace
}  // namespace velox
