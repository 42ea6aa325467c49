#include "gif_delays.h"

#include <algorithm>

namespace velox {

namespace {

constexpr std::int64_t kLeastDelay = 2;
constexpr std::int64_t kLongestDelay = 65535;

}  // namespace

GifDelays::GifDelays(int every, int pace) : every_(every), pace_(pace) {}

int GifDelays::Next() {
    ++pictures_;
    std::int64_t delay = kLeastDelay;
    if (pace_ > 0) {
        // The real end of this picture is pictures * every * 100 / pace hundredths; the delay
        // that ends it there, rounded half up, in whole numbers.
        const std::int64_t due = pictures_ * every_ * 100 - shown_ * pace_;
        delay = std::clamp((2 * due + pace_) / (2 * pace_), kLeastDelay, kLongestDelay);
        if (due < 0) delay = kLeastDelay;
    }
    shown_ += delay;
    return static_cast<int>(delay);
}

}  // namespace velox
