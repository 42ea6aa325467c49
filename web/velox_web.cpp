// What the page calls: the desktop's scene, timeline, readings and diagram behind a small C
// interface. JavaScript only shows what these return and forwards the user's input.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clock_labels.h"
#include "decimal_text.h"
#include "diagram_input.h"
#include "diagram_layout.h"
#include "diagram_setup.h"
#include "diagram_svg.h"
#include "elapsed_times.h"
#include "event_readout.h"
#include "frame_boost.h"
#include "frame_readings.h"
#include "lesson_file.h"
#include "lesson_page.h"
#include "lesson_session.h"
#include "lesson_stage.h"
#include "own_event_readout.h"
#include "own_events.h"
#include "pixel_canvas.h"
#include "readings.h"
#include "scene.h"
#include "ship_frame_picture.h"
#include "shown_picture.h"
#include "spacetime_diagram.h"
#include "speed_entry.h"
#include "timeline.h"
#include "touch_recorder.h"
#include "touched_rects.h"
#include "web_host.h"
#include "wording.h"

namespace velox {
namespace {

struct Page {
    PixelCanvas canvas;
    // What the scene draws goes through it, so that the few small areas a step touches are
    // put on the page's canvas one by one, not their bounding rectangle (most of the scene).
    TouchRecorder drawing{canvas};
    WebHost host;
    Scene scene{drawing, host, "."};
    Timeline timeline{scene, canvas};
    Theme theme = Theme::Dark;
    // The picture as the page's canvas takes it: bytes R, G, B, A.
    std::vector<std::uint32_t> rgba;
    TouchedRects changed;  // of rgba, since the page last took it
    std::string text;      // the last text handed to the page
    TableWording words;    // the page's language: its translations and decimal point
    std::string decimalPoint = ".";
    SpacetimeDiagram diagram;
    // The events the Event A and B lists show, their names, and the events chosen in them.
    std::vector<NotableEvent> listed;
    std::vector<std::string> listedNames;
    std::array<NotableEvent, 2> chosen{};
    std::array<bool, 2> isChosen{};
    std::array<int, kClockLabelCount * 4> labelBoxes{};
    // The scene in the ship's frame: its picture drawn from the frame the scene drew, on a
    // canvas of its own that has memory only while that frame is shown.
    SceneFrame sceneFrame = SceneFrame::Parked;
    PixelCanvas shipCanvas;
    TouchRecorder shipDrawing{shipCanvas};
    ShipFramePicture shipPicture{shipDrawing};
    // The diagram's frame as a velocity, the student's events, the keyboard's cursor (parked
    // x, c·t) and where the last drawing put the diagram's metres.
    FrameGlide glide;
    OwnEvents own;
    OwnChoice ownChosen;
    bool cursorShown = false;
    DiagramPoint cursor;
    DiagramMap labMap;
    // The lesson on, if any, and the readings at its step's setup.
    std::unique_ptr<LessonSession> lesson;
    Readings lessonSetup;
};

std::unique_ptr<Page> page;

bool InShipFrame() { return page->sceneFrame == SceneFrame::Ship; }

// Lays the ship frame's picture out anew over the scene's layout (nothing in the parked frame).
void LayOutShipFrame() {
    if (!InShipFrame()) {
        page->shipCanvas.Resize(0, 0);
        return;
    }
    page->shipCanvas.Resize(page->canvas.Width(), page->canvas.Height());
    page->shipPicture.LayOut(ShipFrameLayoutOf(page->scene));
}

// Brings rgba up to date with what the scene drew since the last call (or all of it); in the
// ship's frame, with its picture of the frame the scene drew.
void Collect(bool all) {
    const int width = page->canvas.Width();
    const int height = page->canvas.Height();
    TouchedRects touched;
    page->drawing.TakeTouched(touched);
    const PixelCanvas* shown = &page->canvas;
    if (InShipFrame()) {
        const Scene& scene = page->scene;
        const ShipFrameDrawn& drawn = page->shipPicture.Drawn();
        if (scene.Shown.Valid && !(drawn.valid && drawn.frame == scene.Shown.Frame &&
                                   drawn.velocity == scene.Shown.FrontVelocity))
            page->shipPicture.Draw(scene.Shown.Frame, scene.Shown.FrontVelocity, scene.LightSpeed);
        touched.Clear();
        page->shipDrawing.TakeTouched(touched);
        shown = &page->shipCanvas;
    }
    if (all) {
        touched.Clear();
        touched.Add({0, 0, width, height});
    }
    for (const TRect& r : touched) {
        RenderShown(shown->Pixels(), width, r, page->theme, 1, page->rgba.data(), width);
        // 0xFFRRGGBB in memory (little-endian) is B, G, R, A; ImageData wants R, G, B, A.
        for (int y = r.Top; y < r.Bottom; ++y) {
            std::uint32_t* row = page->rgba.data() + static_cast<std::ptrdiff_t>(y) * width;
            for (int x = r.Left; x < r.Right; ++x) {
                const std::uint32_t p = row[x];
                row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        page->changed.Add(r);
    }
}

const char* Handed(std::string text) {
    page->text = std::move(text);
    return page->text.c_str();
}

// A diagram text (its English text or pattern) in the page's language.
std::string Shown(const std::string& english) {
    return page->words.Translate("velox::SpacetimeDiagram", english.c_str());
}

// A label as the desktop writes it in the same language: its number with the language's decimal
// point and no grouping.
std::string Translated(const DiagramLabel& label) {
    std::string argument = label.argument;
    if (!argument.empty() && std::isfinite(label.number))
        argument = page->words.Number(label.number, label.decimals);
    return ArgText(Shown(label.source), {argument});
}

// The legend in the page's language and, with grid 1 (the desktop's Calibration grid), the
// calibration grid with its hyperbolae labelled.
void Calibrate(const SpacetimeDiagram& d, int grid, SvgOptions& options) {
    options.calibration = grid == 1;
    options.hyperbolaLabel = Shown("c\u00b7\u03c4 = %1 m");
    for (std::size_t i = 0; i < options.legend.size(); ++i)
        options.legend[i] = Shown(LegendEntryOf(d, static_cast<int>(i)).source);
}

bool SameEvent(const NotableEvent& a, const NotableEvent& b) {
    return a.kind == b.kind && a.t == b.t && a.x == b.x;
}

// Where the event chosen as A (0) or B (1) is in the lists now, 0 for none.
int ListedIndex(int which) {
    const std::size_t w = static_cast<std::size_t>(which);
    return page->isChosen[w] ? ListedIndexOf(page->listed, page->chosen[w]) : 0;
}

// The coordinates of a chosen event in both frames, or null.
const EventCoordinates* Chosen(int which, EventCoordinates& storage) {
    const std::size_t w = static_cast<std::size_t>(which);
    if (!page->isChosen[w]) return nullptr;
    const NotableEvent& e = page->chosen[w];
    storage = CoordinatesOf(e.x, e.t, page->diagram.velocity, page->diagram.lightSpeed);
    return &storage;
}

// Sets v/c as the Readings panel does: the frame on screen is drawn again at it when paused.
void SetSpeedRatio(double ratio, int paused) {
    page->scene.SetSpeed(ratio * page->scene.LightSpeed);
    if (paused != 0) page->scene.RedrawFrame();
    Collect(false);
}

double ShipBeta() {
    return ClampFrameBeta(page->scene.Velocity / page->scene.LightSpeed);
}

// The diagram of the frame on screen in the frame the control has reached: at the stops the
// parked or the ship frame's own, as the desktop draws them.
void BuildLab() {
    const double beta = page->glide.Current();
    const DiagramInput in = DiagramInputFromScene(page->scene);
    if (beta == 0.0 || beta == ShipBeta())
        BuildDiagram(in, beta == 0.0 ? DiagramFrame::Parked : DiagramFrame::Ship, page->diagram);
    else
        BuildBoostedDiagram(in, beta, page->diagram);
}

// A parked event (x in m, t in s) where the diagram last built draws it.
DiagramPoint InLab(double x, double t) {
    const SpacetimeDiagram& d = page->diagram;
    if (d.boosted) return Boosted({x, d.lightSpeed * t}, d.frameBeta);
    return MapEvent(x, t, d.velocity, d.lightSpeed, d.frame);
}

}  // namespace
}  // namespace velox

using namespace velox;

extern "C" {

// A new scene of width x height pixels with the ship at ratio of c, as the desktop starts.
EMSCRIPTEN_KEEPALIVE void velox_start(int width, int height, double ratio) {
    auto fresh = std::make_unique<Page>();
    fresh->canvas.Resize(width, height);
    fresh->rgba.assign(static_cast<std::size_t>(fresh->canvas.Width()) *
                           static_cast<std::size_t>(fresh->canvas.Height()),
                       0xFF000000u);
    fresh->scene.Velocity = fresh->scene.LightSpeed * ratio;
    fresh->scene.FormResize(fresh->canvas.Width(), fresh->canvas.Height());
    std::swap(page, fresh);
    Collect(true);
}

// A new size for the scene, as the desktop's window resizes it: laid out again, the static
// part redrawn, the moving parts drawn again at once when paused (else by the next step).
EMSCRIPTEN_KEEPALIVE void velox_resize(int width, int height, int paused) {
    page->canvas.Resize(width, height);
    page->rgba.assign(static_cast<std::size_t>(page->canvas.Width()) *
                          static_cast<std::size_t>(page->canvas.Height()),
                      0xFF000000u);
    page->scene.FormResize(page->canvas.Width(), page->canvas.Height());
    LayOutShipFrame();
    if (paused != 0) page->scene.RedrawFrame();
    Collect(true);
}

// The scene and its readings in the parked (0) or the ship's (1) frame, as the desktop's View >
// Scene in the ship's frame.
EMSCRIPTEN_KEEPALIVE void velox_set_scene_frame(int ship) {
    page->sceneFrame = ship == 1 ? SceneFrame::Ship : SceneFrame::Parked;
    LayOutShipFrame();
    Collect(true);
}

EMSCRIPTEN_KEEPALIVE int velox_width() { return page->canvas.Width(); }
EMSCRIPTEN_KEEPALIVE int velox_height() { return page->canvas.Height(); }

// A paused start shows the crossing's first frame, as the desktop's paused window does: when no
// frame has been drawn yet, one step, recorded like every frame after it.
EMSCRIPTEN_KEEPALIVE void velox_open_paused() {
    if (!page->scene.Shown.Valid) page->timeline.StepForward(1);
    Collect(false);
}

// Runs steps animation steps as the desktop's loop does.
EMSCRIPTEN_KEEPALIVE void velox_run(int steps) {
    for (int i = 0; i < steps; ++i) page->timeline.Run();
    Collect(false);
}

// One step of the scene alone, nothing shown: what the benchmark page measures.
EMSCRIPTEN_KEEPALIVE void velox_bench_steps(int steps) {
    for (int i = 0; i < steps; ++i) page->scene.AnimateStep();
}

// A speed key by its virtual-key code (virtual_keys.h), as the desktop's window handles it.
EMSCRIPTEN_KEEPALIVE void velox_key(int key, int paused) {
    page->scene.FormKeyDown(key);
    if (paused != 0) page->scene.RedrawFrame();
    Collect(false);
}

// frames > 0 steps forward, < 0 back, through the crossing's recorded frames.
EMSCRIPTEN_KEEPALIVE int velox_step(int frames) {
    const int shown =
        frames > 0 ? page->timeline.StepForward(frames) : page->timeline.StepBack(-frames);
    Collect(false);
    return shown;
}

EMSCRIPTEN_KEEPALIVE int velox_show_frame(int frame) {
    const int shown = page->timeline.ShowFrame(frame);
    Collect(false);
    return shown;
}

EMSCRIPTEN_KEEPALIVE int velox_first_frame() {
    page->timeline.Sync();
    return page->timeline.First();
}

EMSCRIPTEN_KEEPALIVE int velox_latest_frame() {
    page->timeline.Sync();
    return page->timeline.Latest();
}

// Reads text as v/c (quantity 0) or gamma (1) and, when it is a speed, sets it as the Readings
// panel does. Returns the SpeedRefusal (0 when accepted); velox_entered gives the text refused.
EMSCRIPTEN_KEEPALIVE int velox_enter_speed(const char* text, int quantity, int paused) {
    const SpeedEntry entry = ParseSpeedEntry(
        text, quantity == 1 ? SpeedQuantity::Gamma : SpeedQuantity::Ratio, page->decimalPoint);
    if (entry.accepted) SetSpeedRatio(entry.ratio, paused);
    Handed(entry.entered);
    return static_cast<int>(entry.refusal);
}

// View > Show the lag's speed, set as a typed speed is; the page turns the clock readings on.
EMSCRIPTEN_KEEPALIVE void velox_show_the_lag(int paused) {
    SetSpeedRatio(kShowTheLagRatio, paused);
}

EMSCRIPTEN_KEEPALIVE const char* velox_entered() {
    return page->text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* velox_speed_text() {
    return Handed(std::string(page->host.SpeedText()));
}

// Copy readings text of the frame on screen: "name\tvalue\tunit\n" per reading.
EMSCRIPTEN_KEEPALIVE const char* velox_readings_text() {
    return Handed(ReadingsAsText(ReadingsIn(page->scene, page->sceneFrame)));
}

// Time dilation read off the clocks, as the desktop's Readings panel shows it: the rear clock's
// and the parked clocks' time since the crossing began, and their ratio: "ship\tparked\tratio".
EMSCRIPTEN_KEEPALIVE const char* velox_elapsed_text() {
    const Readings r = ReadingsIn(page->scene, page->sceneFrame);
    const ElapsedTimes e = ElapsedTimesIn(page->scene, page->sceneFrame, r);
    return Handed(FixedDecimal(e.ship_ns, 3) + '\t' + FixedDecimal(e.parked_ns, 3) + '\t' +
                  FixedDecimal(e.ratio, 5));
}

// The header of the crossing's readings table, as the desktop's --save-readings writes it.
EMSCRIPTEN_KEEPALIVE const char* velox_readings_header() {
    return Handed(ReadingsCsvHeader());
}

// The row of the frame on screen in that table.
EMSCRIPTEN_KEEPALIVE const char* velox_readings_row() {
    return Handed(ReadingsCsvRow(ReadingsIn(page->scene, page->sceneFrame)));
}

// The readings of every recorded frame of the crossing, a CSV table as --save-readings writes
// it; the frame on screen stays.
EMSCRIPTEN_KEEPALIVE const char* velox_crossing_csv() {
    Timeline& timeline = page->timeline;
    timeline.Sync();
    const int shown = timeline.Current();
    std::string table = ReadingsCsvHeader() + "\n";
    for (int frame = timeline.First(); frame <= timeline.Latest(); ++frame) {
        timeline.ShowFrame(frame);
        table += ReadingsCsvRow(ReadingsIn(page->scene, page->sceneFrame));
        table += '\n';
    }
    timeline.ShowFrame(shown);
    Collect(false);
    return Handed(std::move(table));
}

// The largest whole zoom (up to 8) at which a width x height area holds the designed scene.
EMSCRIPTEN_KEEPALIVE int velox_fit_zoom(int width, int height) {
    return FitZoom(width, height);
}

// What a text of the desktop's (its translation context and English text) reads in the page's
// language, from the same translation files.
EMSCRIPTEN_KEEPALIVE void velox_set_text(const char* context, const char* english,
                                         const char* shown) {
    page->words.Add(context, english, shown);
    page->listedNames.clear();
}

EMSCRIPTEN_KEEPALIVE void velox_clear_texts() {
    page->words.Clear();
    page->listedNames.clear();
}

// The decimal point of the page's language, as the desktop takes its locale's: for the typed
// speeds, the status bar's speed and the diagram's numbers.
EMSCRIPTEN_KEEPALIVE void velox_set_decimal_point(const char* point) {
    page->decimalPoint = point;
    page->words.SetDecimalSeparator(point);
    page->listedNames.clear();
    page->scene.SetDecimalSeparator(point);
}

// The spacetime diagram of the frame on screen, in the parked (0) or ship (1) frame, as the
// desktop's --save-diagram writes it; with grid 1, as --diagram-grid adds the calibration grid.
EMSCRIPTEN_KEEPALIVE const char* velox_diagram_svg(int shipFrame, int grid) {
    BuildDiagram(DiagramInputFromScene(page->scene),
                 shipFrame == 1 ? DiagramFrame::Ship : DiagramFrame::Parked, page->diagram);
    for (DiagramLabel& label : page->diagram.labels) label.text = Translated(label);
    SvgOptions options;
    options.decimalPoint = page->decimalPoint;
    // The chosen events are marked, as on the desktop's diagram.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!page->isChosen[i]) continue;
        const NotableEvent& e = page->chosen[i];
        options.marks[static_cast<std::size_t>(options.markCount++)] = MapEvent(
            e.x, e.t, page->diagram.velocity, page->diagram.lightSpeed, page->diagram.frame);
    }
    Calibrate(page->diagram, grid, options);
    options.title = Shown(SvgTitleSource(page->diagram.frame));
    options.description = Shown(SvgDescriptionSource());
    return Handed(DiagramSvg(page->diagram, options));
}

// --- The clock readings on the dials (the desktop's View > Clock readings) ---

// Each clock's label for the frame on screen, parked left and right, ship rear and front, then
// the status bar's lag text: five lines.
EMSCRIPTEN_KEEPALIVE const char* velox_clock_label_texts() {
    const Readings r = ReadingsIn(page->scene, page->sceneFrame);
    std::string text;
    for (const std::string& label : ClockLabelTexts(r, page->words)) text += label + '\n';
    return Handed(text + LagText(MovingClocksLag(r), page->words));
}

// The pixel size of a label's font (parked 1, moving 0) at a zoom.
EMSCRIPTEN_KEEPALIVE int velox_clock_label_font(int parked, int zoom) {
    return ClockLabelFontPixels(parked != 0, zoom);
}

// Where the labels go at a zoom, given their texts' widths as the page's font measures them and
// the fonts' line heights: left, top, width, height of each, in the zoomed scene's pixels.
EMSCRIPTEN_KEEPALIVE const int* velox_place_clock_labels(int zoom, int advance0, int advance1,
                                                         int advance2, int advance3,
                                                         int parkedLineHeight,
                                                         int movingLineHeight) {
    const auto boxes = PlaceClockLabels(page->scene, ClockCentresIn(page->scene, page->sceneFrame),
                                        zoom, {advance0, advance1, advance2, advance3},
                                        parkedLineHeight, movingLineHeight);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        page->labelBoxes[4 * i] = boxes[i].left;
        page->labelBoxes[4 * i + 1] = boxes[i].top;
        page->labelBoxes[4 * i + 2] = boxes[i].width;
        page->labelBoxes[4 * i + 3] = boxes[i].height;
    }
    return page->labelBoxes.data();
}

// The labels' colour in the theme shown, 0xRRGGBB: the scene's white (black in the light theme).
EMSCRIPTEN_KEEPALIVE int velox_clock_label_colour() {
    return static_cast<int>(ShownColor(kWhite, page->theme) & 0xFFFFFFu);
}

// --- The diagram's event readout ---

// Brings the Event A and B lists up to the diagram of the frame on screen in the parked (0) or
// ship (1) frame and returns how many of the events listed before are still the first ones (a
// later frame of the same crossing only adds events; a new speed, frame or language none). A
// choice whose event is no longer there is dropped.
EMSCRIPTEN_KEEPALIVE int velox_update_events(int shipFrame) {
    BuildDiagram(DiagramInputFromScene(page->scene),
                 shipFrame == 1 ? DiagramFrame::Ship : DiagramFrame::Parked, page->diagram);
    const std::vector<NotableEvent>& events = page->diagram.events;
    std::size_t kept = 0;
    while (kept < page->listedNames.size() && kept < events.size() &&
           SameEvent(events[kept], page->listed[kept]))
        ++kept;
    page->listedNames.resize(kept);
    for (std::size_t i = kept; i < events.size(); ++i)
        page->listedNames.push_back(EventChoiceText(events[i], page->words));
    page->listed = events;
    for (int which = 0; which < 2; ++which)
        if (ListedIndex(which) == 0) page->isChosen[static_cast<std::size_t>(which)] = false;
    return static_cast<int>(kept);
}

EMSCRIPTEN_KEEPALIVE int velox_event_count() {
    return static_cast<int>(page->listed.size());
}

// The lists' names of the events from the from-th (0 the first) on, one a line, earliest first.
EMSCRIPTEN_KEEPALIVE const char* velox_event_names(int from) {
    std::string text;
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < page->listedNames.size();
         ++i) {
        text += page->listedNames[i];
        text += '\n';
    }
    return Handed(std::move(text));
}

// The lists' entry that chooses no event.
EMSCRIPTEN_KEEPALIVE const char* velox_no_event() {
    return Handed(NoEventText(page->words));
}

// Chooses the event at index of the lists (0: none) as A (which 0) or B (1).
EMSCRIPTEN_KEEPALIVE void velox_choose_event(int which, int index) {
    if (which < 0 || which > 1) return;
    const std::size_t w = static_cast<std::size_t>(which);
    page->isChosen[w] = index > 0 && static_cast<std::size_t>(index) <= page->listed.size();
    if (page->isChosen[w]) page->chosen[w] = page->listed[static_cast<std::size_t>(index - 1)];
}

// The index in the lists of the event chosen as A (0) or B (1), 0 for none.
EMSCRIPTEN_KEEPALIVE int velox_chosen_event(int which) {
    return which == 0 || which == 1 ? ListedIndex(which) : 0;
}

// The readout of the chosen events, as the desktop's diagram panel shows it.
EMSCRIPTEN_KEEPALIVE const char* velox_event_readout() {
    EventCoordinates a;
    EventCoordinates b;
    const EventCoordinates* first = Chosen(0, a);
    const EventCoordinates* second = Chosen(1, b);
    const double c = page->diagram.lightSpeed > 0 ? page->diagram.lightSpeed : 299792458.0;
    return Handed(EventReadoutText(first, second, c, page->words));
}

EMSCRIPTEN_KEEPALIVE void velox_set_theme(int light) {
    page->theme = light != 0 ? Theme::Light : Theme::Dark;
    Collect(true);
}

// The picture's pixels (R, G, B, A bytes, velox_width() to a row) and the few rectangles of
// them changed since the last call, at velox_take_changed(): their number, then left, top,
// right, bottom of each.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* velox_pixels() {
    return page->rgba.data();
}

