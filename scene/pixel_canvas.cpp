#include "pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace velox {

namespace {

// Box sides reach 2^32 - 1 pixels, so the ellipse test multiplies two squares of up to 64 bits.
__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint32_t kOpaque = 0xFF000000u;
// A resize that needs less than this share of the buffer gives the buffer back.
constexpr std::size_t kShrinkFactor = 4;

// Whatever lies in the colour's unused top byte, the pixel comes out opaque.
std::uint32_t ToArgb(Color color) {
    return kOpaque | color;
}

TRect Intersect(const TRect& a, const TRect& b) {
    if (a.IsEmpty() || b.IsEmpty()) return TRect{};
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

// The pixels of an ellipse inscribed in a box, row by row. In units of half a pixel, measured
// from the box's centre, pixel (x, y) has its centre at dx = 2x + 1 - (Left + Right),
// dy = 2y + 1 - (Top + Bottom); it belongs to the ellipse when that centre lies inside,
// dx^2 / W^2 + dy^2 / H^2 <= 1. Every row and every column of the box also keeps its middle
// pixel(s), so that a box only a few pixels across still gives a closed shape reaching all four
// sides. A row depends only on |dy|, which makes the shape an exact mirror image both ways.
class EllipseRows {
  public:
    struct Span {
        std::int64_t begin;  // first column
        std::int64_t end;    // one past the last column
    };

    // cache: the insets of the last few box sizes drawn, reused while a size stays among them.
    // The entry this one uses is the most recently used until another EllipseRows is made, so
    // two alive at once never take each other's.
    EllipseRows(const TRect& box, PixelCanvas::EllipseInsetsCache& cache)
        : left_(box.Left),
          right_(box.Right),
          top_(box.Top),
          bottom_(box.Bottom),
          width_(static_cast<std::uint64_t>(right_ - left_)),
          height_(static_cast<std::uint64_t>(bottom_ - top_)) {
        // Faces keep their size, or nearly, for many frames and are drawn and erased alike, so
        // nearly every ellipse finds its rows here.
        if (width_ == 0 || height_ == 0 || height_ > 2 * cache.sizes[0].inset.size()) return;
        PixelCanvas::EllipseInsets* entry = &cache.sizes[0];
        for (PixelCanvas::EllipseInsets& candidate : cache.sizes) {
            if (candidate.width == width_ && candidate.height == height_) {
                entry = &candidate;
                break;
            }
            if (candidate.lastUsed < entry->lastUsed) entry = &candidate;
        }
        if (entry->width != width_ || entry->height != height_) {
            for (std::uint64_t ady = (height_ - 1) & 1; ady < height_; ady += 2)
                entry->inset[ady / 2] = static_cast<std::uint32_t>(Inset(ady));
            entry->width = width_;
            entry->height = height_;
        }
        entry->lastUsed = ++cache.uses;
        cached_ = entry->inset.data();
    }

    // The row's columns; begin >= end (begin at the box's right side) outside the box.
    Span Row(std::int64_t y) const {
        if (y < top_ || y >= bottom_) return Span{right_, left_};
        const std::int64_t dy = 2 * y + 1 - (top_ + bottom_);
        const auto ady = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
        const auto inset = static_cast<std::int64_t>(cached_ ? cached_[ady / 2] : Inset(ady));
        return Span{left_ + inset, right_ - inset};
    }

  private:
    // Pixels left out at each end of the row at |dy| = ady.
    std::uint64_t Inset(std::uint64_t ady) const { return (width_ - 1 - HalfWidth(ady)) / 2; }

    // Sides up to this keep W^2 (H^2 - dy^2) below 2^60.
    static constexpr std::uint64_t kSmallSide = 0x7FFF;

    // The largest |dx| on the row at |dy| = ady (same parity as W - 1).
    std::uint64_t HalfWidth(std::uint64_t ady) const {
        const std::uint64_t widest = width_ - 1;
        if (ady <= 1) return widest;  // the middle row(s) span the whole box
        // |dy| < H on every row of the box, so H^2 - dy^2 is positive.
        const std::uint64_t room = (height_ - ady) * (height_ + ady);
        const UInt128 limit = static_cast<UInt128>(width_ * width_) * room;
        const std::uint64_t height_sq = height_ * height_;
        const auto inside = [&](std::uint64_t d) {
            return static_cast<UInt128>(d * d) * height_sq <= limit;
        };
        if (width_ <= kSmallSide && height_ <= kSmallSide) {
            // Every box a window can show: the exact test fits in 64 bits.
            const std::uint64_t smallLimit = width_ * width_ * room;
            return Search(
                widest, [&](std::uint64_t d) { return d * d * height_sq <= smallLimit; }, ady);
        }
        return Search(widest, inside, ady);
    }

    // The largest d of W - 1's parity, from the middle pixel(s) up to W - 1, that is inside.
    template <typename Inside>
    std::uint64_t Search(std::uint64_t widest, Inside inside, std::uint64_t ady) const {
        // The floating-point guess lands within a step or two; the exact test decides.
        const double guess =
            static_cast<double>(width_) *
            std::sqrt(static_cast<double>(height_ - ady) * static_cast<double>(height_ + ady)) /
            static_cast<double>(height_);
        auto d = static_cast<std::int64_t>(std::min(guess, static_cast<double>(widest)));
        if (((d ^ static_cast<std::int64_t>(widest)) & 1) != 0) --d;
        while (d + 2 <= static_cast<std::int64_t>(widest) &&
               inside(static_cast<std::uint64_t>(d + 2))) {
            d += 2;
        }
        while (d >= 0 && !inside(static_cast<std::uint64_t>(d))) d -= 2;
        const auto narrowest = static_cast<std::int64_t>(widest & 1);  // the middle pixel(s)
        return static_cast<std::uint64_t>(std::max(d, narrowest));
    }

    std::int64_t left_;
    std::int64_t right_;
    std::int64_t top_;
    std::int64_t bottom_;
    std::uint64_t width_;
    std::uint64_t height_;
    const std::uint32_t* cached_ = nullptr;
};

}  // namespace

PixelCanvas::PixelCanvas(int width, int height) {
    Resize(width, height);
}

void PixelCanvas::Resize(int width, int height) {
    const int newWidth = std::max(width, 0);
    const int newHeight = std::max(height, 0);
    const std::size_t count =
        static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight);
    // May throw, like the pixels' buffer below, before anything has changed.
    writtenColumns_.reserve(static_cast<std::size_t>(newHeight));
    if (count > pixels_.capacity() || count < pixels_.capacity() / kShrinkFactor) {
        // A fresh buffer: either more is needed, or most of the old one would lie idle (a huge
        // window made small again). Built aside, so that a failed allocation leaves the canvas
        // as it was.
        std::vector<std::uint32_t> fresh(count, kOpaque);
        pixels_.swap(fresh);
    } else {
        pixels_.assign(count, kOpaque);  // fits: cannot throw
    }
    width_ = newWidth;
    height_ = newHeight;
    ClearClip();
    touched_ = clip_;
    writtenColumns_.assign(static_cast<std::size_t>(newHeight), Columns{0, newWidth});
    writtenTop_ = 0;
    writtenBottom_ = newHeight;
}

