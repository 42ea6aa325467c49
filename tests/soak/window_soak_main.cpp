#include <gtest/gtest.h>

#include "velox_application.h"

int main(int argc, char** argv) {
    // Run by hand without the environment ctest gives the test, the application object would
    // abort for want of a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that the soak runs with its event handling.
    velox::VeloxApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
