/*
 * Reads a program's version block out of an ELF section and turns it into a list of key paths and
 * values. ReadFromFile fetches the bytes and Parse walks them with a FieldCursor in stored order:
 * format tag, translation, five fixed values, then pairs of key and value up to an empty key. A
 * field missing before that end rejects the whole block, so no partly filled VersionInfo is
 * returned. Query then searches the finished list.
 */
#include "version_info_reader.h"

#include <cstring>

#include "elf_section.h"
#include "version_blob.h"

namespace velox {
namespace {

// Hands out the NUL-ended fields of a block one by one; nothing once a field has no NUL.
class FieldCursor {
  public:
    explicit FieldCursor(std::span<const char> bytes) : bytes_(bytes) {}

    // For the bytes "ab\0c\0" this gives "ab" and moves to 3, gives "c" and moves to 5, then gives
    // nothing. An empty field is an empty view, not nothing. The views point into the block and
    // are valid only as long as it is.
    std::optional<std::string_view> Next() {
        const std::span<const char> rest = bytes_.subspan(at_);
        if (rest.empty()) return std::nullopt;
        const void* end = std::memchr(rest.data(), '\0', rest.size());
        if (end == nullptr) return std::nullopt;
        const auto length = static_cast<std::size_t>(static_cast<const char*>(end) - rest.data());
        at_ += length + 1;
        return std::string_view(rest.data(), length);
    }

  private:
    std::span<const char> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<VersionInfo> VersionInfo::ReadFromFile(const std::filesystem::path& path) {
    const std::optional<std::vector<char>> bytes =
        ReadElfSection(path, version_blob::kSectionName, version_blob::kMaxSize);
    if (!bytes) return std::nullopt;
    return Parse(*bytes);
}

std::optional<VersionInfo> VersionInfo::Parse(std::span<const char> bytes) {
    FieldCursor fields(bytes);
    // An absent first field compares unequal to the tag, so empty input is refused here too.
    if (fields.Next() != version_blob::kFormatTag) return std::nullopt;
    const std::optional<std::string_view> block = fields.Next();
    if (!block) return std::nullopt;

    VersionInfo info;
    info.entries_.emplace_back("\\VarFileInfo\\Translation", *block);
    for (const char* key :
         {"\\FileVersion", "\\ProductVersion", "\\FileOS", "\\FileType", "\\FileFlags"}) {
        const std::optional<std::string_view> value = fields.Next();
        if (!value) return std::nullopt;
        // The entry copies the value, so the result outlives the bytes, which ReadFromFile drops
        // on return.
        info.entries_.emplace_back(key, *value);
    }

    const std::string prefix = "\\StringFileInfo\\" + std::string(*block) + "\\";
    for (;;) {
        const std::optional<std::string_view> key = fields.Next();
        if (!key) return std::nullopt;
        // The empty key is the only successful end; bytes after it are not read.
        if (key->empty()) return info;
        const std::optional<std::string_view> value = fields.Next();
        if (!value) return std::nullopt;
        info.entries_.emplace_back(prefix + std::string(*key), *value);
    }
}

std::optional<std::string> VersionInfo::Query(std::string_view keyPath) const {
    for (const Entry& entry : entries_) {
        // If a key is stored twice, both entries are kept and the first one answers.
        if (entry.first == keyPath) return entry.second;
    }
    return std::nullopt;
}

}  // namespace velox
