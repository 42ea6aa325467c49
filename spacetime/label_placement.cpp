/*
 * Finds boxes for labels on a drawing one call at a time, and estimates text widths for callers
 * that have no font to measure with. Reset sets the area and gap and empties both lists; Block and
 * Avoid then fill in what labels must or should keep clear of. PlaceExactly and Place test boxes
 * with Free and append each accepted one to the list that Free reads, so earlier labels keep their
 * place and the order of calls decides who gets the room.
 */
#include "label_placement.h"

#include <algorithm>
#include <cmath>

namespace velox {
namespace {

// Ring n lies n * (height + gap) from the anchor, so a label 10 high with a gap of 2 is tried at
// distances 12, 24 and so on up to 120.
constexpr int kRings = 10;
constexpr int kDirections = 16;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

bool LabelBox::Overlaps(const LabelBox& o) const {
    // The comparisons are strict, so boxes that only share an edge do not overlap: one from 0 to
    // 10 and one starting at 10 can stand side by side.
    return left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
}

bool LabelBox::Inside(const LabelBox& area) const {
    return left >= area.left && top >= area.top && Right() <= area.Right() &&
           Bottom() <= area.Bottom();
}

bool LabelBox::Crosses(double x1, double y1, double x2, double y2) const {
    // Liang-Barsky: the part of the segment inside the box is empty or not.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double from = 0.0;
    double to = 1.0;
    // One entry each for the left, right, top and bottom edge: p is negative where the segment
    // heads inwards across the edge, and q is negative where its start lies outside. For a box
    // from 0 to 10 both ways and a segment from (-10, 5) to (20, 5), the left edge gives from =
    // 1/3 and the right edge to = 2/3, so it crosses.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - left, Right() - x1, y1 - top, Bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge never meets it, so only the side it lies on counts; this
        // also keeps the division below from a zero divisor.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
        // Equality passes, so a segment that merely touches a corner counts as crossing.
        if (from > to) return false;
    }
    return true;
}

void LabelPlacer::Reset(const LabelBox& area, double gap) {
    area_ = area;
    gap_ = gap;
    taken_.clear();
    avoid_.clear();
}

void LabelPlacer::Block(const LabelBox& box) { taken_.push_back(box); }

void LabelPlacer::Avoid(double x1, double y1, double x2, double y2) {
    avoid_.push_back({x1, y1, x2, y2});
}

bool LabelPlacer::Free(const LabelBox& box, bool clearOfLines) const {
    if (!box.Inside(area_)) return false;
    for (const LabelBox& other : taken_)
        if (box.Overlaps(other)) return false;
    if (clearOfLines) {
        for (const Segment& s : avoid_)
            if (box.Crosses(s.x1, s.y1, s.x2, s.y2)) return false;
    }
    return true;
}

bool LabelPlacer::PlaceExactly(const LabelBox& box) {
    // Lines given to Avoid are not looked at here: a box at a fixed position has no alternative to
    // move to.
    if (!Free(box, false)) return false;
    taken_.push_back(box);
    return true;
}

PlacedLabel LabelPlacer::Place(double ax, double ay, double w, double h, bool preferLeft) {
    PlacedLabel result;
    result.anchorX = ax;
    result.anchorY = ay;
    // Written as a negation so that a NaN width or height is turned away too. A label larger than
    // the area would give the clamps in near an upper bound below the lower one, which std::clamp
    // does not allow.
    if (!(w <= area_.width && h <= area_.height) || !std::isfinite(ax) || !std::isfinite(ay))
        return result;
    // A box beside the anchor, moved inside the area if it stands partly outside: a label of
    // a point near the edge stays next to it.
    auto near = [&](double left, double top) {
        return LabelBox{std::clamp(left, area_.left, area_.Right() - w),
                        std::clamp(top, area_.top, area_.Bottom() - h), w, h};
    };
    const double g = gap_;
    // Beside the anchor above, then below, then centred above and below, then level.
    const double right = ax + g;
    const double left = ax - g - w;
    const double first = preferLeft ? left : right;
    const double second = preferLeft ? right : left;
    // With the anchor at (100, 100), a 40 x 10 label and a gap of 2, the first box on the right
    // spans 102 to 142 across and 88 to 98 down.
    const LabelBox candidates[] = {
        near(first, ay - g - h),  near(second, ay - g - h), near(first, ay + g),
        near(second, ay + g),     near(ax - w / 2, ay - g - h), near(ax - w / 2, ay + g),
        near(first, ay - h / 2), near(second, ay - h / 2),
    };
    // A candidate counts as beside the anchor only if moving it inside left it touching.
    auto beside = [&](const LabelBox& b) {
        // The slack is one label size plus two gaps on each side, so an anchor far outside the
        // area rejects the clamped boxes and the search goes on to the rings.
        return ax >= b.left - w - 2 * g && ax <= b.Right() + w + 2 * g && ay >= b.top - 2 * g - h &&
               ay <= b.Bottom() + 2 * g + h;
    };
    // The whole list is tried clear of lines first, so a later candidate that crosses none beats
    // an earlier one that does.
    for (const bool clearOfLines : {true, false}) {
        for (const LabelBox& box : candidates) {
            if (beside(box) && Free(box, clearOfLines)) {
                result.box = box;
                result.placed = true;
                taken_.push_back(box);
                return result;
            }
        }
    }
    for (int ring = 1; ring <= kRings; ++ring) {
        const double r = ring * (h + g);
        // Both passes run within one ring, so a near spot across a line is taken before a farther
        // one clear of lines.
        for (const bool clearOfLines : {true, false}) {
            for (int i = 0; i < kDirections; ++i) {
                const double angle = 2 * kPi * i / kDirections;
                // Half the label's size is added to the radius, so straight to the right the box's
                // near edge, not its centre, is r from the anchor. The sine is subtracted because
                // y grows downwards: the directions run right, up, left, down. These boxes are not
                // moved inside the area; Free refuses those that leave it.
                const LabelBox box{ax + std::cos(angle) * (r + w / 2) - w / 2,
                                   ay - std::sin(angle) * (r + h / 2) - h / 2, w, h};
                if (!Free(box, clearOfLines)) continue;
                result.box = box;
                result.placed = true;
                result.leader = true;
                // Clamping the anchor to the box gives the box's nearest point, which is on an
                // edge when the anchor is level with the box.
                result.leaderX = std::clamp(ax, box.left, box.Right());
                result.leaderY = std::clamp(ay, box.top, box.Bottom());
                taken_.push_back(box);
                return result;
            }
        }
    }
    return result;
}

double EstimatedTextWidth(std::string_view text) {
    double width = 0.0;
    for (std::size_t i = 0; i < text.size();) {
        // The first byte of a UTF-8 sequence tells its length, so an accented letter counts once
        // and not once per byte. A sequence cut short at the end still counts as one character and
        // ends the loop.
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (byte >= 0xf0)
            length = 4;
        else if (byte >= 0xe0)
            length = 3;
        else if (byte >= 0xc0)
            length = 2;
        if (length == 1) {
            const char ch = text[i];
            if (std::string_view("ijlftr.,:;' |()").find(ch) != std::string_view::npos)
                width += 0.36;
            else if (std::string_view("mwMW").find(ch) != std::string_view::npos)
                width += 0.95;
            else if (ch >= 'A' && ch <= 'Z')
                width += 0.74;
            else
                width += 0.64;
        } else if (text.substr(i, length) == "\u2032") {
            width += 0.36;  // the prime
        } else {
            width += 0.68;
        }
        i += length;
    }
    // "10 m" sums to 0.64 + 0.64 + 0.36 + 0.95 = 2.59 and returns about 2.85.
    return width * 1.1;
}

}  // namespace velox
