#pragma once

#include <QImage>
#include <QWidget>

#include "geometry.h"
#include "pixel_canvas.h"
#include "shown_picture.h"

namespace velox {

// Shows the scene's pixel buffer. It never draws the scene itself: painting copies the buffer
// to the screen for the area asked for, nothing more, so presenting our own image can never
// lead to a layout pass. It holds the keyboard focus so that the menu bar, leaving keyboard
// mode, has a widget to hand it back to (else the menu bar keeps it and swallows Esc); keys it
// does not use go on to the main window.
//
// At a zoom above 1 each scene pixel is shown as a zoom x zoom block, and the scene is laid out
// at the widget's size divided by the zoom; in the light theme its colours are shown as that
// theme's (shown_picture.h). Zoom 1 in the dark theme shows the buffer itself.
class SceneView final : public QWidget {
    Q_OBJECT

  public:
    // The zoom choice that follows the widget's size (FitZoom).
    static constexpr int kFit = 0;

    SceneView(const PixelCanvas& canvas, QWidget* parent);

    // Call after the canvas changed size: the image shares the canvas's buffer.
    void WrapCanvas();
    // Schedules the pixels of r (scene pixels) to be shown.
    void Present(const TRect& r);

    // 1 to kMaxZoom, or kFit; lays the scene out again (Resized) at the new scene size.
    void SetZoom(int zoomChoice);
    int ZoomChoice() const { return zoomChoice_; }
    // The zoom in effect: the choice, or the fitting one.
    int Zoom() const { return zoom_; }
    void SetTheme(Theme theme);
    Theme ShownTheme() const { return theme_; }
    // The scene pixels that the widget area r shows (partly), cut to the canvas.
    QRect ToScene(const QRect& r) const;

  signals:
    // The scene's new size, in scene pixels.
    void Resized(int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focus change repaints the whole widget by default; the scene's picture does not depend
    // on focus.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    // Lays the scene out for the widget's size at the zoom in effect.
    void LayOutScene();

    const PixelCanvas& canvas_;
    QImage image_;
    // The zoomed or themed picture, allocated when the canvas or the way of showing changes and
    // filled only where a paint asks; null at zoom 1 in the dark theme.
    QImage shown_;
    int zoomChoice_ = 1;
    int zoom_ = 1;
    Theme theme_ = Theme::Dark;
};

}  // namespace velox
