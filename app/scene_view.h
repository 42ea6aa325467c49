#pragma once

#include <QImage>
#include <QWidget>

#include "geometry.h"
#include "pixel_canvas.h"
#include "shown_picture.h"

namespace velox {

// Shows the scene's pixel buffer. It never draws the scene itself: painting copies pixels to
// the screen for the area asked for, nothing more, so presenting our own image can never lead
// to a layout pass. It paints from its own picture of the canvas, brought up to date only when
// the collected drawing is presented, between steps: a paint the window system asks for at any
// other moment (from an event pump inside a step, say) shows the last whole frame presented,
// never half of the next. It holds the keyboard focus so that the menu bar, leaving keyboard
// mode, has a widget to hand it back to (else the menu bar keeps it and swallows Esc); keys it
// does not use go on to the main window.
//
// At a zoom above 1 each scene pixel is shown as a zoom x zoom block, and the scene is laid out
// at the widget's size divided by the zoom; in the light theme its colours are shown as that
// theme's (shown_picture.h).
class SceneView final : public QWidget {
    Q_OBJECT

  public:
    // The zoom choice that follows the widget's size (FitZoom).
    static constexpr int kFit = 0;

    SceneView(const PixelCanvas& canvas, QWidget* parent);

    // Call after the canvas changed size; the picture is the background until the next present.
    void CanvasResized();
    // Adds r, drawn on the canvas, to what the next present shows.
    void Collect(const TRect& r);
    bool HasCollected() const { return !collected_.isEmpty(); }
    // Shows what was collected, now: renders it from the canvas and repaints it. Call only while
    // the canvas holds a whole frame.
    void PresentCollected();

    // 1 to kMaxZoom, or kFit; lays the scene out again (Resized) at the new scene size.
    void SetZoom(int zoomChoice);
    int ZoomChoice() const { return zoomChoice_; }
    // The zoom in effect: the choice, or the fitting one.
    int Zoom() const { return zoom_; }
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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focus change repaints the whole widget by default; the scene's picture does not depend
    // on focus.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    // Lays the scene out for a widget of widgetSize at the zoom in effect.
    void LayOutScene(const QSize& widgetSize);
    QRect CanvasRect() const { return QRect(0, 0, canvas_.Width(), canvas_.Height()); }

    const PixelCanvas& canvas_;
    QImage shown_;     // the canvas as last presented, at the zoom and in the theme
    QRect collected_;  // drawn on the canvas since, in scene pixels
    int zoomChoice_ = 1;
    int zoom_ = 1;
    Theme theme_ = Theme::Dark;
};

}  // namespace velox
