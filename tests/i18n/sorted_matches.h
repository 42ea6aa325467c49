#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace velox {

// Every match of pattern in text, sorted: what two texts must share regardless of word order.
inline QStringList SortedMatches(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    for (const auto& match : pattern.globalMatch(text)) found.append(match.captured());
    found.sort();
    return found;
}

}  // namespace velox
