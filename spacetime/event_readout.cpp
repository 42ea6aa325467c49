/*
 * Turns event coordinates into the readout's translated lines. EventReadoutText takes positions
 * from the coordinates it is given, differences from SeparationOf, and order and kind from
 * IntervalOf, then fills translated patterns with numbers from ThreeDecimals or IntervalNumber and
 * joins the lines through AddLine. Patterns are translated before they are filled, since a
 * sentence with its numbers already in it would no longer match its source text. Nothing is kept
 * between calls.
 */
#include "event_readout.h"

#include <cmath>

#ifndef QT_TRANSLATE_NOOP
// Without Qt's headers the macro leaves just the literal. Qt's extraction tool reads the context
// from the source text, which is why the uses below spell it out instead of passing kPanel.
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {

namespace {

constexpr const char* kPanel = "velox::SpacetimeDiagramPanel";

// An interval in m²: "0" for a lightlike pair, whose interval is exactly zero.
std::string IntervalNumber(double squareMetres, const Wording& words) {
    // The exact comparison works because IntervalOf leaves the interval at 0.0 for a lightlike
    // pair. A tiny interval of another kind still reads 0.000, so the two stay distinguishable.
    return squareMetres == 0.0 ? words.Number(0.0, 0) : ThreeDecimals(squareMetres, words);
}

// line, which shows the interval, followed by its kind: "…: lightlike".
std::string WithKind(const std::string& line, IntervalKind kind, const Wording& words) {
    const char* name = "";
    switch (kind) {
        case IntervalKind::Timelike:
            name = QT_TRANSLATE_NOOP("velox::IntervalText", "timelike");
            break;
        case IntervalKind::Lightlike:
            name = QT_TRANSLATE_NOOP("velox::IntervalText", "lightlike");
            break;
        case IntervalKind::Spacelike:
            name = QT_TRANSLATE_NOOP("velox::IntervalText", "spacelike");
            break;
    }
    //: The interval of two events, then its kind (timelike, lightlike, spacelike).
    const char* pattern = QT_TRANSLATE_NOOP("velox::IntervalText", "%1: %2");
    return ArgText(words.Translate(kIntervalTextContext, pattern), {line, words.Translate(kIntervalTextContext, name)});
}

// line, which shows the ship frame's separation, followed by the events' order there when it is
// not the parked frame's: "… (B first, unlike the parked frame)".
std::string WithShipOrder(const std::string& line, const EventInterval& interval,
                          const Wording& words) {
    if (!interval.OrderDiffers()) return line;
    const char* order = "";
    // TimeOrder tells when B happens compared with A, so BLater reads "A first".
    switch (interval.shipOrder) {
        case TimeOrder::BLater:
            order = QT_TRANSLATE_NOOP("velox::IntervalText", "A first");
            break;
        case TimeOrder::BEarlier:
            order = QT_TRANSLATE_NOOP("velox::IntervalText", "B first");
            break;
        case TimeOrder::Together:
            order = QT_TRANSLATE_NOOP("velox::IntervalText", "A and B at once");
            break;
    }
    //: The two events' separation in the ship frame, then which of them happens first there.
    const char* pattern =
        QT_TRANSLATE_NOOP("velox::IntervalText", "%1 (%2, unlike the parked frame)");
    return ArgText(words.Translate(kIntervalTextContext, pattern), {line, words.Translate(kIntervalTextContext, order)});
}

void AddLine(std::string& text, const std::string& line) {
    // The break goes before a line, not after it, so the text neither starts nor ends with one.
    if (!text.empty()) text += '\n';
    text += line;
}

}  // namespace

std::string ThreeDecimals(double value, const Wording& words) {
    // Half of the last digit shown is the limit: −0.0004 becomes 0.0, while −0.0006 passes through
    // and reads −0.001.
    return words.Number(std::abs(value) < 0.0005 ? 0.0 : value, 3);
}

std::string EventChoiceText(const NotableEvent& event, const Wording& words) {
    const std::string what =
        words.Translate("velox::SpacetimeDiagram", EventDescription(event.kind));
    // Filled in two steps: the reading, in ns, goes into the event's own description, and that
    // finished phrase becomes %2 of the line.
    const std::string named = ArgText(what, {ThreeDecimals(event.reading * 1e9, words)});
    const char* pattern = QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel", "t = %1 ns: %2");
    return ArgText(words.Translate(kPanel, pattern), {ThreeDecimals(event.t * 1e9, words), named});
}

int ListedIndexOf(const std::vector<NotableEvent>& events, const NotableEvent& chosen) {
    // Searches from the end, so of several equal entries the last is returned. Because k runs one
    // ahead of the index, it is already the 1-based result, and the unsigned count stops at 0
    // without wrapping.
    for (std::size_t k = events.size(); k > 0; --k) {
        const NotableEvent& e = events[k - 1];
        // Times and positions must match to the last bit; the event's reading is not compared.
        if (e.kind == chosen.kind && e.t == chosen.t && e.x == chosen.x) return static_cast<int>(k);
    }
    return 0;
}

std::string NoEventText(const Wording& words) {
    return words.Translate(kPanel, QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel", "none"));
}

std::string EventReadoutText(const EventCoordinates* a, const EventCoordinates* b,
                             double lightSpeed, const Wording& words) {
    const double c = lightSpeed;
    const std::string parkedPattern =
        words.Translate(kPanel, QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel",
                                                  "%1: c\u00b7t = %2 m, x = %3 m, t = %4 ns"));
    const std::string shipPattern = words.Translate(
        kPanel, QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel",
                                  "%1: c\u00b7t\u2032 = %2 m, x\u2032 = %3 m, t\u2032 = %4 ns"));
    std::string text;
    const char* letters[] = {"A", "B"};
    const EventCoordinates* chosen[] = {a, b};
    for (int i = 0; i < 2; ++i) {
        const EventCoordinates* e = chosen[i];
        // A missing event is just skipped, so b without a still gets its two lines here, unlike in
        // EventReadingsText.
        if (e == nullptr) continue;
        AddLine(text, ArgText(parkedPattern, {letters[i], ThreeDecimals(c * e->t, words),
                                              ThreeDecimals(e->x, words), ThreeDecimals(e->t * 1e9, words)}));
        AddLine(text,
                ArgText(shipPattern, {letters[i], ThreeDecimals(c * e->tPrime, words),
                                      ThreeDecimals(e->xPrime, words), ThreeDecimals(e->tPrime * 1e9, words)}));
    }
    if (a != nullptr && b != nullptr) {
        // The differences shown are the plain ones, while order and kind allow for rounding: a Δt
        // a hair from zero counts as together in IntervalOf.
        const EventSeparation s = SeparationOf(*a, *b, c);
        const EventInterval interval = IntervalOf(*a, *b, c);
        AddLine(text, ArgText(words.Translate(kPanel,
                                              QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel",
                                                                "\u0394t = %1 ns, \u0394x = %2 m")),
                              {ThreeDecimals(s.dt * 1e9, words), ThreeDecimals(s.dx, words)}));
        const std::string ship =
            ArgText(words.Translate(
                        kPanel, QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel",
                                                  "\u0394t\u2032 = %1 ns, \u0394x\u2032 = %2 m")),
                    {ThreeDecimals(s.dtPrime * 1e9, words), ThreeDecimals(s.dxPrime, words)});
        AddLine(text, WithShipOrder(ship, interval, words));
        const std::string both = ArgText(
            words.Translate(
                kPanel,
                QT_TRANSLATE_NOOP(
                    "velox::SpacetimeDiagramPanel",
                    "(c\u00b7\u0394t)\u00b2 \u2212 \u0394x\u00b2 = %1 m\u00b2 in both frames "
                    "(ship frame: %2 m\u00b2)")),
            {IntervalNumber(interval.interval, words),
             IntervalNumber(interval.intervalPrime, words)});
        AddLine(text, WithKind(both, interval.kind, words));
    }
    // Still empty only when both events are null, as each one given has added its lines above.
    if (text.empty())
        text = words.Translate(
            kPanel, QT_TRANSLATE_NOOP("velox::SpacetimeDiagramPanel",
                                      "Click an event on the diagram, or choose one above."));
    return text;
}

}  // namespace velox
