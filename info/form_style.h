#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velox {

// The information windows' own font: a small sans-serif 11 pixels high (8 points at 96 dpi).
QFont WindowFont();
// The larger sans-serif of the ReadMe text and the program name, 13 pixels (10 points at 96 dpi).
QFont LargeFont();

// Places window, at its present size, in the middle of the screen that owner is on (or the
// primary screen without an owner), by CentredTopLeft.
void CentreOnScreen(QWidget& window, const QWidget* owner);
// Where a window of size stands in the middle of available; on a screen smaller than the window,
// at the screen's top left corner, so that its title bar stays on the screen.
QPoint CentredTopLeft(const QSize& size, const QRect& available);

}  // namespace velox