void PixelCanvas::ForgetWritten() {
    for (int y = writtenTop_; y < writtenBottom_; ++y)
        writtenColumns_[static_cast<std::size_t>(y)] = Columns{};
    writtenTop_ = 0;
    writtenBottom_ = 0;
}

TRect PixelCanvas::TakeTouchedRect() {
    const TRect r = touched_;
    touched_ = TRect{};
    return r;
}

void PixelCanvas::SetPenColor(Color color) {
    pen_ = ToArgb(color);
}

void PixelCanvas::SetFillColor(Color color) {
    fill_ = ToArgb(color);
}

void PixelCanvas::FillRect(const TRect& r) {
    const TRect area = Intersect(r, clip_);
    if (area.IsEmpty()) return;
    for (int y = area.Top; y < area.Bottom; ++y) FillSpan(y, area.Left, area.Right, fill_);
    Touch(area);
}

void PixelCanvas::Ellipse(const TRect& r) {
    EllipseAround(r, TRect{});
}

void PixelCanvas::ReplaceEllipse(const TRect& from, Color erasePen, const TRect& to,
                                 Color drawPen) {
    SetPenColor(erasePen);
    EllipseAround(from, to);
    SetPenColor(drawPen);
    Ellipse(to);
}

void PixelCanvas::EllipseAround(const TRect& r, const TRect& spared) {
    if (r.IsEmpty()) return;
    const TRect area = Intersect(r, clip_);
    if (area.IsEmpty()) return;
    const EllipseRows rows(r, ellipseInsets_);
    // The pixels of the ellipse in spared that lie in the clip, row by row: they are left as
    // they are.
    const TRect sparedArea = Intersect(spared, clip_);
    const EllipseRows sparedRows(sparedArea.IsEmpty() ? TRect{} : spared, ellipseInsets_);
    const auto fill = [&](int y, std::int64_t x0, std::int64_t x1, std::uint32_t argb,
                          EllipseRows::Span keep) {
        if (keep.begin >= keep.end) {
            FillSpan(y, x0, x1, argb);
            return;
        }
        FillSpan(y, x0, std::min(x1, keep.begin), argb);
        FillSpan(y, std::max(x0, keep.end), x1, argb);
    };
    EllipseRows::Span above = rows.Row(std::int64_t{area.Top} - 1);
    EllipseRows::Span row = rows.Row(area.Top);
    TRect written{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y) {
        const EllipseRows::Span below = rows.Row(std::int64_t{y} + 1);
        const EllipseRows::Span keep = y >= sparedArea.Top && y < sparedArea.Bottom
                                           ? sparedRows.Row(y)
                                           : EllipseRows::Span{0, 0};
        // A pixel is outline when one of its four neighbours lies outside the ellipse; the
        // inside is what the rows above and below both cover, less the row's two ends.
        const std::int64_t inner_begin = std::max({row.begin + 1, above.begin, below.begin});
        const std::int64_t inner_end = std::min({row.end - 1, above.end, below.end});
        if (inner_begin < inner_end) {
            fill(y, row.begin, inner_begin, pen_, keep);
            fill(y, inner_begin, inner_end, fill_, keep);
            fill(y, inner_end, row.end, pen_, keep);
        } else {
            fill(y, row.begin, row.end, pen_, keep);
        }
        const std::int64_t first = std::max<std::int64_t>(row.begin, area.Left);
        const std::int64_t last = std::min<std::int64_t>(row.end, area.Right);
        if (first < last) {
            written = TRect{
                std::min(written.Left, static_cast<int>(first)), std::min(written.Top, y),
                std::max(written.Right, static_cast<int>(last)), std::max(written.Bottom, y + 1)};
        }
        above = row;
        row = below;
    }
    if (!written.IsEmpty()) Touch(written);
}

