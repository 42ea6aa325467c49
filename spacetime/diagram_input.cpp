#include "diagram_input.h"

#include <algorithm>

#include "scene.h"

namespace velox {

DiagramInput DiagramInputFromScene(const Scene& scene) {
    // The frame the picture shows, also after the step that ended a crossing (which set the
    // counter to 0 for the next one); before the first frame, the frame the scene starts from.
    const int frame = scene.Shown.Valid ? scene.Shown.Frame : Scene::kFirstFrame;
    return DiagramInput{frame,
                        std::min(Scene::kFirstFrame, frame),
                        scene.Velocity,
                        scene.LightSpeed,
                        scene.StationaryX,
                        scene.ClockSpacing,
                        scene.SceneWidth};
}

}  // namespace velox
