#pragma once

#include <QByteArray>

namespace velox {

// The files Velox is writing beside their targets, so that a signal that ends the program
// (Ctrl+C, kill, a closed terminal) does not leave them behind.

// Notes a temporary file; returns its place in the table, or -1 when the table is full or the
// name too long (the file is then only removed on the ordinary paths).
int RememberTemporaryFile(const QByteArray& path);
// Forgets the file at place (from RememberTemporaryFile); -1 does nothing.
void ForgetTemporaryFile(int place);

// Sets the process up so that writing files fails cleanly instead of ending it: past the file
// size limit (ulimit -f) a write fails with EFBIG rather than raising SIGXFSZ, and SIGINT,
// SIGTERM and SIGHUP remove the temporary files before they end Velox as they would have (a
// signal ignored when Velox started, as nohup does, stays ignored).
void GuardFileWrites();

// For runs whose output may go to a pipe: a reader that has gone makes a write fail with EPIPE,
// to be reported, rather than raising SIGPIPE, which would end the run without a word.
void ReportClosedPipes();

}  // namespace velox
