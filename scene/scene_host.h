#pragma once

#include <string_view>

namespace velox {

// What the scene needs from the window that hosts it.
class SceneHost {
  public:
    virtual ~SceneHost() = default;

    // Dispatches every pending event (keys, repaints, resizes, timers, menu commands) and returns
    // once none is left. Handlers it runs may call back into the scene.
    virtual void PumpEvents() = 0;
    // Shows text in status panel 0.
    virtual void SetSpeedText(std::string_view text) = 0;
    // Asks for the program to end once control is back in the main event loop.
    virtual void RequestClose() = 0;
};

}  // namespace velox
