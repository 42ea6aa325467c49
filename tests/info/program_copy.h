#pragma once

#include <elf.h>

#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace velox {

// A copy of this test program's file, which carries the real version information, in a scratch
// folder, for spoiling. It knows its own ELF layout, read here independently of the reader
// under test.
class ProgramCopy {
  public:
    ProgramCopy();

    const std::filesystem::path& Path() const { return path_; }
    const std::vector<char>& Original() const { return original_; }
    std::uint64_t Size() const { return original_.size(); }

    // Replaces the copy's contents.
    void Write(const std::vector<char>& bytes) const;
    // Changes one byte of the copy in place, leaving the rest as it is.
    void PatchByte(std::uint64_t offset, char value) const;

    const Elf64_Ehdr& Header() const { return header_; }
    // File offset of the section header table entry of section index.
    std::uint64_t SectionEntryOffset(std::uint64_t index) const;
    Elf64_Shdr Section(std::uint64_t index) const;
    std::uint64_t SectionIndex(std::string_view name) const;
    // File offset of the first occurrence of text inside the given section's contents.
    std::uint64_t FindInSection(std::uint64_t index, std::string_view text) const;

    // A scratch file path next to the copy.
    std::filesystem::path Sibling(const char* name) const;

  private:
    QTemporaryDir dir_;
    std::filesystem::path path_;
    std::vector<char> original_;
    Elf64_Ehdr header_{};
};

// The original bytes with the object value at offset replaced.
template <typename T>
std::vector<char> WithValue(std::vector<char> bytes, std::uint64_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

}  // namespace velox
