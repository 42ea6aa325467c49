#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The program's version information travels inside the program file, in an ELF section of its
// own, so that the About window can read it from whatever file it is pointed at.
//
// Layout of the section: text fields, each ended by one NUL byte, in this order:
//   1. the format tag "VeloxVersionInfo/1"
//   2. the block name of the string table: language and code page in hex, "040904E4" for
//      U.S. English, code page 1252
//   3. to 7. the fixed part: file version, product version, operating system, file type, flags
//   then the string table: key, value, key, value, ... in table order
//   and an empty key, which ends the block. Bytes after it are padding and mean nothing.
//
// A reader answers these key paths:
//   "\VarFileInfo\Translation"                    the block name
//   "\FileVersion", "\ProductVersion", "\FileOS", "\FileType", "\FileFlags"   the fixed part
//   "\StringFileInfo\<block name>\<key>"          a value of the string table

// The section attribute needs a string literal, hence the macro.
#define VELOX_VERSION_SECTION ".velox_version"

namespace velox::version_blob {

inline constexpr std::string_view kSectionName = VELOX_VERSION_SECTION;
inline constexpr std::string_view kFormatTag = "VeloxVersionInfo/1";

// A real block is well under a kilobyte; a section claiming more than this is not ours.
inline constexpr std::size_t kMaxSize = 64 * 1024;

struct FixedPart {
    std::string_view fileVersion;
    std::string_view productVersion;
    std::string_view fileOS;
    std::string_view fileType;
    std::string_view fileFlags;
};

struct StringEntry {
    std::string_view key;
    std::string_view value;
};

template <std::size_t N>
constexpr std::size_t EncodedSize(std::string_view block, const FixedPart& fixed,
                                  const StringEntry (&strings)[N]) {
    std::size_t size = kFormatTag.size() + 1 + block.size() + 1;
    for (std::string_view field :
         {fixed.fileVersion, fixed.productVersion, fixed.fileOS, fixed.fileType, fixed.fileFlags}) {
        size += field.size() + 1;
    }
    for (const StringEntry& entry : strings) size += entry.key.size() + 1 + entry.value.size() + 1;
    return size + 1;
}

// The section's bytes; Size must be EncodedSize() of the same arguments.
template <std::size_t Size, std::size_t N>
constexpr std::array<char, Size> Encode(std::string_view block, const FixedPart& fixed,
                                        const StringEntry (&strings)[N]) {
    std::array<char, Size> out{};
    std::size_t at = 0;
    auto put = [&](std::string_view field) {
        for (char c : field) out[at++] = c;
        out[at++] = '\0';
    };
    put(kFormatTag);
    put(block);
    for (std::string_view field :
         {fixed.fileVersion, fixed.productVersion, fixed.fileOS, fixed.fileType, fixed.fileFlags}) {
        put(field);
    }
    for (const StringEntry& entry : strings) {
        put(entry.key);
        put(entry.value);
    }
    put({});
    return out;
}

}  // namespace velox::version_blob
