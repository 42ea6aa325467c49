#pragma once

#include <vector>

#include "lesson.h"
#include "lesson_file.h"

namespace velox {

// The scene size and the speed a lesson is played at where it says nothing else: the window as
// designed, and the program's own starting speed.
inline constexpr int kRehearsalWidth = 541;
inline constexpr int kRehearsalHeight = 279;
inline constexpr double kRehearsalStartSpeed = 0.6;

// Plays every step of lesson on a scene of its own as the program plays it: each step at its
// speed (else the speed before it), from the first frame of a crossing to the setup's place, then
// on to the reveal's; and checks each answer against the scene's readings there. Returns one
// error per problem, with its field and no line: a place the crossing does not reach at that
// speed, an answer the readings contradict, a wrong choice whose statement also holds.
std::vector<LessonFileError> RehearseLesson(const Lesson& lesson);

}  // namespace velox
