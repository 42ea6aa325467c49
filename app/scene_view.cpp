#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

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
        shown_ = QImage();
        return;
    }
    // The const-data constructor neither copies nor lets painting detach the buffer.
    image_ = QImage(reinterpret_cast<const uchar*>(canvas_.Pixels()), canvas_.Width(),
                    canvas_.Height(), canvas_.Width() * 4, QImage::Format_RGB32);
    const QSize shownSize(canvas_.Width() * zoom_, canvas_.Height() * zoom_);
    if (zoom_ == 1 && theme_ == Theme::Dark)
        shown_ = QImage();
    else if (shown_.size() != shownSize)
        shown_ = QImage(shownSize, QImage::Format_RGB32);
}

void SceneView::Present(const TRect& r) {
    if (r.IsEmpty()) return;
    update(QRect(r.Left * zoom_, r.Top * zoom_, (r.Right - r.Left) * zoom_,
                 (r.Bottom - r.Top) * zoom_));
}

void SceneView::SetZoom(int zoomChoice) {
    zoomChoice_ = std::clamp(zoomChoice, kFit, kMaxZoom);
    LayOutScene();
    update();
}

void SceneView::SetTheme(Theme theme) {
    theme_ = theme;
    WrapCanvas();
    update();
}

QRect SceneView::ToScene(const QRect& r) const {
    const int left = r.left() / zoom_;
    const int top = r.top() / zoom_;
    const int right = (r.left() + r.width() + zoom_ - 1) / zoom_;
    const int bottom = (r.top() + r.height() + zoom_ - 1) / zoom_;
    return QRect(left, top, right - left, bottom - top) &
           QRect(0, 0, canvas_.Width(), canvas_.Height());
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Rendering needs the shown picture to match the canvas at the zoom in effect.
    if (!shown_.isNull() && shown_.size() != QSize(canvas_.Width() * zoom_, canvas_.Height() * zoom_))
        WrapCanvas();
    const bool direct = shown_.isNull();
    const QImage& source = shown_.isNull() ? image_ : shown_;
    const QRect shownArea = source.rect();
    const QColor background = QColor::fromRgb(ShownColor(kBlack, theme_));
    for (const QRect& r : event->region()) {
        const QRect shown = r & shownArea;
        if (!shown.isEmpty()) {
            if (!direct) {
                const QRect scene = ToScene(shown);
                RenderShown(canvas_.Pixels(), canvas_.Width(),
                            {scene.left(), scene.top(), scene.right() + 1, scene.bottom() + 1},
                            theme_, zoom_, reinterpret_cast<std::uint32_t*>(shown_.bits()),
                            shown_.width());
            }
            painter.drawImage(shown.topLeft(), source, shown);
        }
        // Outside the canvas (while a resize is being handled, and the rest of a size that the
        // zoom does not divide) the window shows the background.
        if (shown != r) {
            for (const QRect& rest : QRegion(r).subtracted(shown))
                painter.fillRect(rest, background);
        }
    }
}

void SceneView::resizeEvent(QResizeEvent*) {
    LayOutScene();
}

void SceneView::LayOutScene() {
    zoom_ = zoomChoice_ == kFit ? FitZoom(width(), height()) : zoomChoice_;
    emit Resized(width() / zoom_, height() / zoom_);
}

}  // namespace velox
