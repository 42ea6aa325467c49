/*
 * Tests the zoom that fills a screen area whose size is no whole multiple of the designed scene.
 * The first test checks which scene size is chosen for an area, the second how scene and screen
 * coordinates map onto each other, and the third the pixels written through that mapping.
 * Rectangles are half-open throughout: right and bottom lie one past the last pixel.
 */
#include "block_zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace velox {
namespace {

// The tighter direction keeps its designed length and the other gets what fits, rounded down: 768
// * 541 / 1024 = 405.75 gives 405 rows. No scene is expected where zoom 2 fits, as 1082 x 558 does
// in 1280 x 720, or where the area is not larger than the design.
TEST(FractionalFitSceneTest, TheDesignedSceneScaledToFillTheNarrowerWay) {
    struct Row {
        const char* name;
        int width, height;
        std::optional<BlockZoomScene> scene;
    };
    const Row rows[] = {
        // 1024 / 541 = 1.89 across; 600 / 1.89 = 316.9 rows.
        {"netbook 1024x600", 1024, 600, BlockZoomScene{541, 316}},
        {"projector 1024x768", 1024, 768, BlockZoomScene{541, 405}},
        {"projector 800x600", 800, 600, BlockZoomScene{541, 405}},
        // 300 / 279 = 1.075 down; 640 / 1.075 = 595.2 columns.
        {"wide strip 640x300", 640, 300, BlockZoomScene{595, 279}},
        {"whole zoom 2 fits", 1280, 720, std::nullopt},
        {"exactly the designed scene", 541, 279, std::nullopt},
        {"smaller than the designed scene", 500, 600, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto scene = FractionalFitScene(row.width, row.height);
        // Must stop the test on a mismatch, since row.scene is dereferenced below whenever a scene
        // was returned.
        ASSERT_EQ(scene.has_value(), row.scene.has_value());
        if (!scene) continue;
        EXPECT_EQ(scene->width, row.scene->width);
        EXPECT_EQ(scene->height, row.scene->height);
    }
}

TEST(BlockZoomTest, BlocksOfWholePixelsFillTheAreaAndMapBothWays) {
    // 541 scene columns on 1024 screen columns: 483 blocks of 2 and 58 of 1.
    const BlockZoom blocks(541, 316, 1024, 600);
    ASSERT_TRUE(blocks.Active());
    int wide = 0;
    for (int x = 0; x < 541; ++x) {
        const int width = blocks.ShownX(x + 1) - blocks.ShownX(x);
        ASSERT_TRUE(width == 1 || width == 2) << x;
        wide += width == 2 ? 1 : 0;
    }
    // With blocks of 1 or 2 pixels only, each surplus screen pixel widens exactly one block.
    EXPECT_EQ(wide, 1024 - 541);
    // One past the last column is a valid argument and gives the area's end, so the last block's
    // width can be computed like the others.
    EXPECT_EQ(blocks.ShownX(541), 1024);
    EXPECT_EQ(blocks.ShownY(316), 600);
    // Every screen pixel belongs to exactly the one scene pixel whose block holds it.
    for (int p = 0; p < 1024; ++p) {
        const TRect scene = blocks.ToScene({p, 0, p + 1, 1});
        ASSERT_EQ(scene.Right - scene.Left, 1) << p;
        ASSERT_LE(blocks.ShownX(scene.Left), p);
        ASSERT_GT(blocks.ShownX(scene.Left + 1), p);
    }
    const TRect r{10, 20, 30, 25};
    const TRect shown = blocks.ToShown(r);
    EXPECT_EQ(blocks.ToScene(shown).Left, r.Left);
    EXPECT_EQ(blocks.ToScene(shown).Right, r.Right);
    EXPECT_EQ(blocks.ToScene(shown).Top, r.Top);
    EXPECT_EQ(blocks.ToScene(shown).Bottom, r.Bottom);
    // Outside the area, nothing.
    EXPECT_TRUE(blocks.ToScene({1024, 0, 1100, 10}).IsEmpty());
    // 540 screen pixels cannot give each of 541 columns a pixel of its own.
    EXPECT_FALSE(BlockZoom(541, 316, 540, 600).Active());
}

TEST(BlockZoomTest, RenderShowsEachScenePixelAsItsBlockAndTouchesNothingElse) {
    // 5 x 3 scene pixels on 8 x 5: columns of widths 1 2 1 2 2, rows of heights 1 2 2.
    std::vector<std::uint32_t> scene(15);
    // Each pixel holds its index plus 1, so a shown colour tells which scene pixel it came from.
    for (int i = 0; i < 15; ++i) scene[static_cast<std::size_t>(i)] = 0xFF000000u | (i + 1);
    // Column c starts at c * 8 / 5 rounded down: 0, 1, 3, 4, 6.
    const int columnOf[8] = {0, 1, 1, 2, 3, 3, 4, 4};
    const int rowOf[5] = {0, 1, 1, 2, 2};
    const BlockZoom blocks(5, 3, 8, 5);
    // Fills the target beforehand, so that a write outside the requested rectangle shows.
    constexpr std::uint32_t kUntouched = 0xDEADBEEF;

    std::vector<std::uint32_t> shown(40, kUntouched);
    blocks.Render(scene.data(), 5, {0, 0, 5, 3}, Theme::Dark, shown.data(), 8);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(shown[static_cast<std::size_t>(y * 8 + x)] & 0xFFFFFFu,
                      static_cast<std::uint32_t>(rowOf[y] * 5 + columnOf[x] + 1))
                << x << "," << y;

    // Scene pixels (1..2, 1) only: screen columns 1..3, rows 1..2, in the light theme's colours.
    std::fill(shown.begin(), shown.end(), kUntouched);
    blocks.Render(scene.data(), 5, {1, 1, 3, 2}, Theme::Light, shown.data(), 8);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t pixel = shown[static_cast<std::size_t>(y * 8 + x)];
            const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 2;
            if (!inside) {
                EXPECT_EQ(pixel, kUntouched) << x << "," << y;
                continue;
            }
            const std::uint32_t sceneColour =
                static_cast<std::uint32_t>(rowOf[y] * 5 + columnOf[x] + 1);
            // Compares the top byte too, which the dark check above masks out.
            EXPECT_EQ(pixel, 0xFF000000u | ShownColor(sceneColour, Theme::Light)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace velox
