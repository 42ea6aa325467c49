#pragma once

#include <string>
#include <string_view>

#include "scene_host.h"

namespace velox {

// The scene's host in the page. JavaScript runs one thing at a time, so the page's input waits
// for a step to end and there is nothing to dispatch inside one; a page cannot close itself.
class WebHost final : public SceneHost {
  public:
    void PumpEvents() override {}
    void SetSpeedText(std::string_view text) override { speedText_ = text; }
    void RequestClose() override {}

    std::string_view SpeedText() const { return speedText_; }

  private:
    std::string speedText_;
};

}  // namespace velox
