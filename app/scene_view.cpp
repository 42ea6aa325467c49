#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace velox {

SceneView::SceneView(const PixelCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
    setObjectName("SceneView");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void SceneView::WrapCanvas() {
    if (canvas_.Width() <= 0 || canvas_.Height() <= 0) {
        image_ = QImage();
        return;
    }
    // The const-data constructor neither copies nor lets painting detach the buffer.
    image_ = QImage(reinterpret_cast<const uchar*>(canvas_.Pixels()), canvas_.Width(),
                    canvas_.Height(), canvas_.Width() * 4, QImage::Format_RGB32);
}

void SceneView::Present(const TRect& r) {
    if (r.IsEmpty()) return;
    update(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect canvasArea = image_.rect();
    for (const QRect& r : event->region()) {
        const QRect shown = r & canvasArea;
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image_, shown);
        // Outside the canvas (only while a resize is being handled) the window stays black.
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
