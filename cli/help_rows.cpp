/*
 * Lays out help text for a fixed terminal width. One greedy word wrapper serves both HelpRows,
 * which sets names beside their texts, and WrappedLines, which breaks only the over-long lines of
 * finished text. KeyHelpRows turns the key list into the rows that HelpRows takes.
 */
#include "help_rows.h"

#include <QRegularExpression>
#include <QStringList>

#include "key_list.h"

namespace velox {
namespace {

constexpr int kIndent = 2;
constexpr int kTextColumn = 28;

// Words of text on lines of at most width characters (a longer word stands on its own line).
QStringList Wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 counts the space that will join the word to the line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

}  // namespace

QString HelpRows(const QList<HelpRow>& rows) {
    const QString indent(kIndent, QLatin1Char(' '));
    const QString textIndent(kTextColumn, QLatin1Char(' '));
    QString out;
    for (const HelpRow& row : rows) {
        const QString names = indent + row.names;
        const QStringList lines = Wrapped(row.text, kHelpWidth - kTextColumn);
        // Two spaces at least part names from text: 26 characters with the indent still fit beside
        // it, 27 take a line of their own.
        const bool beside = names.size() < kTextColumn - 1;
        // Without the second condition a row with no text would lose its names too, as the loop
        // below would write nothing.
        if (!beside || lines.isEmpty()) out += names + QLatin1Char('\n');
        const QString lead =
            beside ? names.leftJustified(kTextColumn, QLatin1Char(' ')) : textIndent;
        for (qsizetype i = 0; i < lines.size(); ++i)
            out += (i == 0 ? lead : textIndent) + lines[i] + QLatin1Char('\n');
    }
    return out;
}

QString WrappedLines(const QString& text) {
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Short lines keep their inner spacing; a line that is wrapped has each run of spaces
        // between words reduced to one.
        if (line.size() <= kHelpWidth) {
            out << line;
            continue;
        }
        const qsizetype indent =
            line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        const QString lead(indent, QLatin1Char(' '));
        for (const QString& part : Wrapped(line.mid(indent), kHelpWidth - static_cast<int>(indent)))
            out << lead + part;
    }
    return out.join(QLatin1Char('\n'));
}

QList<HelpRow> KeyHelpRows() {
    QList<HelpRow> rows;
    for (const KeyRow& row : KeyRows()) rows.append({QString::fromUtf8(row.keys), KeyEffect(row)});
    return rows;
}

}  // namespace velox
