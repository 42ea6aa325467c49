#pragma once

#include <QSize>

class QWidget;

namespace velox {

// Resizes the top-level window to wanted, or as near as the available area of its screen
// allows, then moves it (its frame included) back onto that screen where it stuck out; a
// window system that places windows itself (Wayland) may ignore the move. Returns how much the
// size was asked to change (a window system applies it a moment later).
QSize FitWindowToScreen(QWidget& window, QSize wanted);

// Moves the top-level window back onto the available area of screenOf's screen where its
// frame sticks out.
void KeepOnScreen(QWidget& window, const QWidget& screenOf);

}  // namespace velox
