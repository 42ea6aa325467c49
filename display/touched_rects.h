#pragma once

#include <array>
#include <cstdint>

#include "geometry.h"

namespace velox {

// The areas drawn on since a picture was last shown, as a few rectangles: a step touches a few
// small areas far apart (the moving faces, the pulse track, the parked hands), whose bounding
// rectangle would be most of the scene. Two rectangles are kept apart only while that is
// cheaper than showing their bounding rectangle, at kRectCost pixels for each rectangle more.
// Holds at most kCapacity; past that the two that grow least when joined are joined. Allocates
// nothing.
class TouchedRects {
  public:
    static constexpr int kCapacity = 8;
    // What one more rectangle costs the window system, in pixels copied (a request of its own
    // and a paint of its own).
    static constexpr std::int64_t kRectCost = 2048;

    // Adds r (an empty r adds nothing).
    void Add(const TRect& r);
    void Clear() { count_ = 0; }
    bool IsEmpty() const { return count_ == 0; }
    int Count() const { return count_; }
    const TRect* begin() const { return rects_.data(); }
    const TRect* end() const { return rects_.data() + count_; }

  private:
    void RemoveAt(int i) {
        rects_[static_cast<std::size_t>(i)] = rects_[static_cast<std::size_t>(--count_)];
    }

    std::array<TRect, kCapacity> rects_{};
    int count_ = 0;
};

}  // namespace velox
