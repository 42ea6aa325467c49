#pragma once

#include <cstdint>

namespace velox {

// The GIF delays, in 1/100 s, of pictures taken every `every` steps at `pace` steps per second
// (0: as fast as possible). A GIF delay is a whole number of 1/100 s, so each picture's delay is
// what brings the time shown so far nearest the steps' real time: the rounding of one picture is
// made up by the next, and after any number of pictures the animation is within 1/100 s of the
// steps. Viewers show delays below 2 as slow ones, so 2 is the least, and what that adds is
// taken back from later pictures where they are long enough. An unpaced run is shown at the
// fastest delay.
class GifDelays {
  public:
    GifDelays(int every, int pace);
    // The delay of the next picture.
    int Next();

  private:
    std::int64_t every_;
    std::int64_t pace_;
    std::int64_t pictures_ = 0;
    std::int64_t shown_ = 0;  // 1/100 s of the delays so far
};

}  // namespace velox
