#include <cstdio>
#include <exception>

#include "display_probe.h"
#include "main_form.h"
#include "translations.h"
#include "message_limiter.h"
#include "velox_application.h"

int main(int argc, char** argv) {
    if (!velox::DisplayConfigured()) {
        std::fputs(
            "cannot open a display: none of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM "
            "is set\n",
            stderr);
        return 1;
    }
    velox::DisplayProbe display(argc, argv);
    if (!display.Problem().empty()) {
        std::fprintf(stderr, "cannot open a display: %s\n", display.Problem().c_str());
        return 1;
    }
    velox::LimitRepeatedMessages();
    velox::VeloxApplication app(argc, argv);
    const velox::Translations translations;
    display.Release();
    try {
        velox::TMainForm form;
        form.show();
        app.exec();
    } catch (const std::exception& e) {
        velox::ShowException(e);
    }
    return 0;
}
