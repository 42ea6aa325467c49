#pragma once

#include <QString>

namespace velox {

// The application title a program gets when it never sets one, from the path of its file: the
// file name without its folder and without everything from its first dot on, the first
// character unchanged and every following one in lower case: "/opt/VELOX.EXE" gives "Velox",
// "velox.bin.old" gives "velox".
QString ApplicationTitle(const QString& programFilePath);

}  // namespace velox