void PixelCanvas::MoveTo(int x, int y) {
    position_ = Point{x, y};
}

// The pixel of step i lies i pixels along the longer axis from the start and, along the other,
// i * |d_minor| / |d_major| rounded to nearest with halves rounded away from the start. Being a
// closed form, it lets a line that starts or ends far off the canvas begin at its first visible
// step, and a line redrawn in the background colour always covers the very same pixels. The
// end pixel is left out so that lines joined end to start draw their shared point once.
void PixelCanvas::LineTo(int x, int y) {
    const Point from = position_;
    position_ = Point{x, y};
    if (clip_.IsEmpty()) return;

    const std::int64_t dx = std::int64_t{x} - from.x;
    const std::int64_t dy = std::int64_t{y} - from.y;
    const std::uint64_t adx = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
    const std::uint64_t ady = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
    if (ady == 0 && adx != 0) {
        // A horizontal line, the pulse track and its dashes: one span.
        if (from.y < clip_.Top || from.y >= clip_.Bottom) return;
        const std::int64_t begin =
            std::max<std::int64_t>(dx > 0 ? from.x : x + std::int64_t{1}, clip_.Left);
        const std::int64_t end =
            std::min<std::int64_t>(dx > 0 ? x : from.x + std::int64_t{1}, clip_.Right);
        if (begin >= end) return;
        FillSpan(from.y, begin, end, pen_);
        Touch(TRect{static_cast<int>(begin), from.y, static_cast<int>(end), from.y + 1});
        return;
    }
    const bool x_major = adx >= ady;
    const std::uint64_t major_len = x_major ? adx : ady;  // also the number of pixels drawn
    const std::uint64_t minor_len = x_major ? ady : adx;
    if (major_len == 0) return;
    const std::int64_t major_start = x_major ? from.x : from.y;
    const std::int64_t minor_start = x_major ? from.y : from.x;
    const std::int64_t major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major_lo = x_major ? clip_.Left : clip_.Top;
    const std::int64_t major_hi = x_major ? clip_.Right : clip_.Bottom;  // excluded
    const std::int64_t minor_lo = x_major ? clip_.Top : clip_.Left;
    const std::int64_t minor_hi = x_major ? clip_.Bottom : clip_.Right;  // excluded

    // Steps whose major coordinate falls inside the clip.
    std::int64_t first = major_step > 0 ? major_lo - major_start : major_start - (major_hi - 1);
    std::int64_t last = major_step > 0 ? major_hi - 1 - major_start : major_start - major_lo;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, static_cast<std::int64_t>(major_len) - 1);
    if (first > last) return;

    // At step i: i * minor_len = whole * major_len + rest, offset = whole + (2 * rest >=
    // major_len). i < 2^32 and minor_len < 2^32, so the product fits in 64 bits.
    const std::uint64_t product = static_cast<std::uint64_t>(first) * minor_len;
    std::uint64_t whole = product / major_len;
    std::uint64_t rest = product % major_len;

    std::int64_t min_major = major_hi;
    std::int64_t max_major = major_lo - 1;
    std::int64_t min_minor = minor_hi;
    std::int64_t max_minor = minor_lo - 1;
    for (std::int64_t i = first; i <= last; ++i) {
        const auto offset = static_cast<std::int64_t>(whole + (2 * rest >= major_len ? 1 : 0));
        const std::int64_t major = major_start + major_step * i;
        const std::int64_t minor = minor_start + minor_step * offset;
        if (minor >= minor_lo && minor < minor_hi) {
            const std::int64_t px = x_major ? major : minor;
            const std::int64_t py = x_major ? minor : major;
            pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(px)] = pen_;
            min_major = std::min(min_major, major);
            max_major = std::max(max_major, major);
            min_minor = std::min(min_minor, minor);
            max_minor = std::max(max_minor, minor);
        }
        rest += minor_len;
        if (rest >= major_len) {
            rest -= major_len;
            ++whole;
        }
    }
    if (min_major > max_major) return;
    const auto lo_major = static_cast<int>(min_major);
    const auto hi_major = static_cast<int>(max_major + 1);
    const auto lo_minor = static_cast<int>(min_minor);
    const auto hi_minor = static_cast<int>(max_minor + 1);
    Touch(x_major ? TRect{lo_major, lo_minor, hi_major, hi_minor}
                  : TRect{lo_minor, lo_major, hi_minor, hi_major});
}

