#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velox {

// The version information of a program file (the block that version_blob.h describes),
// answering by key path, e.g. "\StringFileInfo\040904E4\FileVersion".
class VersionInfo {
  public:
    using Entry = std::pair<std::string, std::string>;

    // The block stored in the ELF file at path, or nothing when none can be read: the file is
    // missing, not ELF, truncated or corrupt, has no version section, or the block is malformed.
    static std::optional<VersionInfo> ReadFromFile(const std::filesystem::path& path);
    // The block held in bytes, or nothing when it is malformed.
    static std::optional<VersionInfo> Parse(std::span<const char> bytes);

    // The value at keyPath, or nothing when the block has no such key.
    std::optional<std::string> Query(std::string_view keyPath) const;
    // Every key path with its value: the translation, the fixed part, then the string table in
    // its stored order.
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

}  // namespace velox
