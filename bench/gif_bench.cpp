#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "gif_encoder_thread.h"
#include "gif_recorder.h"
#include "scene_rig.h"
#include "shown_picture_file.h"

namespace {

// One picture of a crossing at 0.6c (every 4th step) encoded into the GIF: what writing a
// recording without a window costs per picture, and what the window's encoder thread does.
void EncodePicture(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    velox::testing::SceneRig rig;
    velox::ShownPicture shown;
    velox::GifRecorder recorder;
    recorder.Open(dir.filePath("a.gif"), 541 * zoom, 279 * zoom, velox::Theme::Dark);
    for (auto _ : state) {
        state.PauseTiming();
        rig.Steps(4);
        shown.Render(rig.canvas, velox::Theme::Dark, zoom);
        state.ResumeTiming();
        recorder.AddPicture(shown.Pixels(), 2);
    }
    recorder.Cancel();
}
BENCHMARK(EncodePicture)->Arg(1)->Arg(2)->Arg(4)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// What recording costs the window's thread per picture: handing the canvas to the encoder
// thread, 25 pictures a second (the encoder works in the pause between them, as in the window).
void HandOverPicture(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    velox::testing::SceneRig rig;
    velox::GifEncoderThread encoder;
    encoder.Open(dir.filePath("a.gif"), 541, 279, velox::Theme::Dark, zoom);
    for (auto _ : state) {
        state.PauseTiming();
        rig.Steps(8);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        state.ResumeTiming();
        encoder.Add(rig.canvas, 4);
    }
    encoder.Cancel();
}
BENCHMARK(HandOverPicture)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("zoom")
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
