/*
 * Turns part of the scene's canvas into the picture that is shown: each pixel is recoloured for
 * the theme and widened to a square block, and a zoom is chosen for a given area. RenderShown asks
 * ShownColor for a colour only when a pixel differs from the one before it. Nothing is kept
 * between calls.
 */
#include "shown_picture.h"

#include <algorithm>

namespace velox {

Color ShownColor(Color sceneColor, Theme theme) {
    if (theme == Theme::Dark) return sceneColor;
    switch (sceneColor) {
        case kBlack:
            return kWhite;
        case kWhite:
            return kBlack;
        case kYellow:
            return kLightPulse;
        default:
            // The mask drops the inverted top byte, so 0xFF0000 gives 0x00FFFF and RenderShown can
            // set the alpha itself.
            return ~sceneColor & 0xFFFFFFu;
    }
}

void RenderShown(const std::uint32_t* src, int srcWidth, const TRect& r, Theme theme, int zoom,
                 std::uint32_t* dst, int dstWidth) {
    // The scene's own picture: a copy, row by row (the window presents this way at every
    // refresh).
    if (theme == Theme::Dark && zoom == 1) {
        for (int y = r.Top; y < r.Bottom; ++y)
            std::copy(src + static_cast<std::ptrdiff_t>(y) * srcWidth + r.Left,
                      src + static_cast<std::ptrdiff_t>(y) * srcWidth + r.Right,
                      dst + static_cast<std::ptrdiff_t>(y) * dstWidth + r.Left);
        return;
    }
    // The scene draws in a handful of colours, so the last one looked up is nearly always the
    // next one as well.
    std::uint32_t lastIn = 0;
    // Seeded with the answer for colour 0, so that a first pixel of 0, which skips the lookup, is
    // right as well.
    std::uint32_t lastOut = 0xFF000000u | ShownColor(0, theme);
    for (int y = r.Top; y < r.Bottom; ++y) {
        const std::uint32_t* in = src + static_cast<std::ptrdiff_t>(y) * srcWidth;
        std::uint32_t* firstRow = dst + static_cast<std::ptrdiff_t>(y) * zoom * dstWidth;
        std::uint32_t* out = firstRow + static_cast<std::ptrdiff_t>(r.Left) * zoom;
        for (int x = r.Left; x < r.Right; ++x) {
            const std::uint32_t pixel = in[x] & 0xFFFFFFu;
            if (pixel != lastIn) {
                lastIn = pixel;
                lastOut = 0xFF000000u | ShownColor(pixel, theme);
            }
            out = std::fill_n(out, zoom, lastOut);
        }
        const std::uint32_t* shownRow = firstRow + static_cast<std::ptrdiff_t>(r.Left) * zoom;
        const std::ptrdiff_t shownWidth = static_cast<std::ptrdiff_t>(r.Right - r.Left) * zoom;
        // The block's other rows repeat the finished first one, so colours are looked up once for
        // each canvas row whatever the zoom.
        for (int copy = 1; copy < zoom; ++copy)
            std::copy_n(shownRow, shownWidth,
                        firstRow + static_cast<std::ptrdiff_t>(copy) * dstWidth + r.Left * zoom);
    }
}

int FitZoom(int width, int height) {
    int zoom = kMaxZoom;
    // For 1100 x 600, zoom 3 leaves 366 columns, too few; zoom 2 leaves 550 x 300, which holds the
    // designed scene.
    while (zoom > 1 && (width / zoom < kDesignedSceneWidth || height / zoom < kDesignedSceneHeight))
        --zoom;
    return zoom;
}

}  // namespace velox