void PixelCanvas::SetPixel(int x, int y, Color color) {
    if (x < clip_.Left || x >= clip_.Right || y < clip_.Top || y >= clip_.Bottom) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = ToArgb(color);
    Touch(TRect{x, y, x + 1, y + 1});
}

void PixelCanvas::SetClip(const TRect& r) {
    clip_ = Intersect(r, TRect{0, 0, width_, height_});
}

void PixelCanvas::ClearClip() {
    const TRect surface{0, 0, width_, height_};
    clip_ = surface.IsEmpty() ? TRect{} : surface;
}

void PixelCanvas::FillSpan(int y, std::int64_t x0, std::int64_t x1, std::uint32_t argb) {
    const auto begin = static_cast<int>(std::max<std::int64_t>(x0, clip_.Left));
    const auto end = static_cast<int>(std::min<std::int64_t>(x1, clip_.Right));
    if (begin >= end) return;
    std::uint32_t* const row =
        pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + begin, row + end, argb);
}

void PixelCanvas::Touch(const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        Columns& columns = writtenColumns_[static_cast<std::size_t>(y)];
        columns = columns.begin >= columns.end
                      ? Columns{r.Left, r.Right}
                      : Columns{std::min(columns.begin, r.Left), std::max(columns.end, r.Right)};
    }
    if (writtenTop_ >= writtenBottom_) {
        writtenTop_ = r.Top;
        writtenBottom_ = r.Bottom;
    } else {
        writtenTop_ = std::min(writtenTop_, r.Top);
        writtenBottom_ = std::max(writtenBottom_, r.Bottom);
    }
    if (touched_.IsEmpty()) {
        touched_ = r;
        return;
    }
    touched_ = TRect{std::min(touched_.Left, r.Left), std::min(touched_.Top, r.Top),
                     std::max(touched_.Right, r.Right), std::max(touched_.Bottom, r.Bottom)};
}

}  // namespace velox
