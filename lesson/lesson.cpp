/*
 * Picks a lesson text by language and translates moments and readings to and from the names used
 * in lesson files. Each enum has one table that serves both directions, so a name that can be
 * written can also be read back. The four public name functions only choose the table for NameIn
 * or ValueIn.
 */
#include "lesson.h"

#include <array>
#include <utility>

namespace velox {
namespace {

// A new moment needs an entry here and a larger array size; without an entry, MomentName gives an
// empty name and MomentNamed cannot find it.
constexpr std::array<std::pair<LessonMoment, std::string_view>, 5> kMomentNames{{
    {LessonMoment::RearOverLeftParked, "rear-over-left-parked"},
    {LessonMoment::RearOverRightParked, "rear-over-right-parked"},
    {LessonMoment::FrontOverLeftParked, "front-over-left-parked"},
    {LessonMoment::FrontOverRightParked, "front-over-right-parked"},
    {LessonMoment::PulseLeavesLeftParked, "pulse-leaves-left-parked"},
}};

// The readings' own names (readings.h), and the elapsed times.
constexpr std::array<std::pair<LessonReading, std::string_view>, 14> kReadingNames{{
    {LessonReading::Frame, "frame"},
    {LessonReading::Velocity, "velocity"},
    {LessonReading::VOverC, "v_over_c"},
    {LessonReading::Gamma, "gamma"},
    {LessonReading::ParkedClock, "parked_clock"},
    {LessonReading::RearClock, "rear_clock"},
    {LessonReading::FrontClock, "front_clock"},
    {LessonReading::Lag, "lag"},
    {LessonReading::ShipLength, "ship_length"},
    {LessonReading::RearFaceWidth, "rear_face_width"},
    {LessonReading::FrontFaceWidth, "front_face_width"},
    {LessonReading::ParkedElapsed, "parked_elapsed"},
    {LessonReading::RearElapsed, "rear_elapsed"},
    {LessonReading::FrontElapsed, "front_elapsed"},
}};

template <typename Table, typename Value>
std::string_view NameIn(const Table& table, Value value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return {};
}

// Value appears only in the return type and cannot be deduced, so it comes first and callers spell
// it out. Names must match exactly, including case.
template <typename Value, typename Table>
std::optional<Value> ValueIn(const Table& table, std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace

const std::string& LessonText::In(std::string_view language) const {
    // "de_CH" and "de-CH" fall back to "de", then to English.
    if (const auto found = byLanguage.find(language); found != byLanguage.end())
        return found->second;
    // "de_CH" is cut to "de"; a code without a separator stays whole, so the second search misses
    // as well.
    const std::string_view base = language.substr(0, language.find_first_of("_-"));
    if (const auto found = byLanguage.find(base); found != byLanguage.end()) return found->second;
    // Static, so that the returned reference stays valid after the call when there is no English
    // text either.
    static const std::string kNone;
    const auto english = byLanguage.find("en");
    return english != byLanguage.end() ? english->second : kNone;
}

std::string_view MomentName(LessonMoment moment) {
    return NameIn(kMomentNames, moment);
}

std::optional<LessonMoment> MomentNamed(std::string_view name) {
    return ValueIn<LessonMoment>(kMomentNames, name);
}

std::string_view ReadingName(LessonReading reading) {
    return NameIn(kReadingNames, reading);
}

std::optional<LessonReading> ReadingNamed(std::string_view name) {
    return ValueIn<LessonReading>(kReadingNames, name);
}

}  // namespace velox
