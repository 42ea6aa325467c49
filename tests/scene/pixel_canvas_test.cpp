#include "pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velox {
namespace {

// Pen and fill differ from each other and from the black background, so every pixel tells
// which part of a shape wrote it.
constexpr Color kPen = kWhite;
constexpr Color kFill = 0x0000FF;

// Exact arithmetic for lines whose ends lie anywhere in the int range.
__extension__ typedef __int128 Int128;

// One character a pixel: '.' black, '#' pen, 'o' fill, '?' anything else.
std::string Picture(const PixelCanvas& canvas) {
    std::string text;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.PixelAt(x, y);
            text += c == kBlack ? '.' : c == kPen ? '#' : c == kFill ? 'o' : '?';
        }
        text += '\n';
    }
    return text;
}

std::vector<std::uint32_t> Snapshot(const PixelCanvas& canvas) {
    return {canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height()};
}

bool AllBlack(const PixelCanvas& canvas) {
    for (std::uint32_t argb : Snapshot(canvas)) {
        if (argb != 0xFF000000u) return false;
    }
    return true;
}

// The bounding rectangle of the pixels that are not black; empty when there are none.
TRect NonBlackBounds(const PixelCanvas& canvas) {
    TRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.PixelAt(x, y) == kBlack) continue;
            bounds = TRect{std::min(bounds.Left, x), std::min(bounds.Top, y),
                           std::max(bounds.Right, x + 1), std::max(bounds.Bottom, y + 1)};
        }
    }
    return bounds.IsEmpty() ? TRect{} : bounds;
}

// A canvas with the pen and fill colours set and the resize's touched rectangle taken.
PixelCanvas BlackCanvas(int width, int height) {
    PixelCanvas canvas(width, height);
    canvas.SetPenColor(kPen);
    canvas.SetFillColor(kFill);
    canvas.TakeTouchedRect();
    return canvas;
}

TEST(PixelCanvasFillRect, FillsLeftToRightMinusOneAndTopToBottomMinusOne) {
    PixelCanvas canvas = BlackCanvas(10, 8);
    canvas.SetFillColor(0xAB123456);  // the top byte is not part of the colour
    canvas.FillRect(TRect{2, 3, 6, 7});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 7;
            EXPECT_EQ(canvas.Pixels()[y * 10 + x], inside ? 0xFF123456u : 0xFF000000u)
                << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.TakeTouchedRect(), (TRect{2, 3, 6, 7}));
}

TEST(PixelCanvasSetPixel, SetsOnePixelWhateverThePenAndFillAndIgnoresOffCanvas) {
    PixelCanvas canvas = BlackCanvas(10, 8);
    canvas.SetPixel(4, 5, 0xABCDEF);
    for (const Point p : {Point{-1, 0}, Point{10, 0}, Point{0, -1}, Point{0, 8},
                          Point{INT_MIN, INT_MAX}, Point{INT_MAX, INT_MIN}}) {
        canvas.SetPixel(p.x, p.y, kWhite);
    }
    EXPECT_EQ(canvas.PixelAt(4, 5), 0xABCDEFu);
    EXPECT_EQ(NonBlackBounds(canvas), (TRect{4, 5, 5, 6}));
    EXPECT_EQ(canvas.TakeTouchedRect(), (TRect{4, 5, 5, 6}));
}

// Names a row of a case table after its `name` field.
struct RowName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

struct EllipseCase {
    const char* name;
    TRect box;
};

class PixelCanvasEllipse : public testing::TestWithParam<EllipseCase> {};

