/*
 * Checks how scene colours turn into shown pixels, from single colours to whole pictures. The
 * colour tests fix the mapping for each theme and its contrast; the rendering tests then use
 * ShownColor as the reference at zoom 1, and the zoom 1 picture as the reference for larger zooms.
 * The last test fixes the zoom chosen for a window size.
 */
#include "shown_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene_rig.h"

namespace velox {
namespace {

// WCAG relative luminance of an sRGB colour.
double Luminance(Color c) {
    // Undoes the sRGB transfer curve, which is linear near black and a power curve above. The
    // weights below add up to 1, so black gives 0 and white 1.
    auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
           0.0722 * channel(c & 0xFF);
}

// The order of the colours does not matter. Black against white gives 1.05 / 0.05 = 21, the
// largest ratio.
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ShownColorTest, DarkShowsTheSceneAsItIsAndLightSwapsBlackAndWhite) {
    struct Row {
        Color scene;
        Color dark;
        Color light;
    };
    // Light inverts a colour, as 0xFFFFFF - 0x123456 = 0xEDCBA9 shows; yellow is the exception and
    // has a colour of its own.
    for (const Row& row : {Row{kBlack, kBlack, kWhite}, Row{kWhite, kWhite, kBlack},
                           Row{kYellow, kYellow, kLightPulse}, Row{0x123456, 0x123456, 0xEDCBA9}}) {
        EXPECT_EQ(ShownColor(row.scene, Theme::Dark), row.dark) << std::hex << row.scene;
        EXPECT_EQ(ShownColor(row.scene, Theme::Light), row.light) << std::hex << row.scene;
    }
}

TEST(ShownColorTest, LightPulseReadsOnWhite) {
    const Color background = ShownColor(kBlack, Theme::Light);
    // 4.5 is the WCAG AA minimum for normal text.
    EXPECT_GE(Contrast(ShownColor(kYellow, Theme::Light), background), 4.5);
    EXPECT_GE(Contrast(ShownColor(kWhite, Theme::Light), background), 4.5);
}

// The scene after some steps, shown in theme at zoom into a buffer of its own.
std::vector<std::uint32_t> Shown(const PixelCanvas& canvas, Theme theme, int zoom) {
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(canvas.Width() * zoom) *
                                     static_cast<std::size_t>(canvas.Height() * zoom));
    // The last argument is the length of a target row in pixels, already zoomed.
    RenderShown(canvas.Pixels(), canvas.Width(), {0, 0, canvas.Width(), canvas.Height()}, theme,
                zoom, shown.data(), canvas.Width() * zoom);
    return shown;
}

TEST(RenderShownTest, ZoomShowsEveryScenePixelAsABlockOfItsShownColour) {
    testing::SceneRig rig;
    rig.Steps(300);
    const int w = rig.canvas.Width(), h = rig.canvas.Height();
    for (Theme theme : {Theme::Dark, Theme::Light}) {
        const std::vector<std::uint32_t> one = Shown(rig.canvas, theme, 1);
        for (int zoom : {2, 3}) {
            const std::vector<std::uint32_t> big = Shown(rig.canvas, theme, zoom);
            int mismatches = 0;
            // Whole-number division finds the source: at zoom 3, column 7 belongs to scene column
            // 2.
            for (int y = 0; y < h * zoom; ++y)
                for (int x = 0; x < w * zoom; ++x)
                    mismatches += big[static_cast<std::size_t>(y * w * zoom + x)] !=
                                  one[static_cast<std::size_t>((y / zoom) * w + x / zoom)];
            EXPECT_EQ(mismatches, 0) << "zoom " << zoom;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(one[static_cast<std::size_t>(y * w + x)],
                          0xFF000000u | ShownColor(rig.canvas.PixelAt(x, y), theme));
    }
}

TEST(RenderShownTest, ARectangleChangesOnlyItsOwnBlocks) {
    testing::SceneRig rig(40, 30);
    // The filler's top byte is 0x12 while shown pixels have 0xFF there, so a drawn pixel cannot be
    // mistaken for an untouched one.
    std::vector<std::uint32_t> shown(80 * 60, 0x12345678u);
    RenderShown(rig.canvas.Pixels(), 40, {3, 4, 5, 7}, Theme::Light, 2, shown.data(), 80);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            // The rectangle is left, top, right, bottom with the last two exclusive: columns 3 and
            // 4 at zoom 2 cover 6 to 9, rows 4 to 6 cover 8 to 13.
            const bool inside = x >= 6 && x < 10 && y >= 8 && y < 14;
            EXPECT_EQ(shown[static_cast<std::size_t>(y * 80 + x)] != 0x12345678u, inside)
                << x << "," << y;
        }
}

TEST(FitZoomTest, LargestWholeFactorKeepingTheDesignedScene) {
    struct Row {
        int width, height, zoom;
    };
    // The smaller of the two ratios decides: 1920 / 541 is 3.5 and 1080 / 279 is 3.9, so the zoom
    // is 3. One pixel short of 1082 by 558 stays at 1. The result is held between 1 and 8, though
    // 8000 / 541 would allow 14.
    for (const Row& row : {Row{541, 279, 1}, Row{1081, 557, 1}, Row{1082, 558, 2},
                           Row{1920, 1080, 3}, Row{2164, 1116, 4}, Row{3840, 2160, 7},
                           Row{8000, 8000, 8}, Row{300, 200, 1}, Row{0, 0, 1}}) {
        EXPECT_EQ(FitZoom(row.width, row.height), row.zoom) << row.width << "x" << row.height;
    }
}

}  // namespace
}  // namespace velox
