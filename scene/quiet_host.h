#pragma once

#include <string_view>

#include "scene_host.h"

namespace velox {

// The host of a scene that runs without a window: there are no events to dispatch, no status
// bar to write and nobody to close.
class QuietHost final : public SceneHost {
  public:
    void PumpEvents() override {}
    void SetSpeedText(std::string_view) override {}
    void RequestClose() override {}
};

}  // namespace velox
