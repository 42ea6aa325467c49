/*
 * Copies the running test program into a scratch folder and finds places in it by its ELF layout,
 * so that tests can damage exact bytes. The constructor loads the whole file and its header into
 * memory and writes the first copy. Lookups read those loaded bytes, not the file on disk, so
 * offsets stay right however often Write and PatchByte change the copy.
 */
#include "program_copy.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace velox {

ProgramCopy::ProgramCopy() {
    if (!dir_.isValid()) throw std::runtime_error("no scratch folder");
    path_ = std::filesystem::path(QFile::encodeName(dir_.path()).toStdString()) / "program-copy";
    // The QCoreApplication must exist by now, since Qt takes the program's path from it.
    const std::filesystem::path program =
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    original_.resize(std::filesystem::file_size(program));
    std::ifstream in(program, std::ios::binary);
    in.read(original_.data(), static_cast<std::streamsize>(original_.size()));
    if (!in || original_.size() < sizeof header_) {
        throw std::runtime_error("cannot read the test program");
    }
    std::memcpy(&header_, original_.data(), sizeof header_);
    Write(original_);
}

void ProgramCopy::Write(const std::vector<char>& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write the copy");
}

void ProgramCopy::PatchByte(std::uint64_t offset, char value) const {
    // Opening for both input and output keeps the old contents; output alone would truncate the
    // file. A failed open or seek leaves the stream failed, so the check at the end covers those
    // steps too.
    std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.put(value);
    if (!file) throw std::runtime_error("cannot patch the copy");
}

std::uint64_t ProgramCopy::SectionEntryOffset(std::uint64_t index) const {
    return header_.e_shoff + index * header_.e_shentsize;
}

Elf64_Shdr ProgramCopy::Section(std::uint64_t index) const {
    Elf64_Shdr section{};
    std::memcpy(&section, original_.data() + SectionEntryOffset(index), sizeof section);
    return section;
}

std::uint64_t ProgramCopy::SectionIndex(std::string_view name) const {
    const Elf64_Shdr names = Section(header_.e_shstrndx);
    for (std::uint64_t i = 0; i < header_.e_shnum; ++i) {
        // sh_name is a byte offset into the name table, where names end in a NUL, so the
        // comparison takes the whole name and not a prefix.
        const char* sectionName = original_.data() + names.sh_offset + Section(i).sh_name;
        if (name == sectionName) return i;
    }
    throw std::runtime_error("the test program has no section " + std::string(name));
}

std::uint64_t ProgramCopy::FindInSection(std::uint64_t index, std::string_view text) const {
    const Elf64_Shdr section = Section(index);
    const auto begin = original_.begin() + static_cast<std::ptrdiff_t>(section.sh_offset);
    const auto end = begin + static_cast<std::ptrdiff_t>(section.sh_size);
    const auto found = std::search(begin, end, text.begin(), text.end());
    if (found == end) throw std::runtime_error("not in the section: " + std::string(text));
    // Counts from the start of the file, not of the section.
    return static_cast<std::uint64_t>(found - original_.begin());
}

std::filesystem::path ProgramCopy::Sibling(const char* name) const {
    return path_.parent_path() / name;
}

}  // namespace velox
