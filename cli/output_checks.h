#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "command_line.h"

namespace velox {

// The most a run without a window may write, all files together.
inline constexpr std::uint64_t kMostOutputBytes = std::uint64_t{4} << 30;

// An upper bound of the bytes the files of commandLine take: a PNG of 4 bytes a pixel (its
// pixels uncompressed), a GIF of 1 byte a shown pixel for every picture (each picture whole and
// uncompressed; the scene's pictures, of three colours and mostly unchanged, pack far smaller),
// a CSV row of 25 characters a reading, a diagram of a few megabytes.
std::uint64_t OutputBytesBound(const CommandLine& commandLine);

// The usage error (without the hint to --help) of commandLine's outputs, if any: two of them
// naming the same file (however spelt: ./x and x, links), or more than kMostOutputBytes in all.
std::optional<QString> OutputsProblem(const CommandLine& commandLine);

}  // namespace velox
