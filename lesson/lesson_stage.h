#pragma once

#include "lesson.h"
#include "scene.h"
#include "timeline.h"

namespace velox {

// What a lesson step does to the scene, the same in the window and on the page. The scene must
// not be in the middle of a step.

// Goes back to the crossing's first frame, takes the setup's speed there (a new speed drops the
// frames after it) and steps on to its place. False when the crossing ends first. For a setup
// with a place; the caller pauses the animation.
bool StageSetup(Scene& scene, Timeline& timeline, const LessonSetup& setup);

// Steps on from the frame on screen to place's next occurrence (a frame: that frame). False when
// the crossing ends first.
bool StageReveal(Scene& scene, Timeline& timeline, const LessonPlace& place);

}  // namespace velox
