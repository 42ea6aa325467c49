/*
 * Follows a name's symbolic links by hand, one lstat and readlink at a time, until it reaches
 * something that is not a link or does not exist. Each name on the way is compared with those of
 * standard output.
 */
#include "linked_file.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velox {

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

bool IsStandardOutputName(const QByteArray& path) {
    return path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1" ||
           path == "/proc/" + QByteArray::number(::getpid()) + "/fd/1";
}

}  // namespace

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray BaseOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray LinkedFile(const QByteArray& name, bool* throughStandardOutput) {
    QByteArray file = name;
    if (throughStandardOutput != nullptr) *throughStandardOutput = IsStandardOutputName(name);
    struct stat status {};
    for (int links = 0; ::lstat(file.constData(), &status) == 0 && S_ISLNK(status.st_mode);
         ++links) {
        char linked[PATH_MAX];
        const ssize_t length = ::readlink(file.constData(), linked, sizeof linked);
        if (length < 0) return {};
        // readlink cuts a long target without saying so, so a full buffer counts as too long.
        // Forty links are followed; the 41st is refused.
        if (length == sizeof linked || links == kMostLinks) {
            errno = ELOOP;
            return {};
        }
        const QByteArray next(linked, length);
        // A relative target starts at the link's own folder: a/b pointing to c gives a/c.
        file = next.startsWith('/') ? next : FolderOf(file) + '/' + next;
        if (throughStandardOutput != nullptr && IsStandardOutputName(file))
            *throughStandardOutput = true;
    }
    return file;
}

}  // namespace velox
