#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>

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
    shown_ = QImage(canvas_.Width() * zoom_, canvas_.Height() * zoom_, QImage::Format_RGB32);
    shown_.fill(QColor::fromRgb(ShownColor(kBlack, theme_)));
}

void SceneView::Collect(const TRect& r) {
    if (r.IsEmpty()) return;
    collected_ |= QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void SceneView::PresentCollected() {
    // A new zoom that left the scene's size as it was needs a picture of the new size.
    if (shown_.size() != QSize(canvas_.Width() * zoom_, canvas_.Height() * zoom_)) {
        CanvasResized();
        collected_ = CanvasRect();
    }
    const QRect r = collected_ & CanvasRect();
    collected_ = QRect();
    if (r.isEmpty() || shown_.isNull()) return;
    RenderShown(canvas_.Pixels(), canvas_.Width(),
                {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, theme_, zoom_,
                reinterpret_cast<std::uint32_t*>(shown_.bits()), shown_.width());
    // Painted and handed to the window system before this returns, unlike update().
    repaint(QRect(r.topLeft() * zoom_, r.size() * zoom_));
}

void SceneView::SetZoom(int zoomChoice) {
    zoomChoice_ = std::clamp(zoomChoice, kFit, kMaxZoom);
    LayOutScene(size());
    update();
}

void SceneView::SetTheme(Theme theme) {
    if (theme == theme_) return;
    theme_ = theme;
    collected_ = CanvasRect();
    emit PresentWanted();
}

QRect SceneView::ToScene(const QRect& r) const {
    const int left = r.left() / zoom_;
    const int top = r.top() / zoom_;
    const int right = (r.left() + r.width() + zoom_ - 1) / zoom_;
    const int bottom = (r.top() + r.height() + zoom_ - 1) / zoom_;
    return QRect(left, top, right - left, bottom - top) & CanvasRect();
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect pictureArea = shown_.rect();
    const QColor background = QColor::fromRgb(ShownColor(kBlack, theme_));
    for (const QRect& r : event->region()) {
        const QRect shown = r & pictureArea;
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), shown_, shown);
        // Outside the picture (while a resize is being handled, and the rest of a size that the
        // zoom does not divide) the window shows the background.
        if (shown != r) {
            for (const QRect& rest : QRegion(r).subtracted(shown))
                painter.fillRect(rest, background);
        }
    }
}

void SceneView::resizeEvent(QResizeEvent* event) {
    LayOutScene(event->size());
}

void SceneView::LayOutScene(const QSize& widgetSize) {
    zoom_ = zoomChoice_ == kFit ? FitZoom(widgetSize.width(), widgetSize.height()) : zoomChoice_;
    emit Resized(widgetSize.width() / zoom_, widgetSize.height() / zoom_);
}

}  // namespace velox
