#pragma once

#include <QIcon>
#include <QPixmap>

namespace velox {

// The program's icon: a dish antenna on a blue ground, 32 x 32 pixels in 16 colours.
QPixmap AppIconPixmap();
QIcon AppIcon();

}  // namespace velox