EMSCRIPTEN_KEEPALIVE const int* velox_take_changed() {
    static int rects[1 + 4 * TouchedRects::kCapacity];
    int* out = rects;
    *out++ = page->changed.Count();
    for (const TRect& r : page->changed) {
        *out++ = r.Left;
        *out++ = r.Top;
        *out++ = r.Right;
        *out++ = r.Bottom;
    }
    page->changed.Clear();
    return rects;
}

// --- The diagram as a lab: any frame, the student's own events ---

// The frame control: jump to a stop (the frame buttons), glide to a typed β, or step by a key
// ("[" "]": direction -1 or 1, large for Shift's 0.1c); each returns the target.
EMSCRIPTEN_KEEPALIVE double velox_lab_jump(double beta) {
    page->glide.JumpTo(beta);
    return page->glide.Target();
}
// A slider position near a stop, on the stop.
EMSCRIPTEN_KEEPALIVE double velox_lab_snap(double beta) { return SnappedFrameBeta(beta, ShipBeta()); }
EMSCRIPTEN_KEEPALIVE double velox_lab_glide_to(double beta) {
    page->glide.SetTarget(beta);
    return page->glide.Target();
}
EMSCRIPTEN_KEEPALIVE double velox_lab_key(int direction, int large) {
    const double step = (large != 0 ? 0.1 : 0.01) * (direction < 0 ? -1 : 1);
    page->glide.SetTarget(KeyStepFrameBeta(page->glide.Target(), step));
    return page->glide.Target();
}
// One refresh of the glide, seconds after the last; returns the frame's velocity now.
EMSCRIPTEN_KEEPALIVE double velox_lab_advance(double seconds) {
    return page->glide.Advance(seconds);
}
EMSCRIPTEN_KEEPALIVE int velox_lab_moving() { return page->glide.Moving() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double velox_lab_beta() { return page->glide.Current(); }
EMSCRIPTEN_KEEPALIVE double velox_lab_ship_beta() { return ShipBeta(); }

// --- The diagram's setup file (docs/diagram-setup.md) ---

// The setup shown now: the diagram's frame, the student's events, the speed and the frame.
EMSCRIPTEN_KEEPALIVE const char* velox_lab_setup_text() {
    const Scene& scene = page->scene;
    DiagramSetup setup;
    setup.frameBeta = page->glide.Target();
    setup.speed = scene.Velocity / scene.LightSpeed;
    setup.frame = scene.Shown.Valid ? scene.Shown.Frame : scene.FrameCount;
    setup.events = page->own.All();
    return Handed(DiagramSetupText(setup));
}

// A file of `bytes` bytes named name: its refusal before it is read, or "" when it may be read.
EMSCRIPTEN_KEEPALIVE const char* velox_lab_setup_size_problem(const char* name, double bytes) {
    const DiagramSetupResult fits =
        CheckDiagramSetupSize(bytes > 0 ? static_cast<std::uintmax_t>(bytes) : 0);
    return Handed(fits.ok ? std::string() : DiagramSetupErrorText(name, fits));
}

// Opens the text of a setup file named name: the scene at its speed and frame (the caller
// pauses it), the diagram in its frame with its events. "" when opened, else the one message
// naming the place, and nothing changed.
EMSCRIPTEN_KEEPALIVE const char* velox_lab_open_setup(const char* name, const char* text) {
    const DiagramSetupResult read = ParseDiagramSetup(text);
    if (!read.ok) return Handed(DiagramSetupErrorText(name, read));
    OwnEvents events;
    if (!events.Assign(read.setup.events)) return Handed(std::string(name) + ": events");
    LessonSetup staged;
    staged.speed = read.setup.speed;
    if (read.setup.frame > 0) staged.pausedAt = LessonPlace{read.setup.frame, std::nullopt};
    StageSetup(page->scene, page->timeline, staged);
    page->own = events;
    page->ownChosen = OwnChoice();
    page->cursorShown = false;
    page->glide.JumpTo(ClampFrameBeta(read.setup.frameBeta));
    Collect(false);
    return Handed(std::string());
}

// Whether anything of the lab is in use: a frame between the stops, an own event, the cursor.
EMSCRIPTEN_KEEPALIVE int velox_lab_used() {
    const double beta = page->glide.Current();
    const bool stop = beta == 0.0 || beta == ShipBeta();
    return !stop || page->glide.Moving() || !page->own.All().empty() || page->cursorShown ? 1 : 0;
}

// The diagram in the control's frame with the chosen events, the student's events and the
// cursor, as an SVG like velox_diagram_svg's.
EMSCRIPTEN_KEEPALIVE const char* velox_lab_svg(int grid) {
    BuildLab();
    SpacetimeDiagram& d = page->diagram;
    for (DiagramLabel& label : d.labels) label.text = Translated(label);
    SvgOptions options;
    options.decimalPoint = page->decimalPoint;
    for (std::size_t i = 0; i < 2; ++i) {
        if (!page->isChosen[i]) continue;
        const NotableEvent& e = page->chosen[i];
        options.marks[static_cast<std::size_t>(options.markCount++)] = InLab(e.x, e.t);
    }
    const double beta = page->glide.Current();
    const std::array<char, 2>& chosen = page->ownChosen.Chosen();
    for (const OwnEvent& e : page->own.All())
        options.own.push_back({e.name, Boosted(e.parked, beta),
                               e.name == chosen[0] || e.name == chosen[1]});
    options.cursorShown = page->cursorShown;
    options.cursor = Boosted(page->cursor, beta);
    options.mapOut = &page->labMap;
    Calibrate(d, grid, options);
    options.title = Shown(SvgTitleSource(d.frame));
    // Between the stops the picture is named by its frame's velocity, as its own title says.
    for (const DiagramLabel& label : d.labels)
        if (d.boosted && label.kind == DiagramLabel::Kind::Title) options.title = label.text;
    options.description = Shown(SvgDescriptionSource());
    return Handed(DiagramSvg(d, options));
}

// Moves the cursor by dx, dy pixels of the drawing (at its natural size), within the diagram;
// the first move shows it in the diagram's middle.
EMSCRIPTEN_KEEPALIVE void velox_lab_cursor_move(int dx, int dy) {
    const double beta = page->glide.Current();
    const DiagramBounds& b = page->diagram.bounds;
    const DiagramMap& m = page->labMap;
    if (!(m.scale > 0)) return;  // no drawing yet
    DiagramPoint at = Boosted(page->cursor, beta);
    if (!page->cursorShown) {
        at = {(b.minX + b.maxX) / 2, (b.minCt + b.maxCt) / 2};
    } else {
        at = {std::clamp(at.x + dx / m.scale, b.minX, b.maxX),
              std::clamp(at.ct - dy / m.scale, b.minCt, b.maxCt)};
    }
    page->cursor = Boosted(at, -beta);
    page->cursorShown = true;
}

// Enter: places an event at the cursor and chooses it (with shift: moves the last chosen there).
// Returns the event's letter, 0 when none was placed or moved.
EMSCRIPTEN_KEEPALIVE int velox_lab_enter(int shift) {
    if (!page->cursorShown) velox_lab_cursor_move(0, 0);
    if (!page->cursorShown) return 0;
    const char last = page->ownChosen.Last();
    if (shift != 0 && last != '\0') return page->own.Move(last, page->cursor, 0.0) ? last : 0;
    const char name = page->own.Add(page->cursor, 0.0);
    page->ownChosen.Choose(name);
    return name;
}

// Delete: removes the last chosen event; 0 when there was none.
EMSCRIPTEN_KEEPALIVE int velox_lab_delete() {
    const char last = page->ownChosen.Last();
    if (last == '\0' || !page->own.Remove(last)) return 0;
    page->ownChosen.Keep(page->own);
    return last;
}

// A letter typed on the diagram chooses that event; 0 when there is none.
EMSCRIPTEN_KEEPALIVE int velox_lab_choose(int letter) {
    const char name = static_cast<char>(letter);
    if (page->own.Find(name) == nullptr) return 0;
    page->ownChosen.Choose(name);
    return 1;
}

// The readout of the chosen own events, as the desktop shows it under the drawing; empty
// without events.
EMSCRIPTEN_KEEPALIVE const char* velox_lab_readout() {
    if (page->own.All().empty()) return Handed("");
    const std::array<char, 2>& chosen = page->ownChosen.Chosen();
    return Handed(OwnEventReadoutText(page->own.Find(chosen[0]), page->own.Find(chosen[1]),
                                      page->glide.Current(), ShipBeta(),
                                      page->scene.LightSpeed, page->words));
}

// The own events as Copy readings appends them.
EMSCRIPTEN_KEEPALIVE const char* velox_lab_readings() {
    return Handed(OwnEventReadingsText(page->own, page->ownChosen.Chosen(),
                                       page->glide.Current(), ShipBeta(), page->scene.LightSpeed));
}

// Lessons: the page hands over the lesson file's text and shows what these return.

// Reads a lesson; returns "" or its problems, one line each ("lesson:line: field: message").
EMSCRIPTEN_KEEPALIVE const char* velox_lesson_load(const char* text) {
    const LessonFileResult read = ParseLessonText(text);
    std::string problems;
    for (const LessonFileError& error : read.errors)
        problems += LessonErrorText("lesson", error) + "\n";
    if (read.lesson) page->lesson = std::make_unique<LessonSession>(*read.lesson);
    return Handed(problems);
}

// The step on as JSON (lesson_page.h), its texts in language.
EMSCRIPTEN_KEEPALIVE const char* velox_lesson_step(const char* language) {
    return Handed(LessonStepJson(*page->lesson, language));
}

// Sets the scene up for the step on. Returns 1 when the page is to pause there (the step has a
// place), 2 when the crossing ended before it, 0 when the scene keeps running.
EMSCRIPTEN_KEEPALIVE int velox_lesson_setup(int paused) {
    const LessonSetup& setup = page->lesson->Step().setup;
    int result = 0;
    if (setup.pausedAt) {
        result = StageSetup(page->scene, page->timeline, setup) ? 1 : 2;
    } else if (setup.speed) {
        page->scene.SetSpeed(*setup.speed * page->scene.LightSpeed);
        if (paused != 0) page->scene.RedrawFrame();
    }
    page->lessonSetup = ReadingsOf(page->scene);
    Collect(false);
    return result;
}

// The student's answer: a choice (from 0), or with choice -1 the number typed; confidence 0 for
// none, 1 to 3. Returns 1 when it is right, 0 when not, -1 when it is no answer at all.
EMSCRIPTEN_KEEPALIVE int velox_lesson_answer(int choice, const char* typed, int confidence) {
    std::optional<LessonSession::Confidence> sure;
    if (confidence >= 1 && confidence <= 3)
        sure = static_cast<LessonSession::Confidence>(confidence);
    if (choice >= 0) return page->lesson->AnswerChoice(choice, sure) ? 1 : 0;
    // The page's decimal separator or a point, and no spaces around.
    std::string text = typed;
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (const auto comma = text.find(page->decimalPoint);
        page->decimalPoint != "." && comma != std::string::npos)
        text.replace(comma, page->decimalPoint.size(), ".");
    const ParsedDecimal value = ParseDecimal(text);
    if (value.error != DecimalError::None) return -1;
    return page->lesson->AnswerNumber(value.value, typed, sure) ? 1 : 0;
}

// Reveals the step on: the scene goes to the deciding moment (paused there). Returns the reveal
// as JSON (lesson_page.h).
EMSCRIPTEN_KEEPALIVE const char* velox_lesson_reveal(const char* language) {
    page->lesson->Reveal();
    if (const auto& at = page->lesson->Step().reveal.at)
        StageReveal(page->scene, page->timeline, *at);
    Collect(false);
    return Handed(
        LessonRevealJson(*page->lesson, language, ReadingsOf(page->scene), page->lessonSetup));
}

// On to the next step: 1, or 0 after the last.
EMSCRIPTEN_KEEPALIVE int velox_lesson_next() {
    return page->lesson->Next() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* velox_lesson_answers_csv() {
    return Handed(LessonAnswersCsv(*page->lesson));
}

}  // extern "C"
