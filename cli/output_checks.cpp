#include "output_checks.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "file_name_bytes.h"
#include "output_file.h"
#include "readings.h"

namespace velox {

namespace {

constexpr std::uint64_t kDiagramBytes = 4 << 20;
constexpr std::uint64_t kBytesPerReading = 25;

struct Output {
    const char* option;
    QString name;
};

// What a name points at: the file's device and inode if it exists, else its folder's and its
// own last part; "-" is standard output.
QString Identity(const QString& name) {
    if (name == QLatin1String(OutputFile::kStandardOutput)) return name;
    struct stat file {};
    if (::stat(EncodeFileName(name).constData(), &file) == 0)
        return QStringLiteral("%1:%2").arg(file.st_dev).arg(file.st_ino);
    const QFileInfo info(name);
    // A link to a file still to be written names that file.
    if (info.isSymLink()) return Identity(info.symLinkTarget());
    struct stat folder {};
    if (::stat(EncodeFileName(info.path()).constData(), &folder) == 0)
        return QStringLiteral("%1:%2/%3").arg(folder.st_dev).arg(folder.st_ino).arg(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

}  // namespace

std::uint64_t OutputBytesBound(const CommandLine& commandLine) {
    const auto frames = static_cast<std::uint64_t>(commandLine.frames);
    const std::uint64_t shownPixels = static_cast<std::uint64_t>(commandLine.width) *
                                      static_cast<std::uint64_t>(commandLine.height) *
                                      static_cast<std::uint64_t>(commandLine.zoom) *
                                      static_cast<std::uint64_t>(commandLine.zoom);
    std::uint64_t bytes = 0;
    if (!commandLine.picturePath.isEmpty()) bytes += shownPixels * 4 + 1024;
    if (!commandLine.animationPath.isEmpty())
        bytes += (frames / static_cast<std::uint64_t>(commandLine.every)) * (shownPixels + 64) + 1024;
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
        for (const auto& [other, otherIdentity] : seen)
            if (otherIdentity == identity)
                return CommandLine::tr("velox: %1 and %2 name the same file '%3'")
                    .arg(QLatin1String(other->option), QLatin1String(output.option), output.name);
        seen.emplace_back(&output, identity);
    }
    const std::uint64_t bytes = OutputBytesBound(commandLine);
    if (bytes > kMostOutputBytes)
        return CommandLine::tr("velox: the files could take up to %1 GiB, more than 4 GiB; write "
                               "fewer pictures (--frames, --every) or smaller ones (--size, --zoom)")
            .arg(static_cast<double>(bytes) / static_cast<double>(std::uint64_t{1} << 30), 0, 'f', 1);
    return std::nullopt;
}

}  // namespace velox