// The shape rules every box must meet; the canvas leaves a black margin around the box.
TEST_P(PixelCanvasEllipse, IsAClosedMirroredShapeFillingItsBoxAndErasesExactly) {
    const TRect box = GetParam().box;
    PixelCanvas canvas = BlackCanvas(box.Right + 3, box.Bottom + 3);
    canvas.Ellipse(box);
    SCOPED_TRACE(box.Right - box.Left < 30 && box.Bottom - box.Top < 30 ? Picture(canvas) : "");

    // Within the box and reaching each of its four sides.
    EXPECT_EQ(NonBlackBounds(canvas), box);
    EXPECT_EQ(canvas.TakeTouchedRect(), box);

    auto in_shape = [&](int x, int y) { return canvas.PixelAt(x, y) != kBlack; };
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const Color c = canvas.PixelAt(x, y);
            ASSERT_EQ(c, canvas.PixelAt(box.Left + box.Right - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(c, canvas.PixelAt(x, box.Top + box.Bottom - 1 - y)) << x << "," << y;
            if (!in_shape(x, y)) continue;
            // Outline exactly where a 4-neighbour lies outside: closed, one pixel thick.
            const bool on_edge = !in_shape(x - 1, y) || !in_shape(x + 1, y) ||
                                 !in_shape(x, y - 1) || !in_shape(x, y + 1);
            ASSERT_EQ(c, on_edge ? kPen : kFill) << x << "," << y;
        }
    }
    // Every row and every column of the box holds one unbroken run of the shape.
    auto runs = [&](int count, auto pixel_in) {
        int found = 0;
        for (int i = 0; i < count; ++i) {
            if (pixel_in(i) && (i == 0 || !pixel_in(i - 1))) ++found;
        }
        return found;
    };
    for (int y = box.Top; y < box.Bottom; ++y) {
        EXPECT_EQ(runs(canvas.Width(), [&](int x) { return in_shape(x, y); }), 1) << "row " << y;
    }
    for (int x = box.Left; x < box.Right; ++x) {
        EXPECT_EQ(runs(canvas.Height(), [&](int y) { return in_shape(x, y); }), 1) << "col " << x;
    }
    if (box.Right - box.Left >= 3 && box.Bottom - box.Top >= 3) {
        EXPECT_EQ(canvas.PixelAt((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2), kFill);
    }

    canvas.SetPenColor(kBlack);
    canvas.SetFillColor(kBlack);
    canvas.Ellipse(box);
    EXPECT_TRUE(AllBlack(canvas));
}

INSTANTIATE_TEST_SUITE_P(
    PixelCanvasBoxes, PixelCanvasEllipse,
    testing::Values(EllipseCase{"ParkedFace100x100", {170, 169, 270, 269}},
                    EllipseCase{"Contracted80x100", {10, 10, 90, 110}},
                    EllipseCase{"Thin4x100", {10, 10, 14, 110}},
                    EllipseCase{"Thin5x100", {10, 10, 15, 110}},
                    EllipseCase{"Flat100x4", {10, 10, 110, 14}},
                    EllipseCase{"Odd7x9", {3, 3, 10, 12}}, EllipseCase{"Even8x6", {3, 3, 11, 9}},
                    EllipseCase{"Square3x3", {3, 3, 6, 6}}, EllipseCase{"Tiny2x3", {3, 3, 5, 6}},
                    EllipseCase{"Line1x6", {3, 3, 4, 9}}, EllipseCase{"Pixel1x1", {3, 3, 4, 4}}),
    RowName{});

// Pins the exact pixels of one small ellipse, so that a change of the rule shows at once.
TEST(PixelCanvasEllipseShape, TenBySevenBox) {
    PixelCanvas canvas = BlackCanvas(12, 9);
    canvas.Ellipse(TRect{1, 1, 11, 8});
    EXPECT_EQ(Picture(canvas),
              "............\n"
              "...######...\n"
              "..#oooooo#..\n"
              ".#oooooooo#.\n"
              ".#oooooooo#.\n"
              ".#oooooooo#.\n"
              "..#oooooo#..\n"
              "...######...\n"
              "............\n");
}

TEST(PixelCanvasEllipseShape, EmptyBoxesDrawNothing) {
    PixelCanvas canvas = BlackCanvas(20, 20);
    for (const TRect box : {TRect{}, TRect{5, 5, 5, 9}, TRect{5, 5, 9, 5}, TRect{9, 5, 5, 9},
                            TRect{5, 9, 9, 5}, TRect{INT_MAX, 0, INT_MIN, 10}}) {
        canvas.Ellipse(box);
    }
    EXPECT_TRUE(AllBlack(canvas));
    EXPECT_EQ(canvas.TakeTouchedRect(), TRect{});
}

TEST(PixelCanvasEllipseShape, HugeBoxesAreExact) {
    PixelCanvas canvas = BlackCanvas(20, 40);
    // 20 columns wide, 2^32 - 1 rows high: near the middle every row spans the whole width.
    canvas.Ellipse(TRect{-10, INT_MIN, 10, INT_MAX});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(canvas.PixelAt(x, y), x < 9    ? kFill
                                            : x == 9 ? kPen
                                                     : kBlack)
                << x << "," << y;
        }
    }
    canvas.Ellipse(TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(NonBlackBounds(canvas), (TRect{0, 0, 20, 40}));
    EXPECT_EQ(Snapshot(canvas), std::vector<std::uint32_t>(20 * 40, 0xFF000000u | kFill));
}

