/*
 * Shows a scene at a scale that need not be whole. FractionalFitScene picks the scene size for a
 * screen; BlockZoom then maps areas both ways and paints. ToShown and Render take block edges from
 * the same functions, so an area computed by one matches the pixels painted by the other.
 */
#include "block_zoom.h"

#include <algorithm>

namespace velox {

std::optional<BlockZoomScene> FractionalFitScene(int width, int height) {
    if (FitZoom(width, height) > 1) return std::nullopt;
    if (width <= kDesignedSceneWidth || height <= kDesignedSceneHeight) return std::nullopt;
    // The factor is the smaller of width / 541 and height / 279; the other way keeps the
    // factor and holds more of the scene.
    const std::int64_t w = width;
    const std::int64_t h = height;
    // Cross-multiplying compares the two factors without rounding. For 1000 x 540, 279000 <=
    // 292140, so the width decides and the scene is 541 x 292; the side computed never falls below
    // the designed one.
    if (w * kDesignedSceneHeight <= h * kDesignedSceneWidth)
        return BlockZoomScene{kDesignedSceneWidth, static_cast<int>(h * kDesignedSceneWidth / w)};
    return BlockZoomScene{static_cast<int>(w * kDesignedSceneHeight / h), kDesignedSceneHeight};
}

BlockZoom::BlockZoom(int sceneWidth, int sceneHeight, int shownWidth, int shownHeight) {
    // Sizes refused here leave every member 0 and the zoom inactive. A shown area at least as
    // large as the scene gives each scene pixel a block of one pixel or more.
    if (sceneWidth <= 0 || sceneHeight <= 0 || shownWidth < sceneWidth || shownHeight < sceneHeight)
        return;
    sceneWidth_ = sceneWidth;
    sceneHeight_ = sceneHeight;
    shownWidth_ = shownWidth;
    shownHeight_ = shownHeight;
}

TRect BlockZoom::ToShown(const TRect& r) const {
    return {ShownX(r.Left), ShownY(r.Top), ShownX(r.Right), ShownY(r.Bottom)};
}

TRect BlockZoom::ToScene(const TRect& r) const {
    const int left = std::clamp(r.Left, 0, shownWidth_);
    const int top = std::clamp(r.Top, 0, shownHeight_);
    const int right = std::clamp(r.Right, 0, shownWidth_);
    const int bottom = std::clamp(r.Bottom, 0, shownHeight_);
    // Also catches an inactive zoom, whose shown size of 0 would otherwise be a divisor below.
    if (left >= right || top >= bottom) return {0, 0, 0, 0};
    // Right and bottom are exclusive, so the last pixel inside is looked up and 1 added. With 2
    // scene pixels on 3 shown, shown columns 1 to 2 (exclusive) give scene columns 1 to 2.
    return {Holding(left, sceneWidth_, shownWidth_), Holding(top, sceneHeight_, shownHeight_),
            Holding(right - 1, sceneWidth_, shownWidth_) + 1,
            Holding(bottom - 1, sceneHeight_, shownHeight_) + 1};
}

void BlockZoom::Render(const std::uint32_t* src, int srcWidth, const TRect& r, Theme theme,
                       std::uint32_t* dst, int dstWidth) const {
    if (!Active()) return;
    const int left = ShownX(r.Left);
    const int right = ShownX(r.Right);
    // As in RenderShown: the scene draws in a handful of colours.
    std::uint32_t lastIn = 0;
    // Must be the colour for lastIn's starting value, since a first pixel of 0 skips the lookup.
    std::uint32_t lastOut = 0xFF000000u | ShownColor(0, theme);
    for (int y = r.Top; y < r.Bottom; ++y) {
        const std::uint32_t* in = src + static_cast<std::ptrdiff_t>(y) * srcWidth;
        const int firstRow = ShownY(y);
        const int endRow = ShownY(y + 1);
        std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(firstRow) * dstWidth;
        for (int x = r.Left; x < r.Right; ++x) {
            // The top byte is dropped so that only the colour is compared.
            const std::uint32_t pixel = in[x] & 0xFFFFFFu;
            if (pixel != lastIn) {
                lastIn = pixel;
                lastOut = 0xFF000000u | ShownColor(pixel, theme);
            }
            std::fill(row + ShownX(x), row + ShownX(x + 1), lastOut);
        }
        // The block's first row is painted once and copied to its other rows, only between left
        // and right, so pixels outside r keep their content.
        for (int copy = firstRow + 1; copy < endRow; ++copy)
            std::copy(row + left, row + right,
                      dst + static_cast<std::ptrdiff_t>(copy) * dstWidth + left);
    }
}

}  // namespace velox
