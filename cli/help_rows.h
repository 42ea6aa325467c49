#pragma once

#include <QList>
#include <QString>

namespace velox {

// The width of a terminal that --help must fit.
inline constexpr int kHelpWidth = 80;

// One line of --help's option or key lists: "--speed <V>" and what it does.
struct HelpRow {
    QString names;
    QString text;
};

// The rows as two columns within kHelpWidth: names indented by two, texts from a fixed column,
// wrapped between words; a name too wide for its column puts its text on the lines below.
QString HelpRows(const QList<HelpRow>& rows);

// text with every line longer than kHelpWidth broken between words, the lines it continues on
// indented as it is: a translation need not know the width.
QString WrappedLines(const QString& text);

// The program's keys (KeyRows) as help rows, their effects in the user's language.
QList<HelpRow> KeyHelpRows();

}  // namespace velox
