#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace velox {

// Where a section's contents lie in a file: a byte offset and a length, both inside the file.
struct FileSpan {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// Finds the first section called name in the ELF file at path. Only 64-bit files in the byte
// order of this machine are read. Every offset and count in the file is checked against the
// file's size before use, so a missing, empty, truncated or corrupt file, or one that is not ELF
// or has no such section with contents, gives nothing.
std::optional<FileSpan> FindElfSection(const std::filesystem::path& path, std::string_view name);

// The contents of that section, or nothing as above, or when it is larger than maxSize bytes.
std::optional<std::vector<char>> ReadElfSection(const std::filesystem::path& path,
                                                std::string_view name, std::uint64_t maxSize);

}  // namespace velox
