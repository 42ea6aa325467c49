/*
 * Finds a named section in an ELF file and reads its bytes. Both public functions open a
 * FileReader and call FindSection, which checks the file header, loads the section header table,
 * then the name table, and compares names in table order. Each step relies on values the one
 * before has checked, and all file access goes through FileReader's range check. Any failure ends
 * the search with an empty optional.
 */
#include "elf_section.h"

#include <elf.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <system_error>

namespace velox {
namespace {

constexpr unsigned char kNativeByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Reads byte ranges of a regular file, refusing any range that does not lie wholly inside it.
class FileReader {
  public:
    // The size stays 0 unless the file is regular and opens, so a reader that failed to open
    // refuses every non-empty range and needs no separate error state.
    explicit FileReader(const std::filesystem::path& path) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) return;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error) return;
        in_.open(path, std::ios::binary);
        if (in_) size_ = size;
    }

    std::uint64_t Size() const { return size_; }

    bool Contains(std::uint64_t offset, std::uint64_t count) const {
        // Written as a subtraction because offset + count could wrap around for corrupt values.
        // With a size of 100, offset 90 and count 20, 20 <= 10 fails and the range is refused.
        return offset <= size_ && count <= size_ - offset;
    }

    bool Read(std::uint64_t offset, void* out, std::uint64_t count) {
        if (!Contains(offset, count)) return false;
        // A failed read leaves the stream's error flags set, and the seek would then fail too.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
        return in_ && static_cast<std::uint64_t>(in_.gcount()) == count;
    }

    std::optional<std::vector<char>> ReadBytes(std::uint64_t offset, std::uint64_t count) {
        // Checked before the allocation, so a corrupt count cannot ask for more memory than the
        // file's own size.
        if (!Contains(offset, count)) return std::nullopt;
        std::vector<char> bytes(count);
        if (!Read(offset, bytes.data(), count)) return std::nullopt;
        return bytes;
    }

  private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// The header's fields are used as they lie in memory, with no byte swapping, so class and byte
// order must match.
bool IsNativeElf64(const Elf64_Ehdr& header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_ident[EI_DATA] == kNativeByteOrder &&
           header.e_ident[EI_VERSION] == EV_CURRENT;
}

// The section header table, each entry copied out of the file into an aligned record.
std::optional<std::vector<Elf64_Shdr>> ReadSectionHeaders(FileReader& file,
                                                          const Elf64_Ehdr& header,
                                                          std::uint64_t& nameTableIndex) {
    // The file states its own entry size, which may exceed the struct but not fall short of it.
    const std::uint64_t entrySize = header.e_shentsize;
    if (header.e_shoff == 0 || entrySize < sizeof(Elf64_Shdr)) return std::nullopt;

    // Files with very many sections keep the real count and name-table index in entry 0.
    Elf64_Shdr first{};
    if (!file.Read(header.e_shoff, &first, sizeof first)) return std::nullopt;
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    nameTableIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;

    // The zero-length Contains proves e_shoff <= Size(), so the subtraction cannot wrap. Dividing
    // keeps count * entrySize from overflowing: with 128 bytes left and entries of 64, a count of
    // 3 is refused because 3 > 2.
    if (count == 0 || !file.Contains(header.e_shoff, 0) ||
        count > (file.Size() - header.e_shoff) / entrySize) {
        return std::nullopt;
    }
    const std::optional<std::vector<char>> table =
        file.ReadBytes(header.e_shoff, count * entrySize);
    if (!table) return std::nullopt;

    std::vector<Elf64_Shdr> sections(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Steps by the file's entry size but copies only the part the struct knows.
        std::memcpy(&sections[i], table->data() + i * entrySize, sizeof(Elf64_Shdr));
    }
    return sections;
}

// The name at offset in a string table, if it is ended by a NUL inside the table.
std::optional<std::string_view> NameAt(const std::vector<char>& table, std::uint64_t offset) {
    // The view returned points into table, which must outlive it.
    if (offset >= table.size()) return std::nullopt;
    const char* start = table.data() + offset;
    const void* end = std::memchr(start, '\0', table.size() - offset);
    if (end == nullptr) return std::nullopt;
    return std::string_view(start, static_cast<std::size_t>(static_cast<const char*>(end) - start));
}

std::optional<FileSpan> FindSection(FileReader& file, std::string_view name) {
    Elf64_Ehdr header{};
    if (!file.Read(0, &header, sizeof header) || !IsNativeElf64(header)) return std::nullopt;

    std::uint64_t nameTableIndex = 0;
    const std::optional<std::vector<Elf64_Shdr>> sections =
        ReadSectionHeaders(file, header, nameTableIndex);
    // Index SHN_UNDEF means that the file has no section name table.
    if (!sections || nameTableIndex == SHN_UNDEF || nameTableIndex >= sections->size()) {
        return std::nullopt;
    }

    const Elf64_Shdr& nameSection = (*sections)[nameTableIndex];
    if (nameSection.sh_type != SHT_STRTAB) return std::nullopt;
    const std::optional<std::vector<char>> names =
        file.ReadBytes(nameSection.sh_offset, nameSection.sh_size);
    if (!names) return std::nullopt;

    for (const Elf64_Shdr& section : *sections) {
        // An unreadable name compares unequal and is skipped. The first match decides: if its type
        // or range is unsuitable, the search ends without trying later sections of the same name.
        if (NameAt(*names, section.sh_name) != name) continue;
        if (section.sh_type != SHT_PROGBITS || !file.Contains(section.sh_offset, section.sh_size)) {
            return std::nullopt;
        }
        return FileSpan{section.sh_offset, section.sh_size};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileSpan> FindElfSection(const std::filesystem::path& path, std::string_view name) {
    FileReader file(path);
    return FindSection(file, name);
}

std::optional<std::vector<char>> ReadElfSection(const std::filesystem::path& path,
                                                std::string_view name, std::uint64_t maxSize) {
    FileReader file(path);
    const std::optional<FileSpan> span = FindSection(file, name);
    // The limit is tested before any contents are read; a section of exactly maxSize bytes is
    // accepted.
    if (!span || span->size > maxSize) return std::nullopt;
    return file.ReadBytes(span->offset, span->size);
}

}  // namespace velox
