// Time of one animation step of the designed 541 x 279 scene on our own canvas, at the lowest,
// the starting and the highest speed, and the number of heap allocations per 10,000 steps; the
// same step recorded by the timeline, and a recorded frame drawn again (a step back or a scrub).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "scene_rig.h"
#include "timeline.h"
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

// The step as the window takes it: recorded, so that it can be shown again.
void RecordedStep(benchmark::State& state) {
    velox::testing::SceneRig rig;
    velox::Timeline timeline(rig.scene, rig.canvas);
    for (auto _ : state) timeline.Run();

    const long before = velox::testing::AllocationCount();
    for (int i = 0; i < 10000; ++i) timeline.Run();
    state.counters["allocations_per_10k_steps"] =
        static_cast<double>(velox::testing::AllocationCount() - before);
}
BENCHMARK(RecordedStep)->Unit(benchmark::kMicrosecond);

// Scrubbing back and forth between two recorded frames 1,000 apart.
void ShowRecordedFrame(benchmark::State& state) {
    velox::testing::SceneRig rig;
    velox::Timeline timeline(rig.scene, rig.canvas);
    for (int i = 0; i < 2000; ++i) timeline.Run();
    int frame = 1000;
    for (auto _ : state) {
        timeline.ShowFrame(frame);
        frame = 3000 - frame;
    }
    const long before = velox::testing::AllocationCount();
    for (int i = 0; i < 10000; ++i) timeline.ShowFrame(1000 + (i % 2) * 1000);
    state.counters["allocations_per_10k_shows"] =
        static_cast<double>(velox::testing::AllocationCount() - before);
}
BENCHMARK(ShowRecordedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
