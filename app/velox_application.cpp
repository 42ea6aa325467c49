/*
 * Wraps Qt's event delivery so that a std::exception thrown by a receiver ends in a message box,
 * and tests the environment for a named display.
 */
#include "velox_application.h"

#include <QMessageBox>
#include <cstdlib>

namespace velox {

void ShowException(const std::exception& e) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          QString::fromLocal8Bit(e.what()));
}

VeloxApplication::VeloxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VeloxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
        return false;
    }
}

bool DisplayConfigured() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, and one non-empty name is enough.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace velox
