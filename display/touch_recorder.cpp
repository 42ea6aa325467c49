/*
 * Passes each drawing call on to the canvas and collects the touched rectangle straight after it,
 * so that operations far apart reach the list as separate areas.
 */
#include "touch_recorder.h"

namespace velox {

void TouchRecorder::TakeTouched(TouchedRects& into) {
    // Must come before the loop, or direct drawing would be missing from this batch.
    Record();
    for (const TRect& r : touched_) into.Add(r);
    touched_.Clear();
}

void TouchRecorder::FillRect(const TRect& r) {
    canvas_.FillRect(r);
    Record();
}

void TouchRecorder::Ellipse(const TRect& r) {
    canvas_.Ellipse(r);
    Record();
}

void TouchRecorder::ReplaceEllipse(const TRect& from, Color erasePen, const TRect& to,
                                   Color drawPen) {
    canvas_.ReplaceEllipse(from, erasePen, to, drawPen);
    Record();
}

void TouchRecorder::LineTo(int x, int y) {
    canvas_.LineTo(x, y);
    Record();
}

void TouchRecorder::SetPixel(int x, int y, Color color) {
    canvas_.SetPixel(x, y, color);
    Record();
}

}  // namespace velox
