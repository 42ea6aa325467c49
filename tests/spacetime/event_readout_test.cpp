#include "event_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "spacetime_diagram.h"
#include "wording.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;
constexpr double kRatio = 0.6;  // γ = 1.25

// An event at parked (t, x) with its ship coordinates by the Lorentz transformation written out:
// t′ = γ (t − v x / c²), x′ = γ (x − v t).
EventCoordinates At(double tNs, double x) {
    const double t = tNs * 1e-9;
    const double v = kRatio * kC;
    return {t, x, 1.25 * (t - v * x / (kC * kC)), 1.25 * (x - v * t)};
}

// The numbers by hand at 0.6c: B = (100 ns, 15 m) is at t′ = 87.474 ns, x′ = −3.734 m, and
// (c·100 ns)² − (15 m)² = 898.755 − 225 = 673.755 m².
TEST(EventReadout, ShowsBothEventsInBothFramesTheirSeparationAndTheInterval) {
    const TableWording english;
    const EventCoordinates a = At(0, 0);
    const EventCoordinates b = At(100, 15);
    EXPECT_EQ(EventReadoutText(&a, &b, kC, english),
              "A: c\u00b7t = 0.000 m, x = 0.000 m, t = 0.000 ns\n"
              "A: c\u00b7t\u2032 = 0.000 m, x\u2032 = 0.000 m, t\u2032 = 0.000 ns\n"
              "B: c\u00b7t = 29.979 m, x = 15.000 m, t = 100.000 ns\n"
              "B: c\u00b7t\u2032 = 26.224 m, x\u2032 = -3.734 m, t\u2032 = 87.474 ns\n"
              "\u0394t = 100.000 ns, \u0394x = 15.000 m\n"
              "\u0394t\u2032 = 87.474 ns, \u0394x\u2032 = -3.734 m\n"
              "(c\u00b7\u0394t)\u00b2 \u2212 \u0394x\u00b2 = 673.755 m\u00b2 in both frames "
              "(ship frame: 673.755 m\u00b2): timelike");
    EXPECT_EQ(EventReadoutText(nullptr, &b, kC, english),
              "B: c\u00b7t = 29.979 m, x = 15.000 m, t = 100.000 ns\n"
              "B: c\u00b7t\u2032 = 26.224 m, x\u2032 = -3.734 m, t\u2032 = 87.474 ns");
    EXPECT_EQ(EventReadoutText(nullptr, nullptr, kC, english),
              "Click an event on the diagram, or choose one above.");
}

// A pulse from A reaching x = c·50 ns: the interval is exactly 0 in both frames, never −0.000.
// B = (10 ns, 60 m) is spacelike from A and comes first on the ship: t′ = −137.604 ns.
TEST(EventReadout, NamesALightlikePairZeroAndSaysWhenTheShipSeesAnotherOrder) {
    const TableWording english;
    const EventCoordinates a = At(0, 0);
    const EventCoordinates light = At(50, kC * 50e-9);
    const std::string lit = EventReadoutText(&a, &light, kC, english);
    EXPECT_NE(lit.find("= 0 m\u00b2 in both frames (ship frame: 0 m\u00b2): lightlike"),
              std::string::npos)
        << lit;
    EXPECT_EQ(lit.find("unlike the parked frame"), std::string::npos);

    const EventCoordinates far = At(10, 60);
    const std::string flipped = EventReadoutText(&a, &far, kC, english);
    EXPECT_NE(flipped.find("\n\u0394t\u2032 = -137.604 ns, \u0394x\u2032 = 72.752 m (B first, "
                           "unlike the parked frame)\n"),
              std::string::npos)
        << flipped;
    EXPECT_NE(flipped.find(
                  "= -3591.012 m\u00b2 in both frames (ship frame: -3591.012 m\u00b2): spacelike"),
              std::string::npos)
        << flipped;
}

// A translation is used where it exists, with the language's decimal comma, the English
// elsewhere; the event lists name an event by its time and what happens there.
TEST(EventReadout, SpeaksTheUsersLanguage) {
    TableWording german;
    german.SetDecimalSeparator(",");
    german.Add("velox::IntervalText", "timelike", "zeitartig");
    german.Add("velox::SpacetimeDiagramPanel", "\u0394t = %1 ns, \u0394x = %2 m",
               "\u0394x = %2 m, \u0394t = %1 ns");
    german.Add("velox::SpacetimeDiagram", "rear reads %1 ns", "hinten zeigt %1 ns");
    german.Add("velox::SpacetimeDiagramPanel", "none", "keins");
    const EventCoordinates a = At(0, 0);
    const EventCoordinates b = At(100, 15);
    const std::string text = EventReadoutText(&a, &b, kC, german);
    EXPECT_NE(text.find("\n\u0394x = 15,000 m, \u0394t = 100,000 ns\n"), std::string::npos) << text;
    EXPECT_NE(text.find("673,755 m\u00b2): zeitartig"), std::string::npos) << text;

    NotableEvent tick;
    tick.kind = NotableEvent::Kind::RearTick;
    tick.t = 125e-9;
    tick.reading = 100e-9;
    EXPECT_EQ(EventChoiceText(tick, german), "t = 125,000 ns: hinten zeigt 100,000 ns");
    NotableEvent pulse;
    pulse.t = 2.5e-9;
    EXPECT_EQ(EventChoiceText(pulse, TableWording()), "t = 2.500 ns: light leaves parked L");
    EXPECT_EQ(NoEventText(german), "keins");
}

// A choice follows its event to where it is in the lists now (later frames add events before it
// only through rounding), and is dropped when a new speed moved it.
TEST(EventReadout, AChoiceStaysOnlyWhereItsEventStillIs) {
    using K = NotableEvent::Kind;
    const NotableEvent tick{K::RearTick, 12.5, 40e-9, 30e-9};
    const std::vector<NotableEvent> listed = {
        {K::LightLeaves, 0, 1e-9, 0}, tick, {K::LightArrives, 100, 335e-9, 0}};
    EXPECT_EQ(ListedIndexOf(listed, tick), 2);
    const std::vector<NotableEvent> extended = {
        {K::LightLeaves, 0, 0.5e-9, 0}, listed[0], tick, listed[2]};
    EXPECT_EQ(ListedIndexOf(extended, tick), 3);
    NotableEvent moved = tick;
    moved.x = 12.4;
    EXPECT_EQ(ListedIndexOf(listed, moved), 0);
    NotableEvent otherKind = tick;
    otherKind.kind = K::FrontTick;
    EXPECT_EQ(ListedIndexOf(listed, otherKind), 0);
    EXPECT_EQ(ListedIndexOf({}, tick), 0);
}

}  // namespace
}  // namespace velox
