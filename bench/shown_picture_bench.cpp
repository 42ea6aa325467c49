#include <benchmark/benchmark.h>

#include <vector>

#include "scene_rig.h"
#include "shown_picture.h"

namespace {

// What a zoomed or light window adds to a paint: the canvas pixels of one step's touched
// rectangle (a 100 x 100 area, about a moving face) shown at zoom into the window's picture.
void RenderShownRect(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    const auto theme = state.range(1) != 0 ? velox::Theme::Light : velox::Theme::Dark;
    velox::testing::SceneRig rig;
    rig.Steps(500);
    const int width = rig.canvas.Width() * zoom;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(rig.canvas.Height() * zoom));
    for (auto _ : state) {
        velox::RenderShown(rig.canvas.Pixels(), rig.canvas.Width(), {200, 20, 300, 120}, theme,
                           zoom, shown.data(), width);
        benchmark::DoNotOptimize(shown.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RenderShownRect)->ArgsProduct({{1, 2, 4}, {0, 1}})->ArgNames({"zoom", "light"});

}  // namespace

BENCHMARK_MAIN();
