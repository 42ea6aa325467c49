#include <cstdio>
#include <exception>

#include "main_form.h"
#include "translations.h"
#include "velox_application.h"

int main(int argc, char** argv) {
    if (!velox::DisplayConfigured()) {
        std::fputs(
            "cannot open a display: none of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM "
            "is set\n",
            stderr);
        return 1;
    }
    velox::VeloxApplication app(argc, argv);
    const velox::Translations translations;
    try {
        velox::TMainForm form;
        form.show();
        app.exec();
    } catch (const std::exception& e) {
        velox::ShowException(e);
    }
    return 0;
}
