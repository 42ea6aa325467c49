/*
 * Finds the frame a lesson asks for and tests what the readings say there. StepToPlace calls the
 * caller's step, then looks for a frame number or, through SceneShowsMoment, a clock passing or a
 * pulse start; it holds the scene as const, so step must advance that same scene.
 * LessonConditionHolds gets its operands from LessonReadingValue, which takes elapsed times
 * against readings saved at the setup.
 */
#include "lesson_scene.h"

#include <cmath>

namespace velox {

bool SceneShowsMoment(const Scene& scene, LessonMoment moment) {
    if (!scene.Shown.Valid) return false;
    const int left = scene.StationaryX;
    const int right = scene.StationaryX + scene.ClockSpacing;
    // Now at or past x, before still short of it, so a passage matches on one frame: for x = 100,
    // a centre going from 98 to 101 matches, and the next frame, from 101 to 104, does not.
    const auto reaches = [](const MovingClock& now, const MovingClock& before, int x) {
        return now.CenterX >= x && before.CenterX < x;
    };
    switch (moment) {
        case LessonMoment::RearOverLeftParked:
            return reaches(scene.MovingLeft, scene.Shown.RearBefore, left);
        case LessonMoment::RearOverRightParked:
            return reaches(scene.MovingLeft, scene.Shown.RearBefore, right);
        case LessonMoment::FrontOverLeftParked:
            return reaches(scene.MovingRight, scene.Shown.FrontBefore, left);
        case LessonMoment::FrontOverRightParked:
            return reaches(scene.MovingRight, scene.Shown.FrontBefore, right);
        case LessonMoment::PulseLeavesLeftParked:
            return scene.Shown.PulseOffsetRightBefore == 0.0;
    }
    return false;
}

double LessonReadingValue(LessonReading reading, const Readings& now, const Readings& atSetup) {
    switch (reading) {
        case LessonReading::Frame:
            return now.frame;
        case LessonReading::Velocity:
            return now.velocity;
        case LessonReading::VOverC:
            return now.v_over_c;
        case LessonReading::Gamma:
            return now.gamma;
        case LessonReading::ParkedClock:
            return now.parked_clock;
        case LessonReading::RearClock:
            return now.rear_clock;
        case LessonReading::FrontClock:
            return now.front_clock;
        case LessonReading::Lag:
            return now.lag;
        case LessonReading::ShipLength:
            return now.ship_length;
        case LessonReading::RearFaceWidth:
            return now.rear_face_width;
        case LessonReading::FrontFaceWidth:
            return now.front_face_width;
        case LessonReading::ParkedElapsed:
            // The change since the setup: 120 ns there and 150 ns now give 30. The cases above
            // ignore atSetup.
            return now.parked_clock - atSetup.parked_clock;
        case LessonReading::RearElapsed:
            return now.rear_clock - atSetup.rear_clock;
        case LessonReading::FrontElapsed:
            return now.front_clock - atSetup.front_clock;
    }
    return 0;
}

// Frame, VOverC and Gamma reach the default; a new reading with a unit needs a case here as well
// as in LessonReadingValue.
std::string_view LessonReadingUnit(LessonReading reading) {
    switch (reading) {
        case LessonReading::Velocity:
            return "m/s";
        case LessonReading::ParkedClock:
        case LessonReading::RearClock:
        case LessonReading::FrontClock:
        case LessonReading::Lag:
        case LessonReading::ParkedElapsed:
        case LessonReading::RearElapsed:
        case LessonReading::FrontElapsed:
            return "ns";
        case LessonReading::ShipLength:
            return "m";
        case LessonReading::RearFaceWidth:
        case LessonReading::FrontFaceWidth:
            return "px";
        default:
            return "";
    }
}

bool LessonConditionHolds(const LessonCondition& condition, const Readings& now,
                          const Readings& atSetup) {
    const double value = LessonReadingValue(condition.reading, now, atSetup);
    // Another reading takes precedence over the fixed value; with neither set the comparison is
    // against 0.
    const double other = condition.otherReading
                             ? LessonReadingValue(*condition.otherReading, now, atSetup)
                             : condition.value.value_or(0);
    switch (condition.compare) {
        case LessonCondition::Compare::Less:
            return value < other;
        case LessonCondition::Compare::Greater:
            return value > other;
        case LessonCondition::Compare::Near:
            // The bound is included: 10 is near 10.5 at a tolerance of 0.5. Less and Greater are
            // strict, so equal values satisfy neither.
            return std::abs(value - other) <= condition.tolerance;
    }
    return false;
}

bool StepToPlace(const Scene& scene, const LessonPlace& place, bool after,
                 const std::function<void()>& step) {
    const auto there = [&] {
        if (!scene.Shown.Valid) return false;
        if (place.frame) return scene.Shown.Frame == *place.frame;
        return place.moment && SceneShowsMoment(scene, *place.moment);
    };
    if (!after && there()) return true;
    // A crossing is shorter than the frame counter's range, so this many steps reach the end of
    // the crossing, where the search gives up.
    for (int i = 0; i < Scene::kFrameWrap; ++i) {
        step();
        // Tested before the restart, so a frame that shows the place and restarts the ship counts
        // as found. On failure the scene stays where the steps took it.
        if (there()) return true;
        if (scene.Shown.ShipRestarted) return false;
    }
    return false;
}

// A question without choices has no right choice, even when chosen equals answer.
bool ChoiceIsRight(const LessonAsk& ask, int chosen) {
    return ask.choices.size() > 0 && chosen == ask.answer;
}

// Both ends count: an answer of 20 with a tolerance of 0.5 accepts 19.5 to 20.5.
bool NumberIsRight(const LessonNumber& number, double given) {
    return std::abs(given - number.answer) <= number.tolerance;
}

}  // namespace velox
