#include "temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>
#include <cstring>

namespace velox {

namespace {

// A signal handler may only read memory that is never freed or moved, so the names are copied
// into a table of fixed size; one output per kind of file is at most a handful.
constexpr int kPlaces = 16;

struct Place {
    std::atomic<bool> taken{false};  // reserved by RememberTemporaryFile
    std::atomic<bool> live{false};   // path is complete and names a file to remove
    char path[PATH_MAX];
};

Place places[kPlaces];

extern "C" void RemoveTemporaryFilesAndEnd(int signal) {
    for (Place& place : places)
        if (place.live.load()) ::unlink(place.path);
    // The handler was reset on entry (SA_RESETHAND): the signal, once this returns, ends the
    // program with the status a shell expects of it.
    ::raise(signal);
}

}  // namespace

int RememberTemporaryFile(const QByteArray& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kPlaces; ++i) {
        if (places[i].taken.exchange(true)) continue;
        std::memcpy(places[i].path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        places[i].live.store(true);
        return i;
    }
    return -1;
}

void ForgetTemporaryFile(int place) {
    if (place < 0 || place >= kPlaces) return;
    places[place].live.store(false);
    places[place].taken.store(false);
}

void GuardFileWrites() {
    ::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        struct sigaction removing {};
        removing.sa_handler = RemoveTemporaryFilesAndEnd;
        removing.sa_flags = SA_RESETHAND;
        sigemptyset(&removing.sa_mask);
        ::sigaction(signal, &removing, nullptr);
    }
}

void ReportClosedPipes() {
    ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace velox
