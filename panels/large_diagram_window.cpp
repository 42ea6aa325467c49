/*
 * Lends a top-level window to a widget owned elsewhere. Esc and closing only emit CloseRequested;
 * the receiver must take the widget back and hide the window.
 */
#include "large_diagram_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace velox {

LargeDiagramWindow::LargeDiagramWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("LargeDiagram");
    setWindowTitle(tr("Spacetime diagram"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

void LargeDiagramWindow::Hold(QWidget* body, const QWidget& owner) {
    // Adding the body to the layout makes this window its parent, and changing a widget's parent
    // hides it, hence the show() that follows.
    layout_->addWidget(body);
    body->show();
    const QScreen* screen = owner.screen();
    if (screen != nullptr) setGeometry(screen->availableGeometry());
    show();
    raise();
    activateWindow();
}

void LargeDiagramWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11) {
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit CloseRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LargeDiagramWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the panel takes its body back and hides the window
    emit CloseRequested();
}

}  // namespace velox
