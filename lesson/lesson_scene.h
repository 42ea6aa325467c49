#pragma once

#include <functional>

#include "lesson.h"
#include "readings.h"
#include "scene.h"

namespace velox {

// Whether the frame the scene shows is moment: the first frame a ship clock's centre is at or
// past a parked clock's centre (the ship moves to the right), or a frame whose rightward pulse
// starts at the left parked clock (one per 201 frames, the dashes' period).
bool SceneShowsMoment(const Scene& scene, LessonMoment moment);

// The value of reading: that of now, or for an elapsed time the clock's change from atSetup to
// now (ns).
double LessonReadingValue(LessonReading reading, const Readings& now, const Readings& atSetup);

// The unit of reading as the readings name it ("ns", "m/s", "px"; empty for none).
std::string_view LessonReadingUnit(LessonReading reading);

// Whether condition is true of the readings now (elapsed times since atSetup).
bool LessonConditionHolds(const LessonCondition& condition, const Readings& now,
                          const Readings& atSetup);

// Takes steps with step, one frame each, until the scene shows place. With after, the frame it
// shows now does not count: the next occurrence of a moment is wanted. False when the crossing
// ended first, the place not being in it at this speed and size.
bool StepToPlace(const Scene& scene, const LessonPlace& place, bool after,
                 const std::function<void()>& step);

// A student's answers: a choice is right when it is the lesson's answer; a number when it is
// within the tolerance of the lesson's.
bool ChoiceIsRight(const LessonAsk& ask, int chosen);
bool NumberIsRight(const LessonNumber& number, double given);

}  // namespace velox