// Whatever the canvas cuts off, the pixels it keeps are those of the whole ellipse.
TEST(PixelCanvasEllipseShape, ClippedByTheCanvasEdgesMatchesTheWholeEllipse) {
    constexpr int kShift = 40;
    for (const TRect box :
         {TRect{-30, -20, 50, 45}, TRect{-5, 12, 33, 60}, TRect{20, -37, 23, 3}}) {
        SCOPED_TRACE(testing::Message() << box.Left << "," << box.Top);
        PixelCanvas part = BlackCanvas(40, 30);
        PixelCanvas whole = BlackCanvas(120, 120);
        part.Ellipse(box);
        whole.Ellipse(
            TRect{box.Left + kShift, box.Top + kShift, box.Right + kShift, box.Bottom + kShift});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                ASSERT_EQ(part.PixelAt(x, y), whole.PixelAt(x + kShift, y + kShift))
                    << x << "," << y;
            }
        }
    }
}

// Checks that the pen pixels on the canvas are the steps of the line from `from` to `to`: each
// within half a pixel of the exact line along the shorter axis, one per step along the longer
// axis, never the end point; `expected_count` of them.
void ExpectStepsOfLine(const PixelCanvas& canvas, Point from, Point to, int expected_count) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t d_major = x_major ? dx : dy;
    const std::int64_t d_minor = x_major ? dy : dx;
    const std::int64_t steps = d_major < 0 ? -d_major : d_major;
    std::set<std::int64_t> seen;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.PixelAt(x, y) == kBlack) continue;
            ASSERT_EQ(canvas.PixelAt(x, y), kPen);
            const std::int64_t along =
                (x_major ? x - std::int64_t{from.x} : y - std::int64_t{from.y});
            const std::int64_t across =
                (x_major ? y - std::int64_t{from.y} : x - std::int64_t{from.x});
            const std::int64_t i = d_major < 0 ? -along : along;
            ASSERT_TRUE(i >= 0 && i < steps) << "pixel " << x << "," << y << " off the line";
            ASSERT_TRUE(seen.insert(i).second) << "two pixels at step " << i;
            // |across - i * d_minor / steps| <= 1/2, exactly.
            const Int128 error = Int128{across} * steps - Int128{i} * d_minor;
            const Int128 twice = 2 * (error < 0 ? -error : error);
            ASSERT_LE(twice, Int128{steps}) << "pixel " << x << "," << y << " off the line";
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), expected_count);
}

struct LineCase {
    const char* name;
    int dx;
    int dy;
};

class PixelCanvasLine : public testing::TestWithParam<LineCase> {};

