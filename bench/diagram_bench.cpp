// Time to draw the spacetime diagram for one presented frame: its geometry extended from the
// last repaint's and painted, antialiased, into an image of the panel's size. Worst cases: a whole
// crossing at 0.6c (frame 3000) and the longest one the frame counter allows, at 0.01c (frame
// 32759, the most ticks and pulses), in both frames.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "diagram_painter.h"
#include "frame_boost.h"
#include "own_events.h"
#include "own_events_painter.h"
#include "spacetime_diagram.h"

namespace {

constexpr double kC = 299792458.0;
// Frames between two repaints of the panel while the animation runs: 200 steps a second, a
// repaint at most every 200 ms.
constexpr int kFramesPerRepaint = 40;

void DrawDiagram(benchmark::State& state) {
    velox::DiagramInput input;
    input.Velocity = static_cast<double>(state.range(0)) / 100 * kC;
    input.FrameCount = static_cast<int>(state.range(1));
    const auto frame =
        state.range(2) == 0 ? velox::DiagramFrame::Parked : velox::DiagramFrame::Ship;
    QImage image(360, 400, QImage::Format_ARGB32_Premultiplied);
    velox::SpacetimeDiagram diagram;
    velox::DiagramPainter painter;
    velox::DiagramLook look;
    look.fit = velox::DiagramFit::PresentReadable;
    const int now = input.FrameCount;
    for (auto _ : state) {
        // The panel's diagram as the last repaint left it, kFramesPerRepaint frames before.
        state.PauseTiming();
        input.FrameCount = now - kFramesPerRepaint;
        velox::BuildDiagram(input, frame, diagram);
        input.FrameCount = now;
        state.ResumeTiming();
        velox::BuildDiagram(input, frame, diagram);
        QPainter onImage(&image);
        painter.Paint(onImage, QRectF(image.rect()), diagram, look);
    }
    state.counters["lines"] = static_cast<double>(diagram.lines.size() + diagram.ticks.size());
}

// The geometry alone (worldlines, ticks, pulses, events), for what painting adds to it.
void BuildDiagramOnly(benchmark::State& state) {
    velox::DiagramInput input;
    input.Velocity = static_cast<double>(state.range(0)) / 100 * kC;
    input.FrameCount = static_cast<int>(state.range(1));
    velox::SpacetimeDiagram diagram;
    for (auto _ : state) {
        diagram.built = false;  // built anew, as for a new speed
        velox::BuildDiagram(input, velox::DiagramFrame::Parked, diagram);
        benchmark::DoNotOptimize(diagram.lines.data());
    }
}

// One refresh of a glide between frames, drawn large (1920×1080) with the hyperbolae and 26 of a
// student's events: the frame moves, so the geometry is built anew each time, then painted.
void GlideLargeDiagram(benchmark::State& state) {
    velox::DiagramInput input;
    input.Velocity = 0.6 * kC;
    input.FrameCount = static_cast<int>(state.range(0));
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    velox::SpacetimeDiagram diagram;
    velox::DiagramPainter painter;
    velox::DiagramLook look;
    look.fit = velox::DiagramFit::PresentReadable;
    look.large = true;
    look.hyperbolae = true;
    velox::OwnEvents events;
    for (int i = 0; i < 26; ++i) events.Add({20.0 * i, 10.0 * i}, 0.0);
    velox::OwnEventsLook own;
    own.events = &events;
    own.chosen = {'A', 'B'};
    double beta = 0.1;
    for (auto _ : state) {
        beta = beta < 0.5 ? beta + 0.001 : 0.1;
        velox::BuildBoostedDiagram(input, beta, diagram);
        own.frameBeta = beta;
        QPainter onImage(&image);
        painter.Paint(onImage, QRectF(image.rect()), diagram, look);
        velox::PaintOwnEvents(onImage, painter.Layout(), own);
    }
}

// One repaint of a large diagram (1920×1080) that stands still, with 26 of a student's events and
// the hyperbolae, without and with the calibration grid: laid out and painted anew, the geometry
// as built.
void RepaintLargeDiagram(benchmark::State& state) {
    velox::DiagramInput input;
    input.Velocity = 0.6 * kC;
    input.FrameCount = static_cast<int>(state.range(0));
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    velox::SpacetimeDiagram diagram;
    velox::BuildBoostedDiagram(input, 0.3, diagram);
    velox::DiagramPainter painter;
    velox::DiagramLook look;
    look.fit = velox::DiagramFit::PresentReadable;
    look.large = true;
    look.hyperbolae = true;
    look.calibration = state.range(1) != 0;
    velox::OwnEvents events;
    for (int i = 0; i < 26; ++i) events.Add({20.0 * i, 10.0 * i}, 0.0);
    velox::OwnEventsLook own;
    own.events = &events;
    own.chosen = {'A', 'B'};
    own.frameBeta = 0.3;
    for (auto _ : state) {
        QPainter onImage(&image);
        painter.Paint(onImage, QRectF(image.rect()), diagram, look);
        velox::PaintOwnEvents(onImage, painter.Layout(), own);
    }
    state.counters["grid_lines"] = static_cast<double>(painter.Layout().calibration.lines.size());
}

BENCHMARK(RepaintLargeDiagram)
    ->ArgNames({"frame", "calibration"})
    ->Args({3000, 0})
    ->Args({3000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

BENCHMARK(GlideLargeDiagram)
    ->ArgNames({"frame"})
    ->Args({3000})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

BENCHMARK(BuildDiagramOnly)
    ->ArgNames({"percent_c", "frame"})
    ->Args({60, 3000})
    ->Args({1, 32759})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(DrawDiagram)
    ->ArgNames({"percent_c", "frame", "ship_frame"})
    ->Args({60, 3000, 0})
    ->Args({60, 3000, 1})
    ->Args({1, 32759, 0})
    ->Args({1, 32759, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Text needs a Gui application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
