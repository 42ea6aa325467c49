#include "standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace velox {

namespace {

bool outputClosed = false;

}  // namespace

void GuardStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1) continue;
        if (stream == STDOUT_FILENO) outputClosed = true;
        // The lowest free number is the closed stream's: the ones below it are open by now.
        const int fd = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (fd >= 0 && fd != stream) ::close(fd);
    }
}

bool StandardOutputClosed() {
    return outputClosed;
}

}  // namespace velox