TEST_P(PixelCanvasLine, DrawsTheStartNotTheEndAndErasesExactly) {
    const Point from{20, 20};
    const Point to{20 + GetParam().dx, 20 + GetParam().dy};
    PixelCanvas canvas = BlackCanvas(41, 41);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    SCOPED_TRACE(Picture(canvas));
    EXPECT_EQ(canvas.PixelAt(from.x, from.y), kPen);
    EXPECT_EQ(canvas.PixelAt(to.x, to.y), kBlack);
    ExpectStepsOfLine(canvas, from, to, std::max(std::abs(GetParam().dx), std::abs(GetParam().dy)));
    EXPECT_EQ(canvas.TakeTouchedRect(), NonBlackBounds(canvas));

    canvas.SetPenColor(kBlack);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    EXPECT_TRUE(AllBlack(canvas));
}

INSTANTIATE_TEST_SUITE_P(
    PixelCanvasDirections, PixelCanvasLine,
    testing::Values(LineCase{"East", 9, 0}, LineCase{"West", -9, 0}, LineCase{"South", 0, 7},
                    LineCase{"North", 0, -7}, LineCase{"EastSouthEast", 9, 4},
                    LineCase{"SouthSouthEast", 4, 9}, LineCase{"SouthSouthWest", -4, 9},
                    LineCase{"WestSouthWest", -9, 4}, LineCase{"WestNorthWest", -9, -4},
                    LineCase{"NorthNorthWest", -4, -9}, LineCase{"NorthNorthEast", 4, -9},
                    LineCase{"EastNorthEast", 9, -4}, LineCase{"Diagonal", 6, 6},
                    LineCase{"AntiDiagonal", -6, 6}, LineCase{"HalfwayTies", 8, -4},
                    LineCase{"OneStep", 1, 0}, LineCase{"Long", 20, -13}),
    RowName{});

TEST(PixelCanvasLinePath, ContinuesFromTheEndPointAndAPointToItselfDrawsNothing) {
    PixelCanvas canvas = BlackCanvas(8, 6);
    canvas.MoveTo(2, 1);
    canvas.LineTo(6, 1);
    canvas.LineTo(6, 4);
    canvas.LineTo(6, 4);
    canvas.LineTo(2, 2);  // halfway between two rows at steps 1 and 3: away from the start
    canvas.MoveTo(1, 5);
    canvas.LineTo(1, 5);
    EXPECT_EQ(Picture(canvas),
              "........\n"
              "..#####.\n"
              "...#..#.\n"
              "....###.\n"
              "......#.\n"
              "........\n");
}

// A line cut by the canvas keeps exactly the pixels the whole line has there; the whole line
// is drawn on a canvas big enough to hold it, shifted by the same amount.
TEST(PixelCanvasLinePath, ClippedByTheCanvasMatchesTheWholeLine) {
    constexpr int kShift = 750;
    struct Case {
        Point from;
        Point to;
        bool visible;
    };
    // All but the last pass through the canvas.
    const Case cases[] = {
        {{-700, -300}, {740, 340}, true}, {{740, 340}, {-700, -300}, true},
        {{-100, -700}, {150, 740}, true}, {{150, 740}, {-100, -700}, true},
        {{25, 20}, {700, -637}, true},    {{-699, 611}, {49, 0}, true},
        {{-700, 39}, {700, 0}, true},     {{-700, -700}, {700, 700}, true},
        {{-500, 540}, {540, -500}, true}, {{-700, 200}, {700, 100}, false},
    };
    PixelCanvas whole = BlackCanvas(2 * kShift, 2 * kShift);
    whole.SetFillColor(kBlack);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        PixelCanvas part = BlackCanvas(50, 40);
        whole.FillRect(TRect{kShift, kShift, kShift + 50, kShift + 40});  // the part compared
        part.MoveTo(c.from.x, c.from.y);
        part.LineTo(c.to.x, c.to.y);
        whole.MoveTo(c.from.x + kShift, c.from.y + kShift);
        whole.LineTo(c.to.x + kShift, c.to.y + kShift);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 50; ++x) {
                ASSERT_EQ(part.PixelAt(x, y), whole.PixelAt(x + kShift, y + kShift))
                    << x << "," << y;
            }
        }
        EXPECT_EQ(!AllBlack(part), c.visible);
    }
}

