#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scene_host.h"

namespace velox::testing {

// A host that records what the scene asks of it and can run code inside the scene's event
// pumps, as a window's handlers would run there.
class TestHost final : public SceneHost {
  public:
    void PumpEvents() override {
        ++pumps;
        if (onPump) onPump(pumps);
    }
    void SetSpeedText(std::string_view text) override {
        speedText = text;
        ++speedTextWrites;
    }
    void RequestClose() override { ++closeRequests; }

    int pumps = 0;
    int speedTextWrites = 0;
    int closeRequests = 0;
    std::string speedText;
    // Called with the running count of pumps, 1 for the first.
    std::function<void(int)> onPump;
};

}  // namespace velox::testing
