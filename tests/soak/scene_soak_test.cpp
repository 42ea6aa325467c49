// A million frames under a storm of keys and layouts: the speed stays in range, the speed text
// always reads back as the speed, and the only allocations are the canvas's own on resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include "allocation_counter.h"
#include "pixel_canvas.h"
#include "scene.h"

namespace velox {
namespace {

// Keeps the last speed text in a fixed buffer, so the host itself never allocates.
class SoakHost final : public SceneHost {
  public:
    void PumpEvents() override {}
    void SetSpeedText(std::string_view text) override {
        length = std::min(text.size(), sizeof text_);
        std::memcpy(text_, text.data(), length);
    }
    void RequestClose() override { ++closeRequests; }
    std::string_view Text() const { return {text_, length}; }

    long closeRequests = 0;
    std::size_t length = 0;

  private:
    char text_[128] = {};
};

TEST(SceneSoak, MillionStepsUnderKeysAndLayouts) {
    constexpr long kSteps = 1'000'000;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> keyCode(0, 255);
    std::uniform_int_distribution<int> size(-50, 4000);
    std::uniform_int_distribution<int> percent(0, 99);

    PixelCanvas canvas(541, 279);
    SoakHost host;
    Scene scene(canvas, host);
    scene.FormResize(541, 279);
    const double c = scene.LightSpeed;
    constexpr std::string_view kLabel = "Relative Velocity: ";

    long keys = 0;
    long layouts = 0;
    long stepAllocations = 0;
    for (long step = 0; step < kSteps; ++step) {
        const long before = testing::AllocationCount();
        scene.AnimateStep();
        const int roll = percent(random);
        if (roll < 3) {
            // A key, now and then held down: a burst of auto-repeats.
            const int key = keyCode(random);
            const int repeats = roll == 0 ? 1 + percent(random) / 4 : 1;
            for (int r = 0; r < repeats; ++r, ++keys) {
                scene.FormKeyDown(key);
                ASSERT_GE(scene.Velocity, 0.01 * c) << "key " << key;
                ASSERT_LE(scene.Velocity, 0.999 * c) << "key " << key;
                const std::string_view text = host.Text();
                ASSERT_EQ(text.substr(0, kLabel.size()), kLabel);
                char number[32] = {};
                text.substr(kLabel.size()).copy(number, sizeof number - 1);
                const double shown = std::strtod(number, nullptr);
                ASSERT_NEAR(shown, scene.Velocity / c, 0.00005 + 1e-12) << text;
            }
        }
        stepAllocations += testing::AllocationCount() - before;
        if (step % 997 == 0) {
            // A resize: the only place the canvas may allocate.
            const int width = size(random);
            const int height = size(random);
            canvas.Resize(width, height);
            scene.FormResize(width, height);
            ++layouts;
        }
    }
    EXPECT_EQ(stepAllocations, 0);
    EXPECT_GT(keys, 20000);
    EXPECT_GT(layouts, 1000);
    RecordProperty("keys", static_cast<int>(keys));
    RecordProperty("layouts", static_cast<int>(layouts));
}

}  // namespace
}  // namespace velox
