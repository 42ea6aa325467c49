/*
 * Shows and hides a border widget by filtering the scene's events. Focus that arrives with a Tab
 * or Backtab reason fits the frame to the scene and shows it; other reasons leave it as it was.
 * Losing the focus hides it, except to a popup, and painting fills four strips along the edges.
 */
#include "scene_focus_frame.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPaintEvent>

namespace velox {

namespace {
constexpr int kOutlineWidth = 2;
}

SceneFocusFrame::SceneFocusFrame(QWidget& scene) : QWidget(&scene), scene_(scene) {
    setObjectName("SceneFocusFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, so that showing the scene does not show this child with it.
    hide();
    scene.installEventFilter(this);
}

bool SceneFocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &scene_) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                setGeometry(scene_.rect());
                show();
            }
            break;
        }
        case QEvent::FocusOut:
            // A menu opened from the scene hands the focus back to it.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) hide();
            break;
        // No layout sizes the frame, so it follows the scene here.
        case QEvent::Resize: setGeometry(scene_.rect()); break;
        default: break;
    }
    return false;
}

void SceneFocusFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QColor colour = palette().color(QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(0, 0, r.width(), kOutlineWidth), colour);
    // In a scene 100 by 50 this strip starts at y = 48.
    painter.fillRect(QRect(0, r.height() - kOutlineWidth, r.width(), kOutlineWidth), colour);
    painter.fillRect(QRect(0, 0, kOutlineWidth, r.height()), colour);
    painter.fillRect(QRect(r.width() - kOutlineWidth, 0, kOutlineWidth, r.height()), colour);
}

}  // namespace velox
