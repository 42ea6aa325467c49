#include "touched_rects.h"

#include <algorithm>
#include <limits>

namespace velox {

namespace {

std::int64_t Area(const TRect& r) {
    return static_cast<std::int64_t>(r.Right - r.Left) * (r.Bottom - r.Top);
}

TRect Joined(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The pixels joining a and b adds beyond both: negative where they overlap.
std::int64_t Growth(const TRect& a, const TRect& b) {
    return Area(Joined(a, b)) - Area(a) - Area(b);
}

}  // namespace

void TouchedRects::Add(const TRect& r) {
    if (r.IsEmpty()) return;
    TRect added = r;
    for (;;) {
        // A joined rectangle may now be worth joining with another one: look again.
        int join = -1;
        for (int i = 0; i < count_ && join < 0; ++i) {
            if (Growth(rects_[static_cast<std::size_t>(i)], added) <= kRectCost) join = i;
        }
        if (join < 0 && count_ < kCapacity) break;
        if (join < 0) {
            std::int64_t least = std::numeric_limits<std::int64_t>::max();
            for (int i = 0; i < count_; ++i) {
                const std::int64_t growth = Growth(rects_[static_cast<std::size_t>(i)], added);
                if (growth < least) {
                    least = growth;
                    join = i;
                }
            }
        }
        added = Joined(rects_[static_cast<std::size_t>(join)], added);
        RemoveAt(join);
    }
    rects_[static_cast<std::size_t>(count_++)] = added;
}

}  // namespace velox
