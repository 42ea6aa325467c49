#pragma once

#include <array>
#include <cstddef>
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
    // Columns begin to end - 1 of a row; none when begin >= end.
    struct Columns {
        int begin = 0;
        int end = 0;
    };
    // Rows begin to end - 1; none when begin >= end.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    PixelCanvas() = default;
    PixelCanvas(int width, int height);

    // New size (negative counts as 0), all black, no clip; the whole canvas counts as touched.
    // Should the buffer not be had (std::bad_alloc, std::length_error), the canvas stays as it
    // was. Shrinking to well under the buffer gives the memory back.
    void Resize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Width() * Height() pixels, row by row, each 0xFFRRGGBB.
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    // How many pixels the buffer holds memory for (at least Width() * Height()).
    std::size_t PixelsReserved() const { return pixels_.capacity(); }
    // The colour (0xRRGGBB) at (x, y), which must lie on the canvas.
    // Inline: the timeline reads every white pixel back after each step.
    Color PixelAt(int x, int y) const {
        if (x < 0 || x >= width_ || y < 0 || y >= height_) return kBlack;
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)] &
               0xFFFFFFu;
    }

    // The bounding rectangle of every pixel written since the last call (empty if none);
    // starts afresh.
    TRect TakeTouchedRect();

    // False when no pixel of row y was written since ForgetWritten (or the last Resize) in the
    // columns from the first to the last written on that row: (x, y) then holds what it held.
    // Lets a reader that follows a few pixels look again only where something was drawn, instead
    // of reading them all from memory long gone cold.
    bool MayHaveWritten(int x, int y) const {
        const Columns columns = WrittenColumns(y);
        return x >= columns.begin && x < columns.end;
    }
    // The same by rows: the rows that may hold written columns, and row y's written columns.
    Rows WrittenRows() const { return Rows{writtenTop_, writtenBottom_}; }
    Columns WrittenColumns(int y) const {
        return y < 0 || y >= height_ ? Columns{} : writtenColumns_[static_cast<std::size_t>(y)];
    }
    // Starts MayHaveWritten afresh.
    void ForgetWritten();

    void SetPenColor(Color color) override;
    void SetFillColor(Color color) override;
    void FillRect(const TRect& r) override;
    void Ellipse(const TRect& r) override;
    // Writes each pixel once: the old ellipse only where the new one does not reach.
    void ReplaceEllipse(const TRect& from, Color erasePen, const TRect& to, Color drawPen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, Color color) override;
    void SetClip(const TRect& r) override;
    void ClearClip() override;

    // Row insets of the last few ellipse sizes drawn (a cache of Ellipse's, held here so that
    // drawing never allocates). A moving face changes width by a pixel back and forth, and is
    // painted over at one size and drawn at the other.
    struct EllipseInsets {
        std::uint64_t width = 0;
        std::uint64_t height = 0;
        std::uint64_t lastUsed = 0;
        std::array<std::uint32_t, 512> inset{};
    };
    struct EllipseInsetsCache {
        std::array<EllipseInsets, 4> sizes{};
        std::uint64_t uses = 0;
    };

  private:
    // Writes argb to columns x0 to x1 - 1 of row y (a row inside the clip), cut to the clip; the
    // caller records what it touched.
    void FillSpan(int y, std::int64_t x0, std::int64_t x1, std::uint32_t argb);
    // The ellipse inscribed in r, less the pixels the ellipse inscribed in spared would write.
    void EllipseAround(const TRect& r, const TRect& spared);
    // Grows the touched rectangle, and the written columns of r's rows, to cover r (not empty,
    // on the canvas).
    void Touch(const TRect& r);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t pen_ = 0xFF000000u;
    std::uint32_t fill_ = 0xFF000000u;
    Point position_;
    // Where drawing may reach: the clip rectangle cut to the canvas, or the whole canvas.
    TRect clip_;
    TRect touched_;
    std::vector<Columns> writtenColumns_;  // one for each row
    // The rows that may hold written columns: writtenTop_ to writtenBottom_ - 1.
    int writtenTop_ = 0;
    int writtenBottom_ = 0;
    EllipseInsetsCache ellipseInsets_;
};

}  // namespace velox
