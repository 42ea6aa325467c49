#pragma once

#include <cstdint>
#include <optional>

#include "geometry.h"
#include "shown_picture.h"

namespace velox {

// The scene's size for a full screen of width x height pixels that no whole zoom above 1 fits
// (FitZoom gives 1) but that holds more than the designed scene: the designed scene scaled by
// the fractional factor that fills the screen's narrower way, the other way filled with more
// scene (as a whole zoom fills it). None when the area does not exceed the designed scene or a
// whole zoom above 1 fits.
struct BlockZoomScene {
    int width = 0;
    int height = 0;
};
std::optional<BlockZoomScene> FractionalFitScene(int width, int height);

// A scene of sceneWidth x sceneHeight pixels shown on a shownWidth x shownHeight area at least as
// large, each scene pixel a sharp block of whole shown pixels: along each axis scene pixel i
// covers shown pixels floor(i N / n) to floor((i + 1) N / n) - 1 (n scene pixels, N shown), so
// blocks differ by at most one pixel and together fill the area exactly.
class BlockZoom {
  public:
    BlockZoom() = default;
    BlockZoom(int sceneWidth, int sceneHeight, int shownWidth, int shownHeight);

    bool Active() const { return sceneWidth_ > 0 && sceneHeight_ > 0; }
    int ShownWidth() const { return shownWidth_; }
    int ShownHeight() const { return shownHeight_; }
    // The shown column of scene column x's block's left edge (x from 0 to sceneWidth), and the
    // shown row of scene row y's top.
    int ShownX(int x) const { return Edge(x, sceneWidth_, shownWidth_); }
    int ShownY(int y) const { return Edge(y, sceneHeight_, shownHeight_); }
    // The shown area of the scene area r's blocks.
    TRect ToShown(const TRect& r) const;
    // The scene pixels whose blocks the shown area r touches, cut to the scene.
    TRect ToScene(const TRect& r) const;
    // The shown pixels per scene pixel across, on average (for text that follows the scene).
    double Scale() const { return sceneWidth_ > 0 ? double(shownWidth_) / sceneWidth_ : 1.0; }

    // Shows the canvas pixels of r (0xFFRRGGBB, srcWidth to a row) in theme (ShownColor) as
    // their blocks in dst, which holds the whole shown area, dstWidth pixels to a row. r must lie
    // on the scene. Allocates nothing.
    void Render(const std::uint32_t* src, int srcWidth, const TRect& r, Theme theme,
                std::uint32_t* dst, int dstWidth) const;

  private:
    static int Edge(int i, int n, int shown) {
        return static_cast<int>(static_cast<std::int64_t>(i) * shown / n);
    }
    // The scene pixel whose block holds shown pixel p.
    static int Holding(int p, int n, int shown) {
        return static_cast<int>((static_cast<std::int64_t>(p + 1) * n - 1) / shown);
    }

    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

}  // namespace velox
