#pragma once

namespace velox {

class Scene;

// What the spacetime diagram is a function of: the frame on screen, the speed and the layout
// of the scene. Units as in the scene: metres (one metre is one pixel), seconds, m/s.
struct DiagramInput {
    int FrameCount = 0;              // frame on screen; frame n shows parked time (n + 1) ns
    int FirstFrame = 1;              // the crossing's first frame, where the diagram starts
    double Velocity = 0.6 * 299792458.0;  // ship speed v, m/s
    double LightSpeed = 299792458.0;      // c, m/s
    int StationaryX = 220;           // x of the left parked clock's centre
    int ClockSpacing = 100;          // x distance between the parked clocks' centres
    int SceneWidth = 541;            // the scene's width; light is followed across it

    bool operator==(const DiagramInput&) const = default;
};

// The diagram's input for what the scene shows now.
DiagramInput DiagramInputFromScene(const Scene& scene);

// The frame of reference the diagram is drawn in.
enum class DiagramFrame { Parked, Ship };

}  // namespace velox
