/*
 * Turns the readings of a student's events into text in two forms: translated lines for display
 * and tab-separated rows for copying. Both take their numbers from ReadingOf for a single event
 * and from PairReadingOf once two events are there, so the physics stays with those functions and
 * only wording, order and units are settled here. Nothing is kept between calls.
 */
#include "own_event_readout.h"

#include <cmath>

#include "event_readout.h"
#include "frame_boost.h"
#include "readings.h"

#ifndef QT_TRANSLATE_NOOP
// Stands in where Qt's own macro is not defined. It yields the source string unchanged; the
// translation happens later, when that string is passed to Translate.
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {
namespace {

// Has to match the scope written out in the marks below, since the patterns are filed for
// translation under that scope.
constexpr const char* kContext = "velox::OwnEventText";
// The pattern is translated before the arguments go in, because the translation is looked up by
// the text with its %1 still in place. The views in args may point into temporaries of the calling
// expression, which last until this call has returned its own string.
std::string Line(const Wording& words, const char* pattern,
                 std::initializer_list<std::string_view> args) {
    return ArgText(words.Translate(kContext, pattern), args);
}

// The line break goes before each line but the first, so the text never ends in an empty line.
void Add(std::string& text, const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
}

}  // namespace

std::string OwnEventReadoutText(const OwnEvent* a, const OwnEvent* b, double frameBeta,
                                double shipBeta, double lightSpeed, const Wording& words) {
    std::string text;
    // Clamped before the pattern is chosen, so the axis names are picked by the clamped velocity.
    // The comparisons are exact: with the ship at 0.6, a frame at 0 gets unprimed names, one at
    // 0.6 primed and one at 0.3 double primed. A ship at rest falls under the first case.
    const double beta = ClampFrameBeta(frameBeta);
    // The diagram's frame named as its axes are: the stops by their own coordinates.
    const char* framePattern =
        beta == 0.0 ? QT_TRANSLATE_NOOP("velox::OwnEventText", "%1: c\u00b7t = %2 m, x = %3 m")
        : beta == shipBeta
            ? QT_TRANSLATE_NOOP("velox::OwnEventText", "%1: c\u00b7t\u2032 = %2 m, x\u2032 = %3 m")
            : QT_TRANSLATE_NOOP("velox::OwnEventText", "%1: c\u00b7t\u2033 = %2 m, x\u2033 = %3 m");
    for (const OwnEvent* e : {a, b}) {
        // Either pointer may be null, in which case that event simply has no lines.
        if (e == nullptr) continue;
        const OwnEventReading r = ReadingOf(*e, beta, shipBeta);
        const std::string name(1, e->name);
        Add(text, Line(words, framePattern, {name, ThreeDecimals(r.frame.ct, words), ThreeDecimals(r.frame.x, words)}));
        Add(text, Line(words,
                       QT_TRANSLATE_NOOP("velox::OwnEventText",
                                         "  parked: c\u00b7t = %1 m, x = %2 m; ship: c\u00b7t\u2032 "
                                         "= %3 m, x\u2032 = %4 m"),
                       {ThreeDecimals(r.parked.ct, words), ThreeDecimals(r.parked.x, words), ThreeDecimals(r.ship.ct, words),
                        ThreeDecimals(r.ship.x, words)}));
    }
    // A single event ends here with its own two lines; the text is still empty only when both
    // pointers are null, and then the hint on placing an event is shown.
    if (a == nullptr || b == nullptr) {
        if (text.empty())
            text = words.Translate(
                kContext, QT_TRANSLATE_NOOP("velox::OwnEventText",
                                            "Place an event: click, or move the cursor with the "
                                            "arrow keys and press Enter."));
        return text;
    }
    // The differences run from a to b, so swapping the two flips the sign of both.
    const OwnPairReading p = PairReadingOf(*a, *b, beta, shipBeta, lightSpeed);
    const std::string names = std::string(1, a->name) + "\u2192" + std::string(1, b->name);
    Add(text, Line(words, QT_TRANSLATE_NOOP("velox::OwnEventText", "%1: c\u00b7\u0394t = %2 m, \u0394x = %3 m in this frame"),
                   {names, ThreeDecimals(p.difference.ct, words), ThreeDecimals(p.difference.x, words)}));
    // These words are marked under another scope than the lines around them, which is why they are
    // translated with kIntervalTextContext below and not with kContext.
    const char* kind = p.kind == IntervalKind::Timelike
                           ? QT_TRANSLATE_NOOP("velox::IntervalText", "timelike")
                       : p.kind == IntervalKind::Spacelike
                           ? QT_TRANSLATE_NOOP("velox::IntervalText", "spacelike")
                           : QT_TRANSLATE_NOOP("velox::IntervalText", "lightlike");
    // A lightlike pair's interval is exactly zero: shown as 0, without decimals or sign.
    const std::string interval =
        p.kind == IntervalKind::Lightlike ? words.Number(0.0, 0) : ThreeDecimals(p.interval, words);
    Add(text, Line(words,
                   QT_TRANSLATE_NOOP("velox::OwnEventText",
                                     "(c\u00b7\u0394t)\u00b2 \u2212 \u0394x\u00b2 = %1 m\u00b2 in "
                                     "every frame: %2"),
                   {interval, words.Translate(kIntervalTextContext, kind)}));
    // Seconds become nanoseconds here: an interval of 9 m² is 3 m of light travel, about 10.007
    // ns. A lightlike pair gets neither this line nor the next.
    if (p.kind == IntervalKind::Timelike)
        Add(text, Line(words, QT_TRANSLATE_NOOP("velox::OwnEventText", "proper time %1 ns"),
                       {ThreeDecimals(p.properTime * 1e9, words)}));
    if (p.kind == IntervalKind::Spacelike)
        Add(text, Line(words, QT_TRANSLATE_NOOP("velox::OwnEventText", "proper length %1 m"),
                       {ThreeDecimals(p.properLength, words)}));
    // Compares only the parked and the ship frame, so the sentence stays the same when the diagram
    // is drawn in another frame.
    Add(text, words.Translate(
                  kContext, p.orderDiffers
                                ? QT_TRANSLATE_NOOP("velox::OwnEventText",
                                                    "The parked and the ship frame order them "
                                                    "differently in time.")
                                : QT_TRANSLATE_NOOP("velox::OwnEventText",
                                                    "The parked and the ship frame order them "
                                                    "alike in time.")));
    return text;
}

std::string OwnEventReadingsText(const OwnEvents& events, const std::array<char, 2>& chosen,
                                 double frameBeta, double shipBeta, double lightSpeed) {
    std::string text;
    // No Wording is involved: the names and units are fixed, so the rows keep the same keys
    // whatever the user's language.
    const auto add = [&text](const std::string& name, double value, const char* unit) {
        text += name + '\t' + FormatReadingValue(value) + '\t' + unit + '\n';
    };
    for (const OwnEvent& e : events.All()) {
        // frameBeta can be passed as it came, since ReadingOf clamps it. The ship frame's
        // coordinates are in the reading too but get no rows.
        const OwnEventReading r = ReadingOf(e, frameBeta, shipBeta);
        const std::string prefix = std::string("own_") + e.name;
        add(prefix + "_ct", r.frame.ct, "m");
        add(prefix + "_x", r.frame.x, "m");
        add(prefix + "_ct_parked", r.parked.ct, "m");
        add(prefix + "_x_parked", r.parked.x, "m");
    }
    // An empty slot of chosen holds '\0', a name no event can have, so Find returns null and the
    // interval row is left out unless both choices exist.
    const OwnEvent* a = events.Find(chosen[0]);
    const OwnEvent* b = events.Find(chosen[1]);
    if (a != nullptr && b != nullptr)
        add("own_interval", PairReadingOf(*a, *b, frameBeta, shipBeta, lightSpeed).interval,
            "m\u00b2");
    return text;
}

}  // namespace velox
