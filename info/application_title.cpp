/*
 * Derives a title from the path's text alone.
 */
#include "application_title.h"

#include <QFileInfo>

namespace velox {

QString ApplicationTitle(const QString& programFilePath) {
    const QString fileName = QFileInfo(programFilePath).fileName();
    // With no dot, indexOf gives -1 and left(-1) keeps the whole name.
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty()) return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

}  // namespace velox
