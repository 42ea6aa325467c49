#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "block_zoom.h"
#include "x11_pixel_putter.h"

namespace velox {

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// Draws the source area of image, each pixel as a zoom x zoom block at the same place times zoom,
// in bands of at most 64 rows on the screen: Qt's raster engine hands a drawing of more than about
// 96 rows to its thread pool in pieces, and for the few small areas of a present waking those
// threads costs more than the copy itself.
void DrawInBands(QPainter& painter, const QImage& image, const QRect& source, int zoom) {
    const int bandRows = std::max(1, 64 / zoom);
    for (int top = source.top(); top <= source.bottom(); top += bandRows) {
        const QRect band(source.left(), top, source.width(),
                         std::min(bandRows, source.bottom() + 1 - top));
        if (zoom == 1)
            painter.drawImage(band.topLeft(), image, band);
        else
            painter.drawImage(QRect(band.topLeft() * zoom, band.size() * zoom), image, band);
    }
}

}  // namespace

SceneView::SceneView(const PixelCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(&canvas) {
    setObjectName("SceneView");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    putter_ = X11PixelPutter::ForApplication();
}

SceneView::~SceneView() = default;

void SceneView::CanvasResized() {
    collected_.Clear();
    WrapCanvas();
    shown_ = QImage();
    if (!PaintsFromCanvas()) ResizeShown();
}

void SceneView::ShowCanvas(const PixelCanvas& canvas) {
    canvas_ = &canvas;
    CanvasResized();
    SceneLaidOut();
}

void SceneView::WrapCanvas() {
    canvasImage_ = QImage();
    if (canvas_->Width() <= 0 || canvas_->Height() <= 0) return;
    // Read only through this image, so the canvas's pixels are never copied or written.
    canvasImage_ = QImage(reinterpret_cast<const uchar*>(canvas_->Pixels()), canvas_->Width(),
                          canvas_->Height(), canvas_->Width() * 4, QImage::Format_RGB32);
}

QSize SceneView::ShownSize() const {
    if (FractionalFit()) return QSize(blocks_.ShownWidth(), blocks_.ShownHeight());
    return QSize(canvas_->Width() * zoom_, canvas_->Height() * zoom_);
}

void SceneView::ResizeShown() {
    shown_ = QImage(ShownSize(), QImage::Format_RGB32);
    shown_.fill(QColor::fromRgb(ShownColor(kBlack, theme_)));
}

void SceneView::SceneLaidOut() {
    laidOut_ = true;
    CollectAll();
}

bool SceneView::PrepareCollected() {
    // A new zoom or theme that left the scene's size as it was needs a picture of the new size.
    if (!PaintsFromCanvas() && shown_.size() != ShownSize()) {
        ResizeShown();
        CollectAll();
    }
    for (const TRect& touched : collected_) {
        const QRect r = ToQRect(touched) & CanvasRect();
        if (r.isEmpty()) continue;
        if (FractionalFit()) {
            blocks_.Render(canvas_->Pixels(), canvas_->Width(),
                           {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, theme_,
                           reinterpret_cast<std::uint32_t*>(shown_.bits()), shown_.width());
        } else if (!PaintsFromCanvas()) {
            RenderShown(canvas_->Pixels(), canvas_->Width(),
                        {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, theme_, zoom_,
                        reinterpret_cast<std::uint32_t*>(shown_.bits()), shown_.width());
        }
        prepared_.Add({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    collected_.Clear();
    return !prepared_.IsEmpty();
}

void SceneView::PaintPrepared() {
    if (prepared_.IsEmpty()) return;
    // Painted and handed to the window system before this returns, unlike update().
    if (std::exchange(laidOut_, false)) {
        putSincePainted_ = QRect();
        repaint();
    } else if (!PutPrepared()) {
        QRegion region;
        for (const TRect& r : prepared_) region += ToWidget(r);
        repaint(region);
    }
    prepared_.Clear();
}

QRect SceneView::ToWidget(const TRect& sceneRect) const {
    if (FractionalFit()) return ToQRect(blocks_.ToShown(sceneRect));
    const QRect r = ToQRect(sceneRect);
    return QRect(r.topLeft() * zoom_, r.size() * zoom_);
}

QPoint SceneView::ToWidget(int x, int y) const {
    if (FractionalFit()) return QPoint(blocks_.ShownX(x), blocks_.ShownY(y));
    return QPoint(x, y) * zoom_;
}

bool SceneView::PutPrepared() {
    // Blocks of two widths are painted by Qt from the view's own picture.
    if (FractionalFit()) return false;
    if (putter_ == nullptr || !isVisible() || !updatesEnabled() || devicePixelRatio() != 1)
        return false;
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    if (handle == nullptr || !handle->isExposed() || handle->format().hasAlpha()) return false;
    // A widget over the scene (the clock readings) is painted by Qt over the scene's pixels.
    for (const QObject* child : children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child); widget && widget->isVisible())
            return false;
    }
    if (!putter_->Put(static_cast<xcb_window_t>(top->winId()), mapTo(top, QPoint(0, 0)),
                      canvas_->Pixels(), canvas_->Width(), prepared_.begin(), prepared_.end(), theme_,
                      zoom_)) {
        return false;
    }
    if (watchedWindow_ != handle) {
        if (watchedWindow_ != nullptr) watchedWindow_->removeEventFilter(this);
        handle->installEventFilter(this);
        watchedWindow_ = handle;
    }
    for (const TRect& r : prepared_) putSincePainted_ |= ToWidget(r);
    return true;
}

bool SceneView::eventFilter(QObject* watched, QEvent* event) {
    // Seen before Qt repairs the window from its backing store: the areas put straight into the
    // window are painted there anew first.
    if (watched == watchedWindow_ && event->type() == QEvent::Expose &&
        !putSincePainted_.isNull()) {
        update(putSincePainted_);
        putSincePainted_ = QRect();
    }
    return QWidget::eventFilter(watched, event);
}

void SceneView::SetZoom(int zoomChoice) {
    zoomChoice_ = std::clamp(zoomChoice, kFit, kMaxZoom);
    keptHeight_ = 0;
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
    if (FractionalFit()) {
        return ToQRect(blocks_.ToScene(
                   {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()})) &
               CanvasRect();
    }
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
        putSincePainted_ |= event->region().boundingRect();
        const QRect pictureArea(QPoint(0, 0), ShownSize());
        QPainter painter(this);
        for (const QRect& r : event->region()) {
            const QRect scene = ToScene(r);
            if (!scene.isEmpty())
                collected_.Add({scene.left(), scene.top(), scene.right() + 1, scene.bottom() + 1});
            // Below a kept scene height the widget may just have grown: no frame ever shows it.
            for (const QRect& rest : QRegion(r).subtracted(pictureArea))
                painter.fillRect(rest, QColor::fromRgb(ShownColor(kBlack, theme_)));
        }
        return;
    }
    QPainter painter(this);
    const QRect pictureArea =
        fromCanvas ? QRect(0, 0, canvas_->Width() * zoom_, canvas_->Height() * zoom_) : shown_.rect();
    const QColor background = QColor::fromRgb(ShownColor(kBlack, theme_));
    for (const QRect& r : event->region()) {
        const QRect shown = r & pictureArea;
        if (!shown.isEmpty()) {
            if (fromCanvas)
                PaintFromCanvas(painter, shown);
            else
                DrawInBands(painter, shown_, shown, 1);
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
    if (canvasImage_.constBits() != reinterpret_cast<const uchar*>(canvas_->Pixels()) ||
        canvasImage_.size() != QSize(canvas_->Width(), canvas_->Height())) {
        WrapCanvas();
    }
    if (zoom_ == 1) {
        DrawInBands(painter, canvasImage_, r, 1);
        return;
    }
    // Whole scene pixels, each a zoom x zoom block: Qt scales by a whole factor without
    // smoothing exactly so, and the paint's clip cuts the blocks to r.
    DrawInBands(painter, canvasImage_, ToScene(r), zoom_);
}

void SceneView::resizeEvent(QResizeEvent* event) {
    LayOutScene(event->size(), Layout::UnlessKept);
}

void SceneView::KeepSceneHeight(int sceneHeight) {
    if (sceneHeight == keptHeight_) return;
    keptHeight_ = std::max(0, sceneHeight);
    LayOutScene(size(), Layout::IfNewSize);
}

void SceneView::LayOutScene(const QSize& widgetSize, Layout when) {
    const int width = widgetSize.width();
    const int height = widgetSize.height();
    zoom_ = zoomChoice_ == kFit ? FitZoom(width, height) : zoomChoice_;
    QSize scene(width / zoom_, height / zoom_);
    const bool windowed = !(window()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const bool keep = keptHeight_ > 0 && windowed;
    if (keep) scene.setHeight(std::min(scene.height(), keptHeight_));
    blocks_ = BlockZoom();
    if (fractionalAllowed_ && zoomChoice_ == kFit && !keep) {
        if (const auto fit = FractionalFitScene(width, height)) {
            scene = QSize(fit->width, fit->height);
            blocks_ = BlockZoom(fit->width, fit->height, width, height);
        }
    }
    // A kept height keeps the crossing as long as the scene's size stays.
    const bool sameKept = scene == sceneSize_ && (keep || when == Layout::IfNewSize);
    if (when != Layout::Always && sameKept) return;
    sceneSize_ = scene;
    emit Resized(scene.width(), scene.height());
}

}  // namespace velox
