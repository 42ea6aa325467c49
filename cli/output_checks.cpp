/*
 * Checks the requested output files as a group: first that no two names lead to one file, then
 * that their sizes together stay within the limit. Names are compared by what they point at rather
 * than by spelling, with a fallback for files that do not exist yet. The size check rests on an
 * estimate made from the command line alone, so it needs no run.
 */
#include "output_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "file_name_bytes.h"
#include "linked_file.h"
#include "output_file.h"
#include "readings.h"
#include "standard_streams.h"

namespace velox {

namespace {

constexpr std::uint64_t kDiagramBytes = 4 << 20;
constexpr std::uint64_t kBytesPerReading = 25;

struct Output {
    const char* option;
    QString name;
};

// An inode number is unique only within its device, so both are needed.
QString Identity(const struct stat& file) {
    return QStringLiteral("%1:%2").arg(file.st_dev).arg(file.st_ino);
}

// What a name points at: the file's device and inode if it exists, else its folder's and its
// own last part, after the links that lead to it ("-" is standard output's file).
QString Identity(const QString& name) {
    struct stat file {};
    // With standard output closed there is no file to ask about, and "-" stands for itself; two
    // outputs named "-" still clash.
    if (name == QLatin1String(OutputFile::kStandardOutput))
        return !StandardOutputClosed() && ::fstat(STDOUT_FILENO, &file) == 0 ? Identity(file)
                                                                             : name;
    const QByteArray bytes = EncodeFileName(name);
    // stat follows links, so symbolic and hard links to an existing file give the same identity as
    // the file.
    if (::stat(bytes.constData(), &file) == 0) return Identity(file);
    const QByteArray linked = LinkedFile(bytes);
    if (linked.isEmpty()) return name;
    struct stat folder {};
    // For a file yet to be made: new.png and ./new.png share the folder's identity and the last
    // part. The slash keeps this form apart from an existing file's.
    if (::stat(FolderOf(linked).constData(), &folder) == 0)
        return Identity(folder) + QLatin1Char('/') + DecodeFileName(BaseOf(linked));
    // Without a folder to ask, only names that resolve to the same spelling match.
    return DecodeFileName(linked);
}

}  // namespace

std::uint64_t OutputBytesBound(const CommandLine& commandLine) {
    const auto frames = static_cast<std::uint64_t>(commandLine.frames);
    // Each factor is widened before multiplying, as the product can pass the range of int. A 541 x
    // 279 scene at zoom 2 has 603756 shown pixels, so its picture counts 2416048 bytes.
    const std::uint64_t shownPixels = static_cast<std::uint64_t>(commandLine.width) *
                                      static_cast<std::uint64_t>(commandLine.height) *
                                      static_cast<std::uint64_t>(commandLine.zoom) *
                                      static_cast<std::uint64_t>(commandLine.zoom);
    std::uint64_t bytes = 0;
    if (!commandLine.picturePath.isEmpty()) bytes += shownPixels * 4 + 1024;
    // One picture for every full group of steps: 1000 frames at every 4 count 250 pictures. every
    // must not be 0 here.
    if (!commandLine.animationPath.isEmpty())
        bytes += (frames / static_cast<std::uint64_t>(commandLine.every)) * (shownPixels + 64) + 1024;
    // One row more than there are frames, so 200 frames count 201 rows. The fields are counted
    // from a default value, so the bound follows when a reading is added.
    if (!commandLine.readingsPath.isEmpty())
        bytes += (frames + 1) * ReadingFieldsOf(Readings{}).size() * kBytesPerReading;
    if (!commandLine.diagramPath.isEmpty()) bytes += kDiagramBytes;
    return bytes;
}

std::optional<QString> OutputsProblem(const CommandLine& commandLine) {
    const Output outputs[] = {{"--save-picture", commandLine.picturePath},
                              {"--record", commandLine.animationPath},
                              {"--save-readings", commandLine.readingsPath},
                              {"--save-diagram", commandLine.diagramPath}};
    std::vector<std::pair<const Output*, QString>> seen;
    for (const Output& output : outputs) {
        if (output.name.isEmpty()) continue;
        const QString identity = Identity(output.name);
        // Each output is compared with those before it, so the message names the earlier option
        // first and quotes the later one's spelling.
        for (const auto& [other, otherIdentity] : seen)
            if (otherIdentity == identity)
                return CommandLine::tr("velox: %1 and %2 name the same file '%3'")
                    .arg(QLatin1String(other->option), QLatin1String(output.option), output.name);
        seen.emplace_back(&output, identity);
    }
    const std::uint64_t bytes = OutputBytesBound(commandLine);
    if (bytes > kMostOutputBytes) {
        // To a tenth, but never down to the limit itself: a size just past it reads 4.1.
        constexpr double kGiB = static_cast<double>(std::uint64_t{1} << 30);
        const double limit = static_cast<double>(kMostOutputBytes) / kGiB;
        const double shown = std::max(std::round(static_cast<double>(bytes) / kGiB * 10.0) / 10.0,
                                      limit + 0.1);
        // The 4 GiB in this text is written out and must change along with kMostOutputBytes.
        return CommandLine::tr("velox: the files could take up to %1 GiB, more than 4 GiB; write "
                               "fewer pictures (--frames, --every) or smaller ones (--size, --zoom)")
            .arg(shown, 0, 'f', 1);
    }
    return std::nullopt;
}

}  // namespace velox
