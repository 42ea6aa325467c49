// Time to work out what an eye at the left parked clock sees of the four clocks in one frame of
// the designed 541 x 279 scene (eight retarded-time solutions: three points of each ship face
// and the two parked clocks), at the lowest, the starting and the highest speed, and the heap
// allocations per 10,000 frames.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "scene_rig.h"
#include "seen_view.h"

namespace {

void SeenFrame(benchmark::State& state) {
    velox::testing::SceneRig rig;
    const double velocity = static_cast<double>(state.range(0)) / 1000.0 * rig.scene.LightSpeed;
    const velox::EyePlace eye = velox::DefaultEyePlace(rig.scene);
    int frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velox::SeenAt(rig.scene, eye, frame, velocity));
        frame = frame == 3000 ? 0 : frame + 1;
    }
    const long before = velox::testing::AllocationCount();
    for (int i = 0; i < 10000; ++i)
        benchmark::DoNotOptimize(velox::SeenAt(rig.scene, eye, i % 3000, velocity));
    state.counters["allocations_per_10k_frames"] =
        static_cast<double>(velox::testing::AllocationCount() - before);
}
BENCHMARK(SeenFrame)->ArgName("v_per_mille")->Arg(10)->Arg(600)->Arg(999)->Unit(
    benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
