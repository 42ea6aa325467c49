#pragma once

#include <QApplication>
#include <exception>

namespace velox {

// Shows e's message in the standard error message box.
void ShowException(const std::exception& e);

// The application object. An exception that escapes an event handler (the idle step included)
// is shown with ShowException, and the event loop goes on.
class VeloxApplication final : public QApplication {
    Q_OBJECT

  public:
    VeloxApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// False when no window system has been named: neither DISPLAY nor WAYLAND_DISPLAY nor
// QT_QPA_PLATFORM is set. Qt would abort the process in that case.
bool DisplayConfigured();

}  // namespace velox
