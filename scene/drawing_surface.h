#pragma once

#include "color.h"
#include "geometry.h"

namespace velox {

// Where the scene draws. Pen and fill colour persist from one operation to the next; every
// operation is clipped to the surface (and to the clip rectangle, while one is set).
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // Colour of lines, ellipse outlines.
    virtual void SetPenColor(Color color) = 0;
    // Colour of filled rectangles and of the inside of ellipses.
    virtual void SetFillColor(Color color) = 0;
    // Fills columns r.Left to r.Right - 1 and rows r.Top to r.Bottom - 1 with the fill colour.
    virtual void FillRect(const TRect& r) = 0;
    // The ellipse inscribed in r (right and bottom edges excluded): a one-pixel outline in the
    // pen colour around an inside in the fill colour; the same r always touches the same pixels.
    virtual void Ellipse(const TRect& r) = 0;
    // An ellipse moved: the one in from painted over in erasePen, then the one in to drawn in
    // drawPen, which stays the pen. A surface that can may skip the first ellipse's pixels the
    // second one covers.
    virtual void ReplaceEllipse(const TRect& from, Color erasePen, const TRect& to, Color drawPen) {
        SetPenColor(erasePen);
        Ellipse(from);
        SetPenColor(drawPen);
        Ellipse(to);
    }
    // Moves the current position to (x, y) without drawing.
    virtual void MoveTo(int x, int y) = 0;
    // A one-pixel line in the pen colour from the current position to (x, y), which becomes the
    // current position; the start pixel is drawn and the end pixel is not.
    virtual void LineTo(int x, int y) = 0;
    // Sets one pixel to color, whatever the pen and fill colours.
    virtual void SetPixel(int x, int y, Color color) = 0;
    // Confines all drawing to r until ClearClip (a repaint of a damaged area).
    virtual void SetClip(const TRect& r) = 0;
    // Lets drawing reach the whole surface again.
    virtual void ClearClip() = 0;
};

}  // namespace velox
