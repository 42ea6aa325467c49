#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "block_zoom.h"
#include "geometry.h"
#include "pixel_canvas.h"
#include "shown_picture.h"
#include "touch_recorder.h"
#include "touched_rects.h"

class QWindow;

namespace velox {

class X11PixelPutter;

// Shows the scene's pixel buffer. It never draws the scene itself: painting copies pixels to
// the screen for the area asked for, nothing more, so presenting our own image can never lead
// to a layout pass. It presents only the few areas the drawing touched (TouchedRects), and in
// the dark theme it paints straight from the canvas's own pixels, zoomed or not, with no copy in
// between. A paint asked for while a frame is half drawn (from an event pump inside a step, say)
// leaves the window's picture as it was, the last whole frame, and its area goes out with the
// next present. In the light theme it paints from its own picture of the canvas in that
// theme's colours, brought up to date at each present. On an X server that takes the scene's
// pixels as they are, a present skips Qt's paint altogether and puts the areas into the window
// itself (X11PixelPutter), unless a widget lies over the scene. It holds the keyboard focus so
// that the menu bar, leaving keyboard mode, has a widget to hand it back to (else the menu bar
// keeps it and swallows Esc); keys it does not use go on to the main window.
//
// At a zoom above 1 each scene pixel is shown as a zoom x zoom block, and the scene is laid out
// at the widget's size divided by the zoom; in the light theme its colours are shown as that
// theme's (shown_picture.h). Where a fractional fit is allowed (full screen) and no whole zoom
// above 1 fits, the scene is laid out at the designed size scaled to fill the widget, each scene
// pixel a sharp block of whole widget pixels (BlockZoom); that picture is kept by the view and
// painted by Qt, only its changed blocks.
class SceneView final : public QWidget {
    Q_OBJECT

  public:
    // The zoom choice that follows the widget's size (FitZoom).
    static constexpr int kFit = 0;

    SceneView(const PixelCanvas& canvas, QWidget* parent);
    ~SceneView() override;

    // Call after the canvas changed size; the picture is the background until the next present.
    void CanvasResized();
    // Shows canvas instead from the next present on, all of it then (the ship frame's picture
    // in place of the parked frame's, drawn at the same size).
    void ShowCanvas(const PixelCanvas& canvas);
    const PixelCanvas& ShownCanvas() const { return *canvas_; }
    // Call after the scene was laid out again (a new size, a repaint of damage): the next present
    // shows the whole canvas, painted by Qt, so that Qt's own copy of the window holds it too. A
    // picture put straight into the window alone can be covered by that copy's older one when Qt
    // next hands the window over.
    void SceneLaidOut();
    // Adds what was drawn on the canvas since the last call to what the next present shows.
    void Collect(TouchRecorder& drawing) { drawing.TakeTouched(collected_); }
    bool HasCollected() const { return !collected_.IsEmpty(); }
    // Makes the picture of what was collected and returns whether anything was; PaintPrepared
    // shows it. Call only while the canvas holds a whole frame.
    bool PrepareCollected();
    // Shows the prepared picture now, handed to the window system before this returns: put
    // straight into the window, or painted by Qt together with whatever else in the window waits
    // to be painted (a panel told of the frame in between), one hand-over rather than one each.
    void PaintPrepared();
    // Tells whether the canvas holds half a frame, for paints the window system asks for.
    void SetDrawingInProgress(std::function<bool()> inProgress) {
        drawingInProgress_ = std::move(inProgress);
    }

