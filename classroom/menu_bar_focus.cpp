/*
 * Hands key presses from an idle menu bar to the scene: the focus moves first, then the same event
 * is sent there and consumed here.
 */
#include "menu_bar_focus.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

namespace velox {

MenuBarFocus::MenuBarFocus(QMenuBar& bar, QWidget& scene)
    : QObject(&bar), bar_(bar), scene_(scene) {
    bar_.installEventFilter(this);
}

bool MenuBarFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &bar_ || event->type() != QEvent::KeyPress) return false;
    // An open popup counts as use even when no title is active.
    const bool inUse =
        bar_.activeAction() != nullptr || QApplication::activePopupWidget() != nullptr;
    if (inUse) return false;
    scene_.setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&scene_, event);
    return true;
}

}  // namespace velox
