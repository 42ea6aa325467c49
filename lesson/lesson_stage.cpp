#include "lesson_stage.h"

#include "lesson_scene.h"

namespace velox {

bool StageSetup(Scene& scene, Timeline& timeline, const LessonSetup& setup) {
    // As the lesson was checked: from the crossing's first frame, at the step's speed.
    if (timeline.Latest() >= timeline.First()) timeline.ShowFrame(timeline.First());
    if (setup.speed) {
        scene.SetSpeed(*setup.speed * scene.LightSpeed);
        scene.RedrawFrame();
    }
    if (!setup.pausedAt) return true;
    return StepToPlace(scene, *setup.pausedAt, false, [&timeline] { timeline.StepForward(1); });
}

bool StageReveal(Scene& scene, Timeline& timeline, const LessonPlace& place) {
    return StepToPlace(scene, place, true, [&timeline] { timeline.StepForward(1); });
}

}  // namespace velox
