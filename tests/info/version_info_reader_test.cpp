/*
 * Checks that version information is read from an ELF program file, and that a damaged file gives
 * none instead of wrong strings. The tests go from the whole to the parts: the running program's
 * own entries, the byte block given straight to Parse, files spoiled in one way each, single
 * flipped bits, and the section lookup beneath. Spoiling starts from a ProgramCopy, which knows
 * the undamaged layout. The table of spoilers is built before main runs, so whatever depends on
 * the program's file is held as a function and worked out inside the test.
 */
#include "version_info_reader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <fstream>
#include <functional>
#include <string>

#include "copyright.h"
#include "elf_section.h"
#include "program_copy.h"
#include "version_blob.h"

namespace velox {
namespace {

using namespace std::string_literals;

// Needs the QCoreApplication that main creates, so it may be called from a test but not from a
// static initialiser.
std::filesystem::path ThisProgramPath() {
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

// Keeps the order of Entries(), so comparing the result also checks the order of the strings.
std::vector<VersionInfo::Entry> StringTable(const VersionInfo& info) {
    std::vector<VersionInfo::Entry> table;
    for (const VersionInfo::Entry& entry : info.Entries()) {
        if (entry.first.starts_with("\\StringFileInfo\\")) table.push_back(entry);
    }
    return table;
}

TEST(VersionInfoFromBuild, HoldsTheTwelveStringsInOrderAndTheFixedPart) {
    const std::optional<VersionInfo> info = VersionInfo::ReadFromFile(ThisProgramPath());
    ASSERT_TRUE(info.has_value());

    const std::string block = "\\StringFileInfo\\040904E4\\";
    const std::vector<VersionInfo::Entry> expected = {
        {block + "CompanyName", "Quillon Example Works"},
        {block + "FileDescription",
         "Special Relativity Demonstration.  This program uses the Lorentz transformations to "
         "calculate the position, shape and time of clocks that travel relative to a fixed "
         "reference frame."},
        {block + "FileVersion", "1.4"},
        {block + "InternalName", "Velox"},
        {block + "LegalCopyright", kCopyrightNotice},
        {block + "LegalTrademarks", ""},
        {block + "OriginalFilename", "Velox.exe"},
        {block + "ProductName", ""},
        {block + "ProductVersion", "1.4"},
        {block + "Comments", "mostly finished"},
        {block + "Author", "Pat Example"},
        {block + "URL", "https://velox.example.org/"},
    };
    EXPECT_EQ(StringTable(*info), expected);

    EXPECT_EQ(info->Query("\\VarFileInfo\\Translation"), "040904E4");
    EXPECT_EQ(info->Query("\\FileVersion"), "1.0.0.0");
    EXPECT_EQ(info->Query("\\ProductVersion"), "1.0.0.0");
    EXPECT_EQ(info->Query("\\FileType"), "application");
    EXPECT_EQ(info->Query("\\FileFlags"), "");
    // The version a user reads is the string, not the fixed number.
    EXPECT_EQ(info->Query(block + "FileVersion"), "1.4");
    // A key that is absent gives nullopt, while one that is present but empty, such as FileFlags,
    // gives an empty string.
    EXPECT_EQ(info->Query(block + "NoSuchKey"), std::nullopt);
    // The block name is part of the path, so a known key under another block is not found.
    EXPECT_EQ(info->Query("\\StringFileInfo\\040704E4\\FileVersion"), std::nullopt);
}

// --- The block itself ---

const std::string kFixedPart =
    "1.0.0.0\0"s
    "1.0.0.0\0"s
    "os\0"s
    "application\0"s
    "\0"s;
// Each text ends in a NUL, and the s suffix keeps those NULs; a std::string made from a plain
// literal would stop at the first. The pieces are separate literals because "\0" directly followed
// by a digit up to 7 would be read as one longer octal escape.
const std::string kHead =
    "VeloxVersionInfo/1\0"s
    "040904E4\0"s +
    kFixedPart;

// One block of bytes and whether Parse should accept it. The name becomes part of the gtest name,
// so it must be unique and hold only letters, digits or underscores.
struct BlockCase {
    const char* name;
    std::string bytes;
    bool readable;

    // gtest calls this to print a row in its messages; without it the raw bytes would appear.
    friend void PrintTo(const BlockCase& row, std::ostream* out) { *out << row.name; }
};

class VersionBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(VersionBlockTest, ParsesOnlyWellFormedBlocks) {
    const std::string& bytes = GetParam().bytes;
    const std::optional<VersionInfo> info = VersionInfo::Parse(bytes);
    ASSERT_EQ(info.has_value(), GetParam().readable);
    if (!info) return;
    EXPECT_EQ(info->Query("\\StringFileInfo\\040904E4\\URL"), "https://velox.example.org/");
    EXPECT_EQ(info->Query("\\StringFileInfo\\040904E4\\Empty"), "");
    EXPECT_EQ(info->Query("\\StringFileInfo\\040904E4\\Missing"), std::nullopt);
}

// "Empty" has a value of no characters: its key's NUL is followed at once by the value's NUL.
const std::string kPairs =
    "URL\0https://velox.example.org/\0"s
    "Empty\0\0"s;

// A lone NUL where a key would start ends the list, and bytes after it are ignored. substr(19)
// drops the tag, 18 characters and a NUL, so that another can take its place. Cutting 13 bytes
// removes "application" with its NUL and the final empty text, which leaves the fixed part ending
// after "os".
INSTANTIATE_TEST_SUITE_P(
    Blocks, VersionBlockTest,
    ::testing::Values(BlockCase{"WellFormed", kHead + kPairs + "\0"s, true},
                      BlockCase{"PaddingAfterTheEnd", kHead + kPairs + "\0\0\0\0junk"s, true},
                      BlockCase{"Empty", "", false},
                      BlockCase{"OtherFormatTag",
                                "VeloxVersionInfo/2\0"s + kHead.substr(19) + kPairs + "\0"s, false},
                      BlockCase{"TagWithoutEnd", "VeloxVersionInfo/1", false},
                      BlockCase{"FixedPartCut", kHead.substr(0, kHead.size() - 13), false},
                      BlockCase{"NoEndMarker", kHead + kPairs, false},
                      BlockCase{"KeyWithoutValue", kHead + kPairs + "URL"s, false},
                      BlockCase{"ValueWithoutEnd", kHead + "URL\0https://velox"s, false}),
    [](const ::testing::TestParamInfo<BlockCase>& row) { return row.param.name; });

// --- Spoiled program files ---

// Builds a spoiled file at some path and returns that path.
using Spoiler = std::function<std::filesystem::path(const ProgramCopy&)>;

// The spoiler returns the path to read, which need not be the copy's own: the Folder row returns
// the scratch folder itself.
struct FileCase {
    const char* name;
    Spoiler spoil;

    friend void PrintTo(const FileCase& row, std::ostream* out) { *out << row.name; }
};

std::vector<char> Truncated(const ProgramCopy& copy, std::uint64_t size) {
    return std::vector<char>(copy.Original().begin(),
                             copy.Original().begin() + static_cast<std::ptrdiff_t>(size));
}

// Writes bytes(copy) over the copy and returns its path.
Spoiler Written(std::function<std::vector<char>(const ProgramCopy&)> bytes) {
    // Captures bytes by value, because the spoiler runs long after this call has returned.
    return [bytes](const ProgramCopy& copy) {
        copy.Write(bytes(copy));
        return copy.Path();
    };
}

std::uint64_t VersionSection(const ProgramCopy& copy) {
    return copy.SectionIndex(version_blob::kSectionName);
}

// The original with one field of the version section's header entry changed.
template <typename T>
Spoiler VersionEntryField(std::size_t fieldOffset, std::function<T(const ProgramCopy&)> value) {
    // T must be the field's exact ELF type: WithValue writes sizeof(T) bytes, so a wider one would
    // overwrite the next field too.
    return Written([=](const ProgramCopy& copy) {
        return WithValue(copy.Original(),
                         copy.SectionEntryOffset(VersionSection(copy)) + fieldOffset, value(copy));
    });
}

template <typename T>
Spoiler NameTableEntryField(std::size_t fieldOffset, T value) {
    return Written([=](const ProgramCopy& copy) {
        return WithValue(copy.Original(),
                         copy.SectionEntryOffset(copy.Header().e_shstrndx) + fieldOffset, value);
    });
}

template <typename T>
Spoiler HeaderField(std::size_t fieldOffset, std::function<T(const ProgramCopy&)> value) {
    // The ELF header starts the file, so an offset within it is also the offset in the file.
    return Written([=](const ProgramCopy& copy) {
        return WithValue(copy.Original(), fieldOffset, value(copy));
    });
}

// Each row should leave no version information. The values near the top of the 64-bit range test
// sums that wrap: a size of 2^64 - 1 added to an offset gives the offset minus 1, which would look
// as if it fitted in the file. The cuts at 63 and 64 bytes leave an ELF header one byte short and
// a complete one with nothing after it.
const std::vector<FileCase> kUnreadableFiles = {
    {"MissingFile", [](const ProgramCopy& copy) { return copy.Sibling("missing"); }},
    {"Folder", [](const ProgramCopy& copy) { return copy.Path().parent_path(); }},
    {"EmptyFile", Written([](const ProgramCopy&) { return std::vector<char>{}; })},
    {"TextFile", Written([](const ProgramCopy&) {
         const std::string text = "This is not a program.\n";
         return std::vector<char>(text.begin(), text.end());
     })},
    {"TruncatedTo1Byte", Written([](const ProgramCopy& copy) { return Truncated(copy, 1); })},
    {"TruncatedInsideElfHeader",
     Written([](const ProgramCopy& copy) { return Truncated(copy, 63); })},
    {"TruncatedAfterElfHeader",
     Written([](const ProgramCopy& copy) { return Truncated(copy, 64); })},
    {"TruncatedInsideVersionSection", Written([](const ProgramCopy& copy) {
         return Truncated(copy, copy.Section(VersionSection(copy)).sh_offset + 40);
     })},
    {"TruncatedInsideSectionTable", Written([](const ProgramCopy& copy) {
         // Ends the file 7 bytes into the entry of section 3, after three whole entries.
         return Truncated(copy, copy.Header().e_shoff + 3 * copy.Header().e_shentsize + 7);
     })},
    {"TruncatedByOneByte",
     Written([](const ProgramCopy& copy) { return Truncated(copy, copy.Size() - 1); })},
    {"ThirtyTwoBitClass",
     HeaderField<unsigned char>(EI_CLASS, [](const ProgramCopy&) { return ELFCLASS32; })},
    {"OtherByteOrder",
     HeaderField<unsigned char>(EI_DATA, [](const ProgramCopy&) { return ELFDATA2MSB; })},
    {"SectionTableAtEndOfFile",
     HeaderField<Elf64_Off>(offsetof(Elf64_Ehdr, e_shoff),
                            [](const ProgramCopy& copy) { return copy.Size(); })},
    {"SectionTableFarPastEnd",
     HeaderField<Elf64_Off>(offsetof(Elf64_Ehdr, e_shoff),
                            [](const ProgramCopy&) { return ~Elf64_Off{0} - 8; })},
    {"TooManySections", HeaderField<Elf64_Half>(offsetof(Elf64_Ehdr, e_shnum),
                                                [](const ProgramCopy&) { return 0xfeff; })},
    {"SectionEntryTooSmall", HeaderField<Elf64_Half>(offsetof(Elf64_Ehdr, e_shentsize),
                                                     [](const ProgramCopy&) { return 12; })},
    {"NameTableIndexOutOfRange",
     HeaderField<Elf64_Half>(offsetof(Elf64_Ehdr, e_shstrndx),
                             [](const ProgramCopy& copy) { return copy.Header().e_shnum; })},
    {"NameTableNotAStringTable",
     NameTableEntryField<Elf64_Word>(offsetof(Elf64_Shdr, sh_type), SHT_PROGBITS)},
    {"NameTableSizePastEnd",
     NameTableEntryField<Elf64_Xword>(offsetof(Elf64_Shdr, sh_size), ~Elf64_Xword{0} - 100)},
    {"VersionNamePastNameTable",
     VersionEntryField<Elf64_Word>(offsetof(Elf64_Shdr, sh_name),
                                   [](const ProgramCopy& copy) {
                                       // Three bytes past the end of the name table, so the table
                                       // holds no name there.
                                       return static_cast<Elf64_Word>(
                                           copy.Section(copy.Header().e_shstrndx).sh_size + 3);
                                   })},
    {"VersionContentsPastEnd",
     VersionEntryField<Elf64_Off>(offsetof(Elf64_Shdr, sh_offset),
                                  [](const ProgramCopy& copy) { return copy.Size() - 16; })},
    {"VersionSizeWrapsAround",
     VersionEntryField<Elf64_Xword>(offsetof(Elf64_Shdr, sh_size),
                                    [](const ProgramCopy&) { return ~Elf64_Xword{0}; })},
    {"VersionSizeOverLimit",
     VersionEntryField<Elf64_Xword>(offsetof(Elf64_Shdr, sh_size),
                                    [](const ProgramCopy&) { return version_blob::kMaxSize + 1; })},
    {"VersionSectionWithoutContents",
     VersionEntryField<Elf64_Word>(offsetof(Elf64_Shdr, sh_type),
                                   [](const ProgramCopy&) { return SHT_NOBITS; })},
    {"VersionSectionRenamed", Written([](const ProgramCopy& copy) {
         std::vector<char> bytes = copy.Original();
         // The + 1 skips the dot, so the name becomes ".xelox_version" at its old length and no
         // offset moves.
         bytes[copy.FindInSection(copy.Header().e_shstrndx, ".velox_version") + 1] = 'x';
         return bytes;
     })},
    {"VersionBlockWithOtherTag", Written([](const ProgramCopy& copy) {
         std::vector<char> bytes = copy.Original();
         // Spoils the first byte of the block, where its format tag stands; the ELF structure
         // stays valid.
         bytes[copy.Section(VersionSection(copy)).sh_offset] = 'X';
         return bytes;
     })},
};

class UnreadableFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(UnreadableFileTest, NoVersionInformation) {
    ProgramCopy copy;
    // Shows that the untouched copy is readable, so that the failure below can only come from the
    // spoiling.
    ASSERT_TRUE(VersionInfo::ReadFromFile(copy.Path()).has_value());
    const std::filesystem::path spoilt = GetParam().spoil(copy);
    EXPECT_EQ(VersionInfo::ReadFromFile(spoilt), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest, ::testing::ValuesIn(kUnreadableFiles),
                         [](const ::testing::TestParamInfo<FileCase>& row) {
                             return row.param.name;
                         });

// Every single-bit fault in the headers the reader walks through either hides the version
// information or leaves it intact; it never yields other strings, and never reads outside the
// file (the sanitizer build checks that part).
TEST(VersionInfoFromSpoiltFile, EveryBitOfTheHeadersFlipped) {
    ProgramCopy copy;
    const std::optional<VersionInfo> original = VersionInfo::ReadFromFile(copy.Path());
    ASSERT_TRUE(original.has_value());

    struct Range {
        std::uint64_t offset;
        std::uint64_t size;
    };
    const std::uint64_t entry = copy.Header().e_shentsize;
    // With 64-byte entries this is 4 ranges of 64 bytes, or 2048 single-bit faults. Entry 0
    // describes no real section.
    const Range ranges[] = {
        {0, sizeof(Elf64_Ehdr)},
        {copy.SectionEntryOffset(0), entry},
        {copy.SectionEntryOffset(copy.Header().e_shstrndx), entry},
        {copy.SectionEntryOffset(VersionSection(copy)), entry},
    };
    int hidden = 0;
    for (const Range& range : ranges) {
        for (std::uint64_t at = range.offset; at < range.offset + range.size; ++at) {
            const char byte = copy.Original()[at];
            for (int bit = 0; bit < 8; ++bit) {
                // Flips from the original byte, so exactly one bit differs at a time: 0x7f gives
                // 0x7e for bit 0 and 0x7d for bit 1.
                copy.PatchByte(at, static_cast<char>(byte ^ (1 << bit)));
                const std::optional<VersionInfo> read = VersionInfo::ReadFromFile(copy.Path());
                if (read) {
                    EXPECT_EQ(read->Entries(), original->Entries())
                        << "byte " << at << " bit " << bit;
                } else {
                    ++hidden;
                }
            }
            // Restores the byte before moving on, or the faults would pile up.
            copy.PatchByte(at, byte);
        }
    }
    // Most of these bits matter; a reader that ignored them would hide nothing.
    EXPECT_GT(hidden, 100);
}

TEST(ElfSection, FoundWhereTheSectionTableSaysAndWithinLimit) {
    ProgramCopy copy;
    const Elf64_Shdr section = copy.Section(VersionSection(copy));
    const std::optional<FileSpan> span = FindElfSection(copy.Path(), version_blob::kSectionName);
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(span->offset, section.sh_offset);
    EXPECT_EQ(span->size, section.sh_size);

    // The limit itself is allowed: a section of just that size is read, and a limit one byte lower
    // refuses it.
    EXPECT_TRUE(ReadElfSection(copy.Path(), version_blob::kSectionName, section.sh_size));
    EXPECT_FALSE(ReadElfSection(copy.Path(), version_blob::kSectionName, section.sh_size - 1));
    // A shorter name that the real one begins with must not match.
    EXPECT_FALSE(FindElfSection(copy.Path(), ".velox_versio"));
}

}  // namespace
}  // namespace velox
