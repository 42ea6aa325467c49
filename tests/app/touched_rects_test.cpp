/*
 * Checks how drawn areas are gathered into a short list of rectangles. A table feeds rectangles to
 * the list one by one and compares what remains, while two further tests draw through a recorder
 * set over a pixel canvas and take the list from it. One of these runs a whole scene and compares
 * pixels before and after its steps, so the list is judged by what really changed. Rectangles are
 * half-open: Right and Bottom lie just past the last pixel.
 */
#include "touched_rects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pixel_canvas.h"
#include "scene.h"
#include "test_host.h"
#include "touch_recorder.h"

namespace velox {
namespace {

// The width is widened to 64 bits before the multiplication, so the product is not formed in int.
std::int64_t Area(const TRect& r) {
    return static_cast<std::int64_t>(r.Right - r.Left) * (r.Bottom - r.Top);
}

bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// One kept rectangle must hold all of r; an r spread over two of them does not count as covered.
bool Covered(const TRect& r, const TouchedRects& rects) {
    for (const TRect& kept : rects) {
        if (Inside(r, kept)) return true;
    }
    return false;
}

struct RectsCase {
    const char* name;
    std::vector<TRect> added;
    std::vector<TRect> kept;  // in any order
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name rather
// than as raw bytes.
void PrintTo(const RectsCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchedRectsTable : public ::testing::TestWithParam<RectsCase> {};

TEST_P(TouchedRectsTable, KeepsAreasApartOnlyWhereThatIsCheaper) {
    const RectsCase& c = GetParam();
    TouchedRects rects;
    for (const TRect& r : c.added) rects.Add(r);
    ASSERT_EQ(rects.Count(), static_cast<int>(c.kept.size()));
    for (const TRect& r : c.kept) EXPECT_TRUE(Covered(r, rects)) << r.Left << "," << r.Top;
    for (const TRect& r : c.added) {
        // Empty rectangles leave nothing behind to be covered; {7, 7, 3, 9}, with Right below
        // Left, is one of them.
        if (!r.IsEmpty()) {
            EXPECT_TRUE(Covered(r, rects)) << r.Left << "," << r.Top;
        }
    }
}

std::vector<TRect> DashesOnARow() {
    std::vector<TRect> dashes;
    // x runs 3, 64, ... 491, so nine dashes with 51 pixel gaps; the last ends at 501, the right
    // edge the table expects.
    for (int x = 3; x < 541; x += 61) dashes.push_back({x, 150, x + 10, 151});
    return dashes;
}

// Nine 10 x 10 squares in a row, each too far from the others to join, the last one the
// nearest to the one before it.
std::vector<TRect> NineFarApart() {
    std::vector<TRect> squares;
    for (int i = 0; i < 8; ++i) squares.push_back({i * 300, 0, i * 300 + 10, 10});
    // The gap to the square ending at 2110 is 250, against 290 between the others, so this pair's
    // union is the smallest: 2700 pixels against 3100.
    squares.push_back({2360, 0, 2370, 10});
    return squares;
}

// Joining two close neighbours adds 600 pixels (7800 against 7200) and is done; joining the
// nearest two of the nine squares adds 2500 and happens only when a ninth rectangle finds no room.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchedRectsTable,
    ::testing::Values(
        RectsCase{"EmptyAddsNothing", {{5, 5, 5, 9}, {7, 7, 3, 9}}, {}},
        RectsCase{"FarApartStayApart",
                  {{0, 0, 60, 60}, {400, 0, 460, 60}, {100, 250, 200, 270}},
                  {{0, 0, 60, 60}, {400, 0, 460, 60}, {100, 250, 200, 270}}},
        RectsCase{"ContainedJoins", {{10, 10, 20, 20}, {0, 0, 100, 100}}, {{0, 0, 100, 100}}},
        RectsCase{"OverlappingJoin", {{0, 0, 60, 60}, {30, 30, 90, 90}}, {{0, 0, 90, 90}}},
        RectsCase{"CloseNeighboursJoin", {{0, 0, 60, 60}, {70, 0, 130, 60}}, {{0, 0, 130, 60}}},
        RectsCase{"DashesOfATrackJoinIntoTheTrack", DashesOnARow(), {{3, 150, 501, 151}}},
        RectsCase{"AJoinedRectangleJoinsFurther",
                  {{0, 0, 60, 60}, {200, 0, 260, 60}, {50, 0, 210, 60}},
                  {{0, 0, 260, 60}}},
        RectsCase{"PastTheCapacityTheNearestTwoJoin",
                  NineFarApart(),
                  {{0, 0, 10, 10},
                   {300, 0, 310, 10},
                   {600, 0, 610, 10},
                   {900, 0, 910, 10},
                   {1200, 0, 1210, 10},
                   {1500, 0, 1510, 10},
                   {1800, 0, 1810, 10},
                   {2100, 0, 2370, 10}}}),
    [](const ::testing::TestParamInfo<RectsCase>& row) { return std::string(row.param.name); });

// The running scene's steps drawn through a recorder: every pixel a step changed lies in what
// was recorded, which is far smaller than the bounding rectangle the canvas alone keeps.
TEST(TouchRecorder, RecordsEveryChangedPixelOfTheScenesStepsInAFewSmallAreas) {
    PixelCanvas canvas(541, 279);
    TouchRecorder recorder(canvas);
    testing::TestHost host;
    Scene scene(recorder, host);
    scene.FormResize(541, 279);
    scene.SetSpeed(0.6 * scene.LightSpeed);
    for (int i = 0; i < 40; ++i) scene.AdvanceFrame();
    TouchedRects ignored;
    // Layout and the first forty frames have touched areas too; they are discarded here so that
    // the loop measures its own steps alone.
    recorder.TakeTouched(ignored);
    canvas.TakeTouchedRect();

    for (int steps : {1, 3, 4}) {
        // A copy, because the steps below draw into the same pixels.
        const std::vector<std::uint32_t> before(canvas.Pixels(), canvas.Pixels() + 541 * 279);
        for (int i = 0; i < steps; ++i) scene.AdvanceFrame();
        TouchedRects touched;
        recorder.TakeTouched(touched);
        TRect bounds;
        int changed = 0;
        for (int y = 0; y < 279; ++y) {
            for (int x = 0; x < 541; ++x) {
                if (canvas.Pixels()[y * 541 + x] == before[static_cast<std::size_t>(y * 541 + x)])
                    continue;
                ++changed;
                EXPECT_TRUE(Covered({x, y, x + 1, y + 1}, touched)) << x << "," << y;
            }
        }
        // Without a changed pixel the coverage check above would pass without testing anything.
        ASSERT_GT(changed, 0);
        std::int64_t recorded = 0;
        for (const TRect& r : touched) {
            recorded += Area(r);
            // The first rectangle replaces the empty bounds; taking the minimum with an empty
            // rectangle's edges could stretch them.
            bounds =
                bounds.IsEmpty()
                    ? r
                    : TRect{std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top),
                            std::max(bounds.Right, r.Right), std::max(bounds.Bottom, r.Bottom)};
        }
        // Overlaps count twice in the recorded sum, which must still stay under a third of the
        // bounding rectangle.
        EXPECT_LT(recorded * 3, Area(bounds)) << steps << " steps";
    }
}

TEST(TouchRecorder, AlsoHandsOnWhatWasDrawnOnTheCanvasDirectly) {
    PixelCanvas canvas(100, 50);
    TouchRecorder recorder(canvas);
    TouchedRects touched;
    recorder.TakeTouched(touched);  // the new size touched the whole canvas
    EXPECT_TRUE(Covered({0, 0, 100, 50}, touched));
    // The whole-canvas rectangle, if left in the list, would satisfy both checks below.
    touched.Clear();
    canvas.SetPixel(70, 20, kWhite);
    recorder.MoveTo(1, 1);
    recorder.LineTo(5, 1);
    recorder.TakeTouched(touched);
    EXPECT_TRUE(Covered({70, 20, 71, 21}, touched));
    // Pixels 1 to 4 of row 1; the line's end point at x = 5 is not demanded.
    EXPECT_TRUE(Covered({1, 1, 5, 2}, touched));
    touched.Clear();
    // Nothing was drawn since the last take, so this shows that taking also empties the record.
    recorder.TakeTouched(touched);
    EXPECT_TRUE(touched.IsEmpty());
}

}  // namespace
}  // namespace velox
