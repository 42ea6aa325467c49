/*
 * Fits a window to its screen in two steps, size first and then position, because the position is
 * clamped by the frame's extent.
 */
#include "window_fit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velox {

QSize FitWindowToScreen(QWidget& window, QSize wanted) {
    const QSize before = window.size();
    if (const QScreen* screen = window.screen()) {
        const QSize frame = window.frameGeometry().size() - window.size();
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame);
    }
    // Applied after the screen's limit, so the minimum wins and the window may still exceed a very
    // small screen.
    wanted = wanted.expandedTo(window.minimumSizeHint());
    window.resize(wanted);
    KeepOnScreen(window, window);
    // What was asked for: the window system may apply it only a moment later.
    return wanted - before;
}

void KeepOnScreen(QWidget& window, const QWidget& screenOf) {
    const QScreen* screen = screenOf.screen();
    if (screen == nullptr || !window.isWindow()) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    QPoint corner = frame.topLeft();
    // QRect's right() is left + width - 1, hence the + 1; the outer max favours the left edge when
    // the frame is too wide.
    corner.setX(std::max(room.left(), std::min(corner.x(), room.right() + 1 - frame.width())));
    corner.setY(std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - frame.height())));
    if (corner != frame.topLeft()) window.move(corner);
}

}  // namespace velox
