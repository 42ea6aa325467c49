#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "velox_application.h"

int main(int argc, char** argv) {
    // Test discovery runs this program without the environment that ctest gives each test; an
    // application object would abort there for want of a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the tests change (panel placement, text size) never reach the user's own.
    const QTemporaryDir settings;
    qputenv("VELOX_SETTINGS", settings.filePath(QStringLiteral("velox.conf")).toLocal8Bit());
    // The program's own application object, so that the tests see its handling of exceptions.
    velox::VeloxApplication app(argc, argv);
    // Tests close windows and then go on using the event loop.
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
