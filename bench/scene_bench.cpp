// Time of one animation step of the designed 541 x 279 scene on our own canvas, at the lowest,
// the starting and the highest speed, and the number of heap allocations per 10,000 steps.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "scene_rig.h"
#include "virtual_keys.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every allocation of the process goes through here, so a step that allocates shows up. The
// replacement pairs malloc with free on purpose; the compiler cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void AnimateStep(benchmark::State& state) {
    velox::testing::SceneRig rig;
    rig.scene.FormKeyDown(static_cast<int>(state.range(0)));
    for (auto _ : state) rig.scene.AnimateStep();

    const long before = allocations.load();
    rig.Steps(10000);
    state.counters["allocations_per_10k_steps"] = static_cast<double>(allocations.load() - before);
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
