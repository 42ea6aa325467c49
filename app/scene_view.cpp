#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>

namespace velox {

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

}  // namespace

SceneView::SceneView(const PixelCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
    setObjectName("SceneView");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void SceneView::CanvasResized() {
    collected_.Clear();
    WrapCanvas();
    shown_ = QImage();
    if (!PaintsFromCanvas()) ResizeShown();
}

void SceneView::WrapCanvas() {
    canvasImage_ = QImage();
    if (canvas_.Width() <= 0 || canvas_.Height() <= 0) return;
    // Read only through this image, so the canvas's pixels are never copied or written.
    canvasImage_ = QImage(reinterpret_cast<const uchar*>(canvas_.Pixels()), canvas_.Width(),
                          canvas_.Height(), canvas_.Width() * 4, QImage::Format_RGB32);
}

void SceneView::ResizeShown() {
    shown_ = QImage(canvas_.Width() * zoom_, canvas_.Height() * zoom_, QImage::Format_RGB32);
    shown_.fill(QColor::fromRgb(ShownColor(kBlack, theme_)));
}

bool SceneView::PrepareCollected() {
    // A new zoom or theme that left the scene's size as it was needs a picture of the new size.
    if (!PaintsFromCanvas() &&
        shown_.size() != QSize(canvas_.Width() * zoom_, canvas_.Height() * zoom_)) {
        ResizeShown();
        CollectAll();
    }
    QRegion& region = prepared_;
    for (const TRect& touched : collected_) {
        const QRect r = ToQRect(touched) & CanvasRect();
        if (r.isEmpty()) continue;
        if (!PaintsFromCanvas()) {
            RenderShown(canvas_.Pixels(), canvas_.Width(),
                        {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, theme_, zoom_,
                        reinterpret_cast<std::uint32_t*>(shown_.bits()), shown_.width());
        }
        region += QRect(r.topLeft() * zoom_, r.size() * zoom_);
    }
    collected_.Clear();
    return !region.isEmpty();
}

void SceneView::PaintPrepared() {
    if (prepared_.isEmpty()) return;
    // Painted and handed to the window system before this returns, unlike update().
    repaint(prepared_);
    prepared_ = QRegion();
}

void SceneView::SetZoom(int zoomChoice) {
    zoomChoice_ = std::clamp(zoomChoice, kFit, kMaxZoom);
    LayOutScene(size());
    update();
}

void SceneView::SetTheme(Theme theme) {
    if (theme == theme_) return;
    theme_ = theme;
    if (PaintsFromCanvas()) shown_ = QImage();
    CollectAll();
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
    const bool fromCanvas = PaintsFromCanvas();
    if (fromCanvas && drawingInProgress_ && drawingInProgress_()) {
        // The canvas holds half a frame. The widget paints opaque, so leaving the paint out
        // leaves the window showing what it showed; the step's present shows the area.
        for (const QRect& r : event->region()) {
            const QRect scene = ToScene(r);
            if (!scene.isEmpty())
                collected_.Add({scene.left(), scene.top(), scene.right() + 1, scene.bottom() + 1});
        }
        return;
    }
    QPainter painter(this);
    const QRect pictureArea =
        fromCanvas ? QRect(0, 0, canvas_.Width() * zoom_, canvas_.Height() * zoom_) : shown_.rect();
    const QColor background = QColor::fromRgb(ShownColor(kBlack, theme_));
    for (const QRect& r : event->region()) {
        const QRect shown = r & pictureArea;
        if (!shown.isEmpty()) {
            if (fromCanvas)
                PaintFromCanvas(painter, shown);
            else
                painter.drawImage(shown.topLeft(), shown_, shown);
        }
        // Outside the picture (while a resize is being handled, and the rest of a size that the
        // zoom does not divide) the window shows the background.
        if (shown != r) {
            for (const QRect& rest : QRegion(r).subtracted(shown))
                painter.fillRect(rest, background);
        }
    }
}

void SceneView::PaintFromCanvas(QPainter& painter, const QRect& r) {
    // The canvas may have been given a new buffer since the image was made over it.
    if (canvasImage_.constBits() != reinterpret_cast<const uchar*>(canvas_.Pixels()) ||
        canvasImage_.size() != QSize(canvas_.Width(), canvas_.Height())) {
        WrapCanvas();
    }
    if (zoom_ == 1) {
        painter.drawImage(r.topLeft(), canvasImage_, r);
        return;
    }
    // Whole scene pixels, each a zoom x zoom block: Qt scales by a whole factor without
    // smoothing exactly so, and the paint's clip cuts the blocks to r.
    const QRect scene = ToScene(r);
    painter.drawImage(QRect(scene.topLeft() * zoom_, scene.size() * zoom_), canvasImage_, scene);
}

void SceneView::resizeEvent(QResizeEvent* event) {
    LayOutScene(event->size());
}

void SceneView::LayOutScene(const QSize& widgetSize) {
    zoom_ = zoomChoice_ == kFit ? FitZoom(widgetSize.width(), widgetSize.height()) : zoomChoice_;
    emit Resized(widgetSize.width() / zoom_, widgetSize.height() / zoom_);
}

}  // namespace velox
