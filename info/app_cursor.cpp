/*
 * Treats Qt's override-cursor stack as one optional value, so that a cursor read earlier can be
 * put back later.
 */
#include "app_cursor.h"

#include <QGuiApplication>

namespace velox {

std::optional<QCursor> ApplicationCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (cursor == nullptr) return std::nullopt;
    return *cursor;
}

void SetApplicationCursor(const std::optional<QCursor>& cursor) {
    if (!cursor) {
        // Each restore pops one entry, so clearing takes a loop.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor() == nullptr) {
        QGuiApplication::setOverrideCursor(*cursor);
    } else {
        QGuiApplication::changeOverrideCursor(*cursor);
    }
}

}  // namespace velox