TEST(PixelCanvasLinePath, CoordinatesAtTheEndsOfTheIntRangeDrawOnlyTheVisibleSteps) {
    PixelCanvas canvas = BlackCanvas(30, 20);
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) ASSERT_EQ(canvas.PixelAt(x, y), x == y ? kPen : kBlack);
    }
    EXPECT_EQ(canvas.TakeTouchedRect(), (TRect{0, 0, 20, 20}));

    struct Case {
        Point from;
        Point to;
        int visible_steps;
    };
    const Case cases[] = {
        {{INT_MAX, 5}, {INT_MIN, 5}, 30},
        {{-2000000000, -1000000000}, {2000000000, 1000000003}, 30},  // y near 1.5 + x / 2
        {{1000000003, 2000000000}, {-1000000000, -2000000000}, 20},  // x near 1.5 + y / 2
        {{INT_MIN, 7}, {INT_MAX, 12}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        canvas.Resize(30, 20);
        canvas.SetPenColor(kPen);
        canvas.MoveTo(c.from.x, c.from.y);
        canvas.LineTo(c.to.x, c.to.y);
        ExpectStepsOfLine(canvas, c.from, c.to, c.visible_steps);
    }
}

struct ClipCase {
    const char* name;
    TRect clip;
    TRect visible;
};

class PixelCanvasClip : public testing::TestWithParam<ClipCase> {};

TEST_P(PixelCanvasClip, ConfinesDrawingUntilCleared) {
    PixelCanvas canvas = BlackCanvas(20, 16);
    canvas.SetClip(GetParam().clip);
    canvas.FillRect(TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    const TRect v = GetParam().visible;
    EXPECT_EQ(NonBlackBounds(canvas), v);
    EXPECT_EQ(canvas.TakeTouchedRect(), v);
    if (!v.IsEmpty()) {
        EXPECT_EQ(canvas.PixelAt(v.Right - 1, v.Bottom - 1), kFill);
    }

    canvas.ClearClip();
    canvas.FillRect(TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(Snapshot(canvas), std::vector<std::uint32_t>(20 * 16, 0xFF000000u | kFill));
}

INSTANTIATE_TEST_SUITE_P(
    PixelCanvasRects, PixelCanvasClip,
    testing::Values(ClipCase{"Inside", {4, 3, 12, 10}, {4, 3, 12, 10}},
                    ClipCase{"PartlyOutside", {-5, -5, 6, 4}, {0, 0, 6, 4}},
                    ClipCase{"WholeIntRange", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 20, 16}},
                    ClipCase{"WhollyOutside", {25, 0, 40, 16}, {}},
                    ClipCase{"Empty", {5, 5, 5, 12}, {}}, ClipCase{"Inverted", {12, 10, 4, 3}, {}}),
    RowName{});

// Ellipses, lines and single pixels drawn under a clip leave exactly the unclipped picture's
// pixels inside the clip, and nothing outside it.
TEST(PixelCanvasClipShapes, EveryOperationKeepsToTheClip) {
    auto draw = [](PixelCanvas& canvas) {
        canvas.Ellipse(TRect{-6, 2, 25, 27});
        canvas.Ellipse(TRect{18, 4, 22, 30});
        canvas.MoveTo(-3, 29);
        canvas.LineTo(39, 1);
        canvas.LineTo(10, -5);
        for (int i = 0; i < 40; i += 3) canvas.SetPixel(i, (i * 7) % 30, 0x00FF00);
    };
    PixelCanvas reference = BlackCanvas(40, 30);
    draw(reference);
    const TRect clip{7, 5, 31, 19};
    PixelCanvas clipped = BlackCanvas(40, 30);
    clipped.SetClip(clip);
    draw(clipped);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside =
                x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
            ASSERT_EQ(clipped.PixelAt(x, y), inside ? reference.PixelAt(x, y) : kBlack)
                << x << "," << y;
        }
    }
}

