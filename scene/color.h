#pragma once

#include <cstdint>

namespace velox {

// A colour as 0xRRGGBB: red in the high byte, blue in the low one.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kYellow = 0xFFFF00;

}  // namespace velox
