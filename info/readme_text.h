#pragma once

#include <QStringList>

namespace velox {

inline constexpr int kReadMeLineCount = 54;

// The ReadMe text, one entry per line. A paragraph is one long line that the window wraps;
// every heading is followed by a "===" line and an empty line.
QStringList ReadMeLines();

}  // namespace velox
