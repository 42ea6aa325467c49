#pragma once

#include <QFont>

class QWidget;

namespace velox {

// The information windows' own font: a small sans-serif 11 pixels high (8 points at 96 dpi).
QFont WindowFont();
// The larger sans-serif of the ReadMe text and the program name, 13 pixels (10 points at 96 dpi).
QFont LargeFont();

// Places window, at its present size, in the middle of the screen that owner is on (or the
// primary screen without an owner).
void CentreOnScreen(QWidget& window, const QWidget* owner);

}  // namespace velox
