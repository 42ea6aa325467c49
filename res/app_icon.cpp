/*
 * Builds the icon from XPM data compiled in.
 */
#include "app_icon.h"

namespace {

#include "app_icon.xpm"

}  // namespace

namespace velox {

// QPixmap needs a QGuiApplication to exist first.
QPixmap AppIconPixmap() {
    return QPixmap(app_icon_xpm);
}

QIcon AppIcon() {
    return QIcon(AppIconPixmap());
}

}  // namespace velox
