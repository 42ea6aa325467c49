#pragma once

#include <QByteArray>

namespace velox {

// The file a name makes Velox write: the name itself, or, through its symbolic links, the file
// the last one names, whether that exists yet or not. Empty, with errno set, when the links
// cannot be read or go round in a loop. throughStandardOutput, if given, tells whether the name
// or a link on the way is one of the names of standard output (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1).
QByteArray LinkedFile(const QByteArray& name, bool* throughStandardOutput = nullptr);

// A path's folder ("." for a bare name) and its last part.
QByteArray FolderOf(const QByteArray& path);
QByteArray BaseOf(const QByteArray& path);

}  // namespace velox
