// Long runs across the frame counter's wrap and several restarts of the ship: afterwards the
// picture must be exactly a fresh layout plus what moves now, wherever no star was ever set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pixel_canvas.h"
#include "scene.h"
#include "test_host.h"
#include "virtual_keys.h"

namespace velox::testing {
namespace {

// Draws on a canvas and remembers every pixel ever set one by one: those are the stars.
class StarTrackingCanvas final : public DrawingSurface {
public:
    StarTrackingCanvas(int width, int height)
        : canvas(width, height), star(static_cast<std::size_t>(width * height)) {}

    void SetPenColor(Color color) override { canvas.SetPenColor(color); }
    void SetFillColor(Color color) override { canvas.SetFillColor(color); }
    void FillRect(const TRect& r) override { canvas.FillRect(r); }
    void Ellipse(const TRect& r) override { canvas.Ellipse(r); }
    void MoveTo(int x, int y) override { canvas.MoveTo(x, y); }
    void LineTo(int x, int y) override { canvas.LineTo(x, y); }
    void SetPixel(int x, int y, Color color) override {
        canvas.SetPixel(x, y, color);
        if (x >= 0 && x < canvas.Width() && y >= 0 && y < canvas.Height())
            star[static_cast<std::size_t>(y * canvas.Width() + x)] = true;
    }
    void SetClip(const TRect& r) override { canvas.SetClip(r); }
    void ClearClip() override { canvas.ClearClip(); }

    PixelCanvas canvas;
    std::vector<bool> star;
};

// What the last frame drew of the two moving clocks and the parked hands, drawn again.
void DrawWhatMoves(const Scene& s, PixelCanvas& canvas) {
    canvas.SetFillColor(kBlack);
    canvas.SetPenColor(kWhite);
    for (const MovingClock* clock : {&s.MovingLeft, &s.MovingRight}) {
        canvas.Ellipse(clock->Face);
        canvas.MoveTo(clock->PrevCenterX, s.UpperY);
        canvas.LineTo(clock->PrevTip.x, clock->PrevTip.y);
    }
    for (int shift : {0, 2 * s.ClockRadius}) {
        canvas.MoveTo(s.StationaryX + shift, s.LowerY);
        canvas.LineTo(s.StationaryPrevTip.x + shift, s.StationaryPrevTip.y);
    }
}

struct LongRunCase {
    std::string name;
    int key;  // sets the speed
    int width;
    int height;
    int minRestarts;
    bool wraps;  // also drives the frame counter across its wrap
};

class LongRun : public ::testing::TestWithParam<LongRunCase> {};

TEST_P(LongRun, LeavesNothingOfAnOldShipOnTheScreen) {
    const LongRunCase& c = GetParam();
    StarTrackingCanvas surface(c.width, c.height);
    TestHost host;
    Scene scene(surface, host);
    scene.FormResize(c.width, c.height);
    scene.FormKeyDown(c.key);

    int restarts = 0;
    int wraps = 0;
    for (int step = 0; step < 120000 && (restarts < c.minRestarts || (c.wraps && wraps == 0));
         ++step) {
        const int before = scene.FrameCount;
        scene.AnimateStep();
        if (scene.FrameCount == 0) ++(before == 32759 ? wraps : restarts);
    }
    ASSERT_GE(restarts, c.minRestarts);
    if (c.wraps) {
        ASSERT_GE(wraps, 1);
    }
    // In the first frame after a jump back to the left, erasing the old ship can cut into the
    // new one's face; the next frame draws that face whole again.
    for (int i = 0; i < 3; ++i) scene.AnimateStep();

    PixelCanvas expected(c.width, c.height);
    {
        TestHost freshHost;
        Scene fresh(expected, freshHost);
        fresh.FormResize(c.width, c.height);
    }
    DrawWhatMoves(scene, expected);

    const int trackRow = scene.LowerY - 51;
    for (int y = 0; y < c.height; ++y) {
        if (y == trackRow) continue;  // the dashes, drawn at offsets of their own
        for (int x = 0; x < c.width; ++x) {
            if (surface.star[static_cast<std::size_t>(y * c.width + x)]) continue;
            ASSERT_EQ(surface.canvas.PixelAt(x, y), expected.PixelAt(x, y))
                << "at " << x << "," << y << " after " << restarts << " restarts";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, LongRun,
    ::testing::Values(
        // At 0.01c the ship crosses a designed window only part way before the counter wraps;
        // a narrow scene lets it leave and restart.
        LongRunCase{"Lowest541WrapsWithoutRestart", kKeyEnd, 541, 279, 0, true},
        LongRunCase{"LowestNarrowRestarts", kKeyEnd, 30, 279, 3, false},
        LongRunCase{"Start06c", 0, 541, 279, 3, false},
        LongRunCase{"Highest0999c", kKeyHome, 541, 279, 3, false}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace velox::testing
