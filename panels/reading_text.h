#pragma once

#include <QLocale>
#include <QString>

namespace velox {

// value in a textbook's scientific notation with the locale's decimal separator and digits
// significant digits: 179875474.8 with 4 gives "1.799 × 10⁸" ("1,799 × 10⁸" in German).
// Zero, negative, infinite and NaN values are written as the locale writes them.
QString ScientificText(const QLocale& locale, double value, int digits);

}  // namespace velox