TEST(PixelCanvasTouched, IsTheBoundsOfPixelsWrittenSinceLastTaken) {
    PixelCanvas canvas(12, 9);
    EXPECT_EQ(canvas.TakeTouchedRect(), (TRect{0, 0, 12, 9}));  // the resize
    EXPECT_EQ(canvas.TakeTouchedRect(), TRect{});

    // The box reaches into the canvas further than the ellipse does.
    canvas.SetPenColor(kPen);
    canvas.SetFillColor(kFill);
    canvas.Ellipse(TRect{-20, -20, 10, 10});
    const TRect ellipse_part = NonBlackBounds(canvas);
    EXPECT_LT(ellipse_part.Right, 10);
    EXPECT_EQ(canvas.TakeTouchedRect(), ellipse_part);

    canvas.Resize(12, 9);
    canvas.TakeTouchedRect();
    canvas.MoveTo(-4, 7);
    canvas.LineTo(5, 2);
    canvas.SetPixel(10, 8, kWhite);
    EXPECT_EQ(canvas.TakeTouchedRect(), NonBlackBounds(canvas));

    // Writing black on black still counts; drawing wholly off the canvas does not.
    canvas.Resize(12, 9);
    canvas.TakeTouchedRect();
    canvas.SetFillColor(kBlack);
    canvas.FillRect(TRect{1, 2, 3, 4});
    canvas.Ellipse(TRect{-20, 3, -2, 8});
    canvas.MoveTo(13, 0);
    canvas.LineTo(30, 9);
    canvas.SetPixel(12, 0, kWhite);
    EXPECT_EQ(canvas.TakeTouchedRect(), (TRect{1, 2, 3, 4}));
}

// Whatever a mix of operations (clipped, off the canvas, black on black) changes, the canvas
// says may have been written; and it does not say so of whole rows nothing was drawn on.
TEST(PixelCanvasWritten, CoversEveryPixelThatChangedSinceForgotten) {
    PixelCanvas canvas(40, 30);
    EXPECT_TRUE(canvas.MayHaveWritten(39, 29));  // a resize writes everything
    canvas.ForgetWritten();
    EXPECT_FALSE(canvas.MayHaveWritten(0, 0));
    EXPECT_FALSE(canvas.MayHaveWritten(39, 29));
    EXPECT_FALSE(canvas.MayHaveWritten(5, -1));
    EXPECT_FALSE(canvas.MayHaveWritten(5, 30));

    std::mt19937 random(7);
    const auto any = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi - 1)(random);
    };
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::uint32_t> before = Snapshot(canvas);
        const int ops = any(1, 5);
        for (int i = 0; i < ops; ++i) {
            canvas.SetPenColor(any(0, 3) == 0 ? kBlack : kPen);
            canvas.SetFillColor(any(0, 2) == 0 ? kBlack : kFill);
            if (any(0, 4) == 0)
                canvas.SetClip(TRect{any(-5, 20), any(-5, 10), any(20, 45), any(10, 20)});
            else
                canvas.ClearClip();
            const TRect box{any(-10, 40), any(-10, 20), any(0, 50), any(0, 24)};
            switch (any(0, 4)) {
                case 0:
                    canvas.FillRect(box);
                    break;
                case 1:
                    canvas.Ellipse(box);
                    break;
                case 2:
                    canvas.MoveTo(box.Left, box.Top);
                    canvas.LineTo(box.Right, box.Bottom);
                    break;
                default:
                    canvas.SetPixel(box.Left, box.Top, kWhite);
                    break;
            }
        }
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const std::size_t i =
                    static_cast<std::size_t>(y) * 40 + static_cast<std::size_t>(x);
                if (before[i] != canvas.Pixels()[i]) {
                    ASSERT_TRUE(canvas.MayHaveWritten(x, y)) << x << "," << y << " round " << round;
                }
            }
        }
        // Rows 24 to 29 lie below every box drawn, so nothing drawn there.
        for (int y = 24; y < 30; ++y) ASSERT_FALSE(canvas.MayHaveWritten(0, y)) << y;
        if (round % 3 != 0) canvas.ForgetWritten();  // and sometimes it builds up
    }
}