    // 1 to kMaxZoom, or kFit; lays the scene out again (Resized) at the new scene size.
    void SetZoom(int zoomChoice);
    int ZoomChoice() const { return zoomChoice_; }
    // The whole zoom in effect: the choice, or the fitting one (1 under a fractional fit).
    int Zoom() const { return zoom_; }
    // Lets the Fit choice show the scene at a fractional factor, in sharp blocks, where no whole
    // zoom above 1 fits; takes effect at the next layout (SetZoom, a resize).
    void AllowFractionalFit(bool allow) { fractionalAllowed_ = allow; }
    bool FractionalFit() const { return blocks_.Active(); }
    // The blocks of a fractional fit (inactive otherwise).
    const BlockZoom& Blocks() const { return blocks_; }
    // Widget pixels per scene pixel across, and the widget point at scene point (x, y).
    double Scale() const { return FractionalFit() ? blocks_.Scale() : zoom_; }
    QPoint ToWidget(int x, int y) const;
    // While a plain window grows for its panels, the scene keeps at most sceneHeight rows (scene
    // pixels) and the widget shows the background below them: a new height would lay the scene
    // out afresh and start a new crossing, or lose a paused moment. 0: the scene follows the
    // widget again. Ignored while the window is maximised or full screen; a new zoom (SetZoom)
    // lays the scene out anew and ends it.
    void KeepSceneHeight(int sceneHeight);
    int KeptSceneHeight() const { return keptHeight_; }
    // The size the scene was last laid out at (Resized), in scene pixels.
    QSize SceneSize() const { return sceneSize_; }
    // The whole picture is shown in the new theme at the next present (PresentWanted).
    void SetTheme(Theme theme);
    Theme ShownTheme() const { return theme_; }
    // The scene pixels that the widget area r shows (partly), cut to the canvas.
    QRect ToScene(const QRect& r) const;

  signals:
    // The scene's new size, in scene pixels.
    void Resized(int width, int height);
    // Something was collected that no drawing of the scene will present: present it soon.
    void PresentWanted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focus change repaints the whole widget by default; the scene's picture does not depend
    // on focus.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    enum class Layout {
        Always,
        UnlessKept,  // a new widget size: the scene keeps its layout if its height is kept
        IfNewSize,   // only if the scene's size changes
    };
    // Lays the scene out for a widget of widgetSize at the zoom in effect.
    void LayOutScene(const QSize& widgetSize, Layout when = Layout::Always);
    // The picture's size in widget pixels.
    QSize ShownSize() const;
    QRect CanvasRect() const { return QRect(0, 0, canvas_->Width(), canvas_->Height()); }
    // The widget area that shows sceneRect at the zoom in effect.
    QRect ToWidget(const TRect& sceneRect) const;
    void CollectAll() { collected_.Add({0, 0, canvas_->Width(), canvas_->Height()}); }
    // The dark theme shows the canvas's colours as they are: no picture of our own is needed.
    bool PaintsFromCanvas() const { return theme_ == Theme::Dark && !FractionalFit(); }
    // Paints the widget area r from the canvas, zoomed.
    void PaintFromCanvas(QPainter& painter, const QRect& r);
    // Makes canvasImage_ show the canvas's pixels as they are now placed.
    void WrapCanvas();
    // Brings the picture for the light theme or the blocks to the canvas's size at the zoom, all
    // background.
    void ResizeShown();
    // Puts the prepared areas straight into the window on an X server, where nothing of Qt's
    // covers them; false when that cannot be done and Qt must paint them.
    bool PutPrepared();

    const PixelCanvas* canvas_;
    QImage canvasImage_;      // the canvas's own pixels, not a copy
    // The light theme's or the blocks' picture of the canvas as last presented, zoomed.
    QImage shown_;
    TouchedRects collected_;  // drawn on the canvas since, in scene pixels
    TouchedRects prepared_;   // what the next PaintPrepared shows, in scene pixels
    // Put straight into the window on an X server (null elsewhere), and the widget area so put
    // since Qt last painted it: Qt's backing store holds an older picture there, which it must
    // not show when the window system asks for the window again.
    std::unique_ptr<X11PixelPutter> putter_;
    QRect putSincePainted_;
    bool laidOut_ = false;  // the next present paints the whole canvas through Qt
    QPointer<QWindow> watchedWindow_;
    std::function<bool()> drawingInProgress_;
    int zoomChoice_ = 1;
    int zoom_ = 1;
    bool fractionalAllowed_ = false;
    BlockZoom blocks_;  // active under a fractional fit
    int keptHeight_ = 0;
    QSize sceneSize_;
    Theme theme_ = Theme::Dark;
};

}  // namespace velox
