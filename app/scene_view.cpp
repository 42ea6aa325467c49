#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cstddef>
#include <cstring>

namespace velox {

SceneView::SceneView(const PixelCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
    setObjectName("SceneView");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void SceneView::CanvasResized() {
    collected_ = QRect();
    if (canvas_.Width() <= 0 || canvas_.Height() <= 0) {
        shown_ = QImage();
        return;
    }
    shown_ = QImage(canvas_.Width(), canvas_.Height(), QImage::Format_RGB32);
    shown_.fill(Qt::black);
}

void SceneView::Collect(const TRect& r) {
    if (r.IsEmpty()) return;
    collected_ |= QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void SceneView::PresentCollected() {
    const QRect r = collected_ & shown_.rect() & QRect(0, 0, canvas_.Width(), canvas_.Height());
    collected_ = QRect();
    if (r.isEmpty()) return;
    const auto width = static_cast<std::size_t>(canvas_.Width());
    const auto rowBytes = static_cast<std::size_t>(r.width()) * sizeof(std::uint32_t);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::uint32_t* from = canvas_.Pixels() + static_cast<std::size_t>(y) * width +
                                    static_cast<std::size_t>(r.left());
        std::memcpy(reinterpret_cast<std::uint32_t*>(shown_.scanLine(y)) + r.left(), from,
                    rowBytes);
    }
    // Painted and handed to the window system before this returns, unlike update().
    repaint(r);
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect pictureArea = shown_.rect();
    for (const QRect& r : event->region()) {
        const QRect shown = r & pictureArea;
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), shown_, shown);
        // Outside the picture (only while a resize is being handled) the window stays black.
        if (shown != r) {
            for (const QRect& rest : QRegion(r).subtracted(shown))
                painter.fillRect(rest, Qt::black);
        }
    }
}

void SceneView::resizeEvent(QResizeEvent* event) {
    emit Resized(event->size().width(), event->size().height());
}

}  // namespace velox
