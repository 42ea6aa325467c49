#pragma once

#include <cstdint>
#include <vector>

#include "drawing_surface.h"

namespace velox {

// Our own rasterizer: a drawing surface on a 32-bit pixel buffer (0xFFRRGGBB, row after row, so
// that a toolkit can show it as an RGB32 image without copying). It remembers the rectangle it
// has written to since it was last asked, so a window can present just that. It allocates only
// in Resize.
class PixelCanvas final : public DrawingSurface {
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height);

    // New size (negative counts as 0), all black, no clip; the whole canvas counts as touched.
    void Resize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Width() * Height() pixels, row by row, each 0xFFRRGGBB.
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    // The colour (0xRRGGBB) at (x, y), which must lie on the canvas.
    Color PixelAt(int x, int y) const;

    // The bounding rectangle of every pixel written since the last call (empty if none);
    // starts afresh.
    TRect TakeTouchedRect();

    void SetPenColor(Color color) override;
    void SetFillColor(Color color) override;
    void FillRect(const TRect& r) override;
    void Ellipse(const TRect& r) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, Color color) override;
    void SetClip(const TRect& r) override;
    void ClearClip() override;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    // ... implementation state (pen, fill, current position, clip, touched rectangle)
};

}  // namespace velox
