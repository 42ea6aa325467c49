#include "diagram_input.h"

#include "scene.h"

namespace velox {

DiagramInput DiagramInputFromScene(const Scene& scene) {
    return DiagramInput{scene.FrameCount, scene.Velocity,     scene.LightSpeed,
                        scene.StationaryX, scene.ClockSpacing, scene.SceneWidth};
}

}  // namespace velox