// A moved face, written once: the same pixels, touched rectangle, written columns and pen as
// painting the old ellipse over and drawing the new one, whatever the two boxes and the clip.
TEST(PixelCanvasReplaceEllipse, LeavesAndTouchesWhatTheTwoEllipsesDo) {
    PixelCanvas once(40, 30);
    PixelCanvas twice(40, 30);
    std::mt19937 random(11);
    const auto any = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi - 1)(random);
    };
    const Color colours[] = {kBlack, kPen, kFill, 0x123456};
    for (int round = 0; round < 400; ++round) {
        // Something under the ellipses, on both canvases alike.
        const TRect under{any(-5, 35), any(-5, 25), any(0, 45), any(0, 35)};
        for (PixelCanvas* canvas : {&once, &twice}) {
            canvas->ClearClip();
            canvas->SetFillColor(colours[round % 4]);
            canvas->FillRect(under);
            canvas->SetPixel(under.Left, under.Bottom, kWhite);
        }
        const Color fill = colours[any(0, 4)];
        const Color erasePen = colours[any(0, 4)];
        const Color drawPen = colours[any(0, 4)];
        const TRect clip{any(-5, 20), any(-5, 15), any(15, 45), any(10, 35)};
        const bool clipped = any(0, 3) == 0;
        // Mostly a face moved and resized by a pixel or two; sometimes anywhere, empty or off
        // the canvas.
        const TRect from{any(-15, 40), any(-15, 25), any(-5, 55), any(-5, 40)};
        const TRect to = any(0, 4) == 0
                             ? TRect{any(-15, 40), any(-15, 25), any(-5, 55), any(-5, 40)}
                             : TRect{from.Left + any(-2, 3), from.Top + any(-1, 2),
                                     from.Right + any(-2, 3), from.Bottom + any(-1, 2)};
        for (PixelCanvas* canvas : {&once, &twice}) {
            canvas->TakeTouchedRect();
            canvas->ForgetWritten();
            canvas->SetFillColor(fill);
            if (clipped) canvas->SetClip(clip);
        }
        once.ReplaceEllipse(from, erasePen, to, drawPen);
        twice.DrawingSurface::ReplaceEllipse(from, erasePen, to, drawPen);

        ASSERT_EQ(Snapshot(once), Snapshot(twice)) << "round " << round;
        ASSERT_EQ(once.TakeTouchedRect(), twice.TakeTouchedRect()) << "round " << round;
        for (int y = 0; y < 30; ++y) {
            ASSERT_EQ(once.WrittenColumns(y).begin, twice.WrittenColumns(y).begin) << y;
            ASSERT_EQ(once.WrittenColumns(y).end, twice.WrittenColumns(y).end) << y;
        }
        // Left with the same pen.
        once.ClearClip();
        twice.ClearClip();
        once.MoveTo(0, round % 30);
        once.LineTo(39, 29 - round % 30);
        twice.MoveTo(0, round % 30);
        twice.LineTo(39, 29 - round % 30);
        ASSERT_EQ(Snapshot(once), Snapshot(twice)) << "round " << round;
    }
}

// Row insets are kept for a few sizes at a time; an ellipse comes out the same whatever sizes
// were drawn before it, as on a canvas that has drawn nothing.
TEST(PixelCanvasEllipseShape, IsTheSameWhateverSizesCameBefore) {
    PixelCanvas used = BlackCanvas(60, 40);
    const TRect sizes[] = {{2, 3, 52, 33}, {3, 3, 51, 33}, {2, 4, 52, 32}, {10, 0, 30, 40},
                           {0, 5, 60, 35}, {4, 3, 50, 33}, {2, 3, 52, 33}, {25, 15, 32, 22}};
    for (int round = 0; round < 5; ++round) {
        for (const TRect& box : sizes) {
            used.SetFillColor(kBlack);
            used.FillRect({0, 0, 60, 40});
            used.SetFillColor(kFill);
            used.Ellipse(box);
            PixelCanvas fresh = BlackCanvas(60, 40);
            fresh.Ellipse(box);
            ASSERT_EQ(Picture(used), Picture(fresh)) << box.Left << "," << box.Top;
        }
    }
}

