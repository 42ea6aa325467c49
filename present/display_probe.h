#pragma once

#include <string>

struct xcb_connection_t;

namespace velox {

// Finds out, before the application object is made, whether Qt will be able to open a window:
// when it cannot (no X server at DISPLAY, a malformed DISPLAY, an unknown platform, Wayland
// without a compositor), Qt aborts the whole process, and on a display with fewer than 16 bits
// per pixel it cannot draw. The platforms tried are Qt's: the -platform argument, else
// QT_QPA_PLATFORM (a list separated by ';'), else Wayland in a Wayland session, then X.
class DisplayProbe {
  public:
    DisplayProbe(int argc, char** argv);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    // Empty when a display can be used; else why none can, one line.
    const std::string& Problem() const { return problem_; }
    // Closes the X connection the probe kept open. Call once the application has its own: an X
    // server started without -noreset resets when its last client leaves, and a client that
    // connects during the reset fails.
    void Release();

  private:
    // Empty when the platform named can open a window.
    std::string Try(const std::string& platform, const char* display);
    std::string TryX(const char* display);

    std::string problem_;
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace velox
