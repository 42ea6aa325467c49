// Time to draw one frame of the ship frame's picture of the designed 541 x 279 scene, after the
// frame before, at the lowest, the starting and the highest speed, and the heap allocations per
// 10,000 frames. At 0.999c the parked frame's stars are crowded 22 times as close.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "scene_rig.h"
#include "ship_frame_picture.h"

namespace {

void ShipFrameDraw(benchmark::State& state) {
    velox::testing::SceneRig rig;
    const double velocity = static_cast<double>(state.range(0)) / 1000.0 * rig.scene.LightSpeed;
    velox::PixelCanvas canvas(541, 279);
    velox::ShipFramePicture picture(canvas);
    picture.LayOut(velox::ShipFrameLayoutOf(rig.scene));
    int frame = 0;
    for (auto _ : state) {
        picture.Draw(frame, velocity, rig.scene.LightSpeed);
        frame = frame == 3000 ? 0 : frame + 1;
    }
    const long before = velox::testing::AllocationCount();
    for (int i = 0; i < 10000; ++i) picture.Draw(i % 3000, velocity, rig.scene.LightSpeed);
    state.counters["allocations_per_10k_frames"] =
        static_cast<double>(velox::testing::AllocationCount() - before);
}
BENCHMARK(ShipFrameDraw)->ArgName("v_per_mille")->Arg(10)->Arg(600)->Arg(999)->Unit(
    benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
