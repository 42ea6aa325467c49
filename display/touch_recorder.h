#pragma once

#include "drawing_surface.h"
#include "pixel_canvas.h"
#include "touched_rects.h"

namespace velox {

// Draws on a canvas and keeps what each operation touched as a few rectangles (TouchedRects),
// where the canvas itself keeps only their bounding rectangle: a window presents those few
// small areas instead of most of the scene.
class TouchRecorder final : public DrawingSurface {
  public:
    explicit TouchRecorder(PixelCanvas& canvas) : canvas_(canvas) {}

    const PixelCanvas& Canvas() const { return canvas_; }

    // Adds what was drawn since the last call to into, also what was drawn on the canvas
    // directly or by a new size; starts afresh.
    void TakeTouched(TouchedRects& into);

    void SetPenColor(Color color) override { canvas_.SetPenColor(color); }
    void SetFillColor(Color color) override { canvas_.SetFillColor(color); }
    void FillRect(const TRect& r) override;
    void Ellipse(const TRect& r) override;
    void ReplaceEllipse(const TRect& from, Color erasePen, const TRect& to, Color drawPen) override;
    void MoveTo(int x, int y) override { canvas_.MoveTo(x, y); }
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, Color color) override;
    void SetClip(const TRect& r) override { canvas_.SetClip(r); }
    void ClearClip() override { canvas_.ClearClip(); }

  private:
    // Takes what the operation just done touched from the canvas.
    void Record() { touched_.Add(canvas_.TakeTouchedRect()); }

    PixelCanvas& canvas_;
    TouchedRects touched_;
};

}  // namespace velox
