#pragma once

#include <cstdint>

namespace velox {

// Uniform pseudo-random whole numbers from 0 to 2^31 - 1 with a fixed start state, so every run
// scatters the same first star field for the same scene size.
class Random31 {
  public:
    int Next();

    friend bool operator==(const Random31&, const Random31&) = default;

  private:
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

// A number from 0 to |n| - 1 (r mod n with r = generator.Next()); 0 when n is 0.
int RandomBelow(Random31& generator, int n);

}  // namespace velox
