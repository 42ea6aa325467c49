#include "random31.h"

namespace velox {

int Random31::Next() {
    // A 64-bit linear congruential generator (Knuth's MMIX constants); its high bits are the
    // well-mixed ones, so the 31 returned are bits 33 to 63.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>(state_ >> 33);
}

int RandomBelow(Random31& generator, int n) {
    if (n == 0) return 0;
    // r is never negative, so the remainder is not either, also for a negative n.
    return generator.Next() % n;
}

}  // namespace velox
