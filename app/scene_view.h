#pragma once

#include <QImage>
#include <QWidget>

#include "geometry.h"
#include "pixel_canvas.h"

namespace velox {

// Shows the scene's pixel buffer. It never draws the scene itself: painting copies the buffer
// to the screen for the area asked for, nothing more, so presenting our own image can never
// lead to a layout pass. It holds the keyboard focus so that the menu bar, leaving keyboard
// mode, has a widget to hand it back to (else the menu bar keeps it and swallows Esc); keys it
// does not use go on to the main window.
class SceneView final : public QWidget {
    Q_OBJECT

  public:
    SceneView(const PixelCanvas& canvas, QWidget* parent);

    // Call after the canvas changed size: the image shares the canvas's buffer.
    void WrapCanvas();
    // Schedules the pixels of r to be shown.
    void Present(const TRect& r);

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
    QImage image_;
};

}  // namespace velox
