#include "clock_labels.h"

#include <algorithm>
#include <cmath>

#include "scene.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {

namespace {

// Scene pixels: the moving clocks' text fits in the gap above the pulses' track; the parked
// clocks' in the strip below their faces.
constexpr int kMovingTextPixels = 10;
constexpr int kParkedTextPixels = 9;
constexpr int kGap = 2;
// A clock's hand turns once in 200 ns.
constexpr double kNanosecondsPerTurn = 200.0;

// The box of a text of advance width centred on x with its top at top; a pixel to spare on
// either side, so that antialiased edges are inside.
ClockLabelBox Centred(int advance, int height, int x, int top) {
    const int width = advance + 2;
    return {x - width / 2, top, width, height};
}

// The middle column of a box, rounded towards zero as a rectangle's centre is.
int CentreX(const ClockLabelBox& box) {
    return (box.left + box.Right()) / 2;
}

}  // namespace

std::array<std::string, kClockLabelCount> ClockLabelTexts(const Readings& r, const Wording& words) {
    //: Under a parked clock in the scene: its time in nanoseconds.
    const char* parked = QT_TRANSLATE_NOOP("velox::ClockFaceLabels", "t = %1 ns");
    //: Under a moving clock in the scene: its proper time in nanoseconds.
    const char* moving = QT_TRANSLATE_NOOP("velox::ClockFaceLabels", "t\u2032 = %1 ns");
    const std::string parkedPattern = words.Translate("velox::ClockFaceLabels", parked);
    const std::string movingPattern = words.Translate("velox::ClockFaceLabels", moving);
    return {ArgText(parkedPattern, {words.Number(r.parked_left_clock, 3)}),
            ArgText(parkedPattern, {words.Number(r.parked_right_clock, 3)}),
            ArgText(movingPattern, {words.Number(r.rear_clock, 3)}),
            ArgText(movingPattern, {words.Number(r.front_clock, 3)})};
}

std::string LagText(double lagNs, const Wording& words) {
    //: In the status bar: the front moving clock's lag behind the rear one, in ns and in turns
    //: of the clock's hand (one turn is 200 ns).
    const char* pattern = QT_TRANSLATE_NOOP("velox::ClockReadings", "Lag %1 ns = %2 turns");
    return ArgText(words.Translate("velox::ClockReadings", pattern),
                   {words.Number(lagNs, 3), words.Number(lagNs / kNanosecondsPerTurn, 3)});
}

int ClockLabelFontPixels(bool parked, int zoom) {
    return std::max(1, (parked ? kParkedTextPixels : kMovingTextPixels) * zoom);
}

int ClockLabelFontPixels(bool parked, double scale) {
    const double pixels = (parked ? kParkedTextPixels : kMovingTextPixels) * scale;
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

namespace {

// The labels placed with shownX and shownY taking a scene column or row to the view's, and gap
// view pixels kept between the ship's two labels.
template <class ShownX, class ShownY>
std::array<ClockLabelBox, kClockLabelCount> Place(const Scene& scene, const ClockCentres& centres,
                                                  ShownX shownX, ShownY shownY, int gap,
                                                  const std::array<int, kClockLabelCount>& advances,
                                                  int parkedLineHeight, int movingLineHeight) {
    const int parkedTop = shownY(scene.LowerY + scene.ClockRadius + 1);
    const int movingTop = shownY(scene.UpperY + scene.UpperHalfHeight + kGap);
    std::array<ClockLabelBox, kClockLabelCount> boxes{
        Centred(advances[0], parkedLineHeight, shownX(centres.x[0]), parkedTop),
        Centred(advances[1], parkedLineHeight, shownX(centres.x[1]), parkedTop),
        Centred(advances[2], movingLineHeight, shownX(centres.x[2]), movingTop),
        Centred(advances[3], movingLineHeight, shownX(centres.x[3]), movingTop)};
    // At high speeds the moving faces are a few pixels apart: the left one's text then ends left
    // of the point between the clocks and the right one's starts right of it. (Clocks at rest
    // stand far enough apart for their texts.)
    for (const std::size_t first : {std::size_t{0}, std::size_t{2}}) {
        ClockLabelBox& left = boxes[first];
        ClockLabelBox& right = boxes[first + 1];
        if (left.Right() + gap >= right.left) {
            const int middle = (CentreX(left) + CentreX(right)) / 2;
            left.left = middle - gap - left.width + 1;
            right.left = middle + gap;
        }
    }
    return boxes;
}

}  // namespace

ClockCentres ClockCentresOf(const Scene& scene) {
    return {{scene.StationaryX, scene.StationaryX + scene.ClockSpacing, scene.MovingLeft.CenterX,
             scene.MovingRight.CenterX}};
}

std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, int zoom, const std::array<int, kClockLabelCount>& advances,
    int parkedLineHeight, int movingLineHeight) {
    return PlaceClockLabels(scene, ClockCentresOf(scene), zoom, advances, parkedLineHeight,
                            movingLineHeight);
}

std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, const ClockCentres& centres, int zoom,
    const std::array<int, kClockLabelCount>& advances, int parkedLineHeight,
    int movingLineHeight) {
    const auto shown = [zoom](int p) { return p * zoom; };
    return Place(scene, centres, shown, shown, kGap * zoom, advances, parkedLineHeight,
                 movingLineHeight);
}

std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, const BlockZoom& blocks, const std::array<int, kClockLabelCount>& advances,
    int parkedLineHeight, int movingLineHeight) {
    return PlaceClockLabels(scene, ClockCentresOf(scene), blocks, advances, parkedLineHeight,
                            movingLineHeight);
}

std::array<ClockLabelBox, kClockLabelCount> PlaceClockLabels(
    const Scene& scene, const ClockCentres& centres, const BlockZoom& blocks,
    const std::array<int, kClockLabelCount>& advances, int parkedLineHeight,
    int movingLineHeight) {
    const int gap = static_cast<int>(std::lround(kGap * blocks.Scale()));
    return Place(
        scene, centres, [&blocks](int x) { return blocks.ShownX(x); },
        [&blocks](int y) { return blocks.ShownY(y); }, gap, advances, parkedLineHeight,
        movingLineHeight);
}

}  // namespace velox
