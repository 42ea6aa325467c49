#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "geometry.h"
#include "pixel_canvas.h"

namespace velox {

// Shows the scene's pixel buffer. It never draws the scene itself: painting copies pixels to
// the screen for the area asked for, nothing more, so presenting our own image can never lead
// to a layout pass. It paints from its own copy of the canvas, brought up to date only when
// the collected drawing is presented, between steps: a paint the window system asks for at any
// other moment (from an event pump inside a step, say) shows the last whole frame presented,
// never half of the next. It holds the keyboard focus so that the menu bar, leaving keyboard
// mode, has a widget to hand it back to (else the menu bar keeps it and swallows Esc); keys it
// does not use go on to the main window.
class SceneView final : public QWidget {
    Q_OBJECT

  public:
    SceneView(const PixelCanvas& canvas, QWidget* parent);

    // Call after the canvas changed size; the picture is black until the next present.
    void CanvasResized();
    // Adds r, drawn on the canvas, to what the next present shows.
    void Collect(const TRect& r);
    bool HasCollected() const { return !collected_.isEmpty(); }
    // Shows what was collected, now: copies it from the canvas and repaints it. Call only while
    // the canvas holds a whole frame.
    void PresentCollected();

  signals:
    void Resized(int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focus change repaints the whole widget by default; the scene's picture does not depend
    // on focus.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    const PixelCanvas& canvas_;
    QImage shown_;     // the canvas as last presented
    QRect collected_;  // drawn on the canvas since
};

}  // namespace velox
