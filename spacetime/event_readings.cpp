/*
 * Builds one string of tab-separated readings, four lines per event through AppendEvent and then
 * the interval, stopping at the first event that is null.
 */
#include "event_readings.h"

#include "event_interval.h"
#include "readings.h"

namespace velox {
namespace {

void Append(std::string& text, const char* name, double value, const char* unit) {
    text += name;
    text += '\t';
    text += FormatReadingValue(value);
    text += '\t';
    text += unit;
    text += '\n';
}

void AppendEvent(std::string& text, const char* prefix, const EventCoordinates& e) {
    const std::string p = prefix;
    // Times are held in seconds, so 4.01e-7 is written as 401 ns.
    Append(text, (p + "t").c_str(), e.t * 1e9, "ns");
    Append(text, (p + "x").c_str(), e.x, "m");
    Append(text, (p + "t_prime").c_str(), e.tPrime * 1e9, "ns");
    Append(text, (p + "x_prime").c_str(), e.xPrime, "m");
}

}  // namespace

std::string EventReadingsText(const EventCoordinates* a, const EventCoordinates* b,
                              double lightSpeed) {
    std::string text;
    if (a == nullptr) return text;
    AppendEvent(text, "event_a_", *a);
    if (b == nullptr) return text;
    AppendEvent(text, "event_b_", *b);
    // The parked frame's value alone is written; intervalPrime may differ from it in the last
    // digits.
    Append(text, "interval", IntervalOf(*a, *b, lightSpeed).interval, "m\u00b2");
    return text;
}

}  // namespace velox