TEST(PixelCanvasResize, EmptyCanvasesIgnoreEveryDrawingCall) {
    auto draw_everything = [](PixelCanvas& canvas) {
        canvas.SetClip(TRect{-5, -5, 5, 5});
        canvas.FillRect(TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
        canvas.Ellipse(TRect{-3, -3, 3, 3});
        canvas.MoveTo(-3, -3);
        canvas.LineTo(3, 3);
        canvas.SetPixel(0, 0, kWhite);
        canvas.ClearClip();
        canvas.FillRect(TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
        return canvas.TakeTouchedRect();
    };
    PixelCanvas never_sized;
    EXPECT_EQ(never_sized.Width(), 0);
    EXPECT_EQ(draw_everything(never_sized), TRect{});

    PixelCanvas canvas;
    for (const Point size : {Point{-5, 10}, Point{10, -5}, Point{INT_MIN, INT_MIN}, Point{0, 0}}) {
        canvas.Resize(size.x, size.y);
        EXPECT_EQ(canvas.Width() * canvas.Height(), 0);
        EXPECT_GE(canvas.Width(), 0);
        EXPECT_GE(canvas.Height(), 0);
        EXPECT_EQ(draw_everything(canvas), TRect{});
    }
}

TEST(PixelCanvasResize, ClearsToBlackAndDropsTheClip) {
    PixelCanvas canvas = BlackCanvas(10, 10);
    canvas.FillRect(TRect{0, 0, 10, 10});
    canvas.SetClip(TRect{2, 2, 4, 4});
    canvas.Resize(16, 12);
    EXPECT_EQ(canvas.Width(), 16);
    EXPECT_EQ(canvas.Height(), 12);
    EXPECT_TRUE(AllBlack(canvas));
    EXPECT_EQ(canvas.TakeTouchedRect(), (TRect{0, 0, 16, 12}));
    canvas.FillRect(TRect{0, 0, 16, 12});
    EXPECT_EQ(NonBlackBounds(canvas), (TRect{0, 0, 16, 12}));
}

// A size whose buffer cannot be had (more pixels than a vector can hold) leaves the canvas
// whole: its old size, its pixels, still drawable.
TEST(PixelCanvasResize, KeepsItsSizeAndPixelsWhenTheBufferCannotBeHad) {
    PixelCanvas canvas = BlackCanvas(10, 8);
    canvas.SetPixel(3, 4, kWhite);
    EXPECT_THROW(canvas.Resize(INT_MAX, INT_MAX), std::length_error);
    EXPECT_EQ(canvas.Width(), 10);
    EXPECT_EQ(canvas.Height(), 8);
    EXPECT_GE(canvas.PixelsReserved(), 80u);
    EXPECT_EQ(canvas.PixelAt(3, 4), kWhite);
    canvas.FillRect(TRect{0, 0, 10, 8});
    EXPECT_EQ(NonBlackBounds(canvas), (TRect{0, 0, 10, 8}));
}

TEST(PixelCanvasResize, GivesMemoryBackWhenMuchSmallerAndKeepsItForSmallChanges) {
    PixelCanvas canvas(2000, 1000);
    canvas.Resize(1900, 1000);  // a little smaller: the buffer stays
    EXPECT_GE(canvas.PixelsReserved(), 2000u * 1000u);
    canvas.Resize(541, 279);
    EXPECT_GE(canvas.PixelsReserved(), 541u * 279u);
    EXPECT_LT(canvas.PixelsReserved(), 2000u * 1000u / 4);
    EXPECT_TRUE(AllBlack(canvas));
}

}  // namespace
}  // namespace velox
