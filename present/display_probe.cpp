/*
 * Decides at construction whether one of the candidate platforms can open a window. The
 * constructor walks the platform list in order, and each attempt returns an empty string for
 * success or a reason for refusal. The first success ends the walk and clears the problem, while
 * refusals are joined into one line. A successful X attempt leaves its connection open in the
 * object until Release or the destructor closes it; a Wayland attempt closes its socket at once.
 */
#include "display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace velox {
namespace {

constexpr int kMinDepth = 16;

// An unset variable and an empty one both come back as an empty string, so callers need only one
// test.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The value following option (as "-platform name") among the arguments, or null.
const char* Argument(int argc, char** argv, std::string_view option) {
    // Stopping one short of the end means an option given last, with no value after it, counts as
    // absent. The first match wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == option) return argv[i + 1];
    }
    return nullptr;
}

// Empty parts are kept, so "a;;b" gives "a", "" and "b", and an empty list gives one empty part.
std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = list.find(separator, begin);
        // On the last part end is npos, so the length is larger than what remains and substr stops
        // at the end of the string.
        parts.push_back(list.substr(begin, end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

// The platforms Qt will try, in its order.
std::vector<std::string> Platforms(int argc, char** argv) {
    if (const char* named = Argument(argc, argv, "-platform")) return Split(named, ';');
    if (const std::string named = Env("QT_QPA_PLATFORM"); !named.empty()) return Split(named, ';');
    // Qt's own choice depends on the session; trying both refuses only where neither can work.
    if (Env("XDG_SESSION_TYPE") == "wayland" || !Env("WAYLAND_DISPLAY").empty())
        return {"wayland", "xcb"};
    return {"xcb"};
}

// The folders Qt looks in for platform plugins.
std::vector<std::filesystem::path> PluginFolders() {
    std::vector<std::filesystem::path> folders;
    if (const std::string own = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty())
        folders.emplace_back(own);
    // With the variable unset, Split still yields one empty part, which the check below skips.
    for (const std::string& path : Split(Env("QT_PLUGIN_PATH"), ':')) {
        if (!path.empty()) folders.push_back(std::filesystem::path(path) / "platforms");
    }
    folders.push_back(
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
        "platforms");
    return folders;
}

// Whether a plugin file whose name starts with libq<prefix> is installed.
bool PluginInstalled(const std::string& prefix) {
    std::error_code error;
    for (const auto& folder : PluginFolders()) {
        // Passing the error code makes a folder that is missing or unreadable yield no entries
        // instead of throwing, so the search goes on to the next folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().filename().string().rfind("libq" + prefix, 0) == 0) return true;
        }
    }
    return false;
}

// Empty when a Wayland compositor listens where Wayland clients look for it.
std::string TryWayland() {
    if (!PluginInstalled("wayland"))
        return "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)";
    std::string socketPath = Env("WAYLAND_DISPLAY");
    if (socketPath.empty()) socketPath = "wayland-0";
    // An absolute WAYLAND_DISPLAY is used as it stands; a bare name such as wayland-0 is looked up
    // under the runtime folder.
    if (socketPath.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "XDG_RUNTIME_DIR is not set, so no Wayland compositor can be found";
        socketPath = runtime + "/" + socketPath;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equality is refused too, because the copy below includes the terminating zero.
    if (socketPath.size() >= sizeof address.sun_path)
        return "the Wayland socket path " + socketPath + " is too long";
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return "no socket for Wayland";
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected ? std::string() : "no Wayland compositor at " + socketPath;
}

}  // namespace

DisplayProbe::DisplayProbe(int argc, char** argv) {
    const char* display = Argument(argc, argv, "-display");
    std::string problems;
    for (const std::string& entry : Platforms(argc, argv)) {
        // For "xcb:option" this keeps "xcb"; without a colon find gives npos and the whole entry
        // is kept.
        const std::string platform = entry.substr(0, entry.find(':'));  // name:options
        const std::string problem = Try(platform, display);
        if (problem.empty()) {
            problem_.clear();
            return;
        }
        if (!problems.empty()) problems += "; ";
        problems += problem;
    }
    problem_ = problems.empty() ? "no platform is named" : problems;
}

DisplayProbe::~DisplayProbe() {
    Release();
}

void DisplayProbe::Release() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
    connection_ = nullptr;
}

std::string DisplayProbe::Try(const std::string& platform, const char* display) {
    if (platform == "xcb") return TryX(display);
    if (platform.rfind("wayland", 0) == 0) return TryWayland();
    // Any other platform is judged only by its plugin file; no display is contacted for it.
    if (platform.empty() || !PluginInstalled(platform))
        return "Qt has no platform plugin \"" + platform + "\"";
    return {};
}

std::string DisplayProbe::TryX(const char* display) {
    const std::string name = display != nullptr ? display : Env("DISPLAY");
    if (name.empty()) return "DISPLAY is not set";
    if (!PluginInstalled("xcb")) return "Qt's X platform plugin is not installed";
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(name.c_str(), &screenNumber);
    // xcb_connect reports failure through this call rather than by returning null, and even a
    // failed connection has to be disconnected.
    const int error = xcb_connection_has_error(connection);
    if (error != 0) {
        xcb_disconnect(connection);
        return error == XCB_CONN_CLOSED_PARSE_ERR ? "\"" + name + "\" is not an X display name"
                                                  : "no X server at \"" + name + "\"";
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens form a list that is walked from the first: ":0.1" sets screenNumber to 1 and takes
    // one step. A number past the last screen leaves rem at 0, which is refused below.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return "X display \"" + name + "\" has no such screen";
    }
    const int depth = screens.data->root_depth;
    if (depth < kMinDepth) {
        xcb_disconnect(connection);
        return "X display \"" + name + "\" has " + std::to_string(depth) +
               " bits per pixel; Velox needs at least " + std::to_string(kMinDepth);
    }
    // Closes a connection held from before, so that overwriting the pointer cannot leak it.
    Release();
    connection_ = connection;
    return {};
}

}  // namespace velox
