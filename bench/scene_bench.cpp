// Time of one animation step of the designed 541 x 279 scene on our own canvas, at the lowest,
// the starting and the highest speed, and the number of heap allocations per 10,000 steps.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "scene_rig.h"
#include "virtual_keys.h"

namespace {

void AnimateStep(benchmark::State& state) {
    velox::testing::SceneRig rig;
    rig.scene.FormKeyDown(static_cast<int>(state.range(0)));
    for (auto _ : state) rig.scene.AnimateStep();

    const long before = velox::testing::AllocationCount();
    rig.Steps(10000);
    state.counters["allocations_per_10k_steps"] =
        static_cast<double>(velox::testing::AllocationCount() - before);
}

// End: 0.01c, key 0: 0.6c as at start, Home: 0.999c.
BENCHMARK(AnimateStep)
    ->ArgName("key")
    ->Arg(velox::kKeyEnd)
    ->Arg(0)
    ->Arg(velox::kKeyHome)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
