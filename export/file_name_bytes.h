#pragma once

#include <QByteArray>
#include <QString>

namespace velox {

// File names are bytes, not text: a name given on the command line need not be valid UTF-8 (the
// encoding Qt 6 assumes for every locale on Unix). A byte that is not part of a UTF-8 character
// is kept as the lone surrogate U+DC80 + byte, which no valid text contains, so that the name
// goes back to exactly the bytes it came from.
QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

}  // namespace velox
