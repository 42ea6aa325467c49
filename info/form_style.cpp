/*
 * Supplies the information windows' two fonts and their starting position, which is computed
 * separately from moving the window so that the arithmetic needs no real screen.
 */
#include "form_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace velox {
namespace {

QFont SansSerif(int pixelHeight) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels rather than points, so the height does not follow the screen's dpi.
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace

QFont WindowFont() {
    return SansSerif(11);
}

QFont LargeFont() {
    return SansSerif(13);
}

void CentreOnScreen(QWidget& window, const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A window moved before its first showing keeps that place instead of being centred on its
    // owner.
    window.move(CentredTopLeft(window.size(), screen->availableGeometry()));
}

QPoint CentredTopLeft(const QSize& size, const QRect& available) {
    const QPoint centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available).topLeft();
    // A 591 by 382 window in a 640 by 350 area at (0, 0) is centred at (25, -16); the maximum
    // raises y to 0, so the surplus hangs off the bottom instead of the top.
    return QPoint(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

}  // namespace velox
