/*
 * Ends a widget test by destroying its owner window and checking that no window or cursor outlives
 * it, and runs a modal dialog under a time limit.
 */
#include "widget_test.h"

#include <QApplication>
#include <QTimer>

namespace velox {

void WidgetTest::TearDown() {
    owner_.reset();
    // deleteLater() only posts an event; sending it here destroys such windows before they are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty())
        << QApplication::topLevelWidgets().size() << " top-level window(s) left behind";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "an application-wide cursor is left";
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

bool ExecAndAct(QDialog& dialog, const std::function<void()>& act) {
    bool gaveUp = false;
    // Only queued here: act runs once exec() below processes events, so the dialog is already
    // modal by then.
    QTimer::singleShot(0, &dialog, act);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
        gaveUp = true;
        dialog.done(QDialog::Rejected);
    });
    watchdog.start(5000);
    dialog.exec();
    return !gaveUp;
}

}  // namespace velox
