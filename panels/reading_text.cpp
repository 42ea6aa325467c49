/*
 * Writes a positive number as a rounded mantissa times a power of ten.
 */
#include "reading_text.h"

#include <cmath>

namespace velox {

namespace {

QString Superscript(int exponent) {
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    if (exponent < 0) text += QChar(u'⁻');
    for (const QChar c : QString::number(std::abs(exponent)))
        text += QChar(kDigits[c.digitValue()]);
    return text;
}

}  // namespace

QString ScientificText(const QLocale& locale, double value, int digits) {
    // The negated comparison also catches NaN, which is not greater than anything.
    if (!(value > 0) || !std::isfinite(value)) return locale.toString(value, 'g', digits);
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double unit = std::pow(10.0, digits - 1);
    // For 179875474.8 and 4 digits, exponent is 8 and unit 1000: 1.79875 becomes 1798.75, rounds
    // to 1799 and gives 1.799.
    double mantissa = std::round(value / std::pow(10.0, exponent) * unit) / unit;
    // 9.9996 to four digits is 10.00: one more power of ten.
    if (mantissa >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    return locale.toString(mantissa, 'f', digits - 1) + QStringLiteral(" × 10") +
           Superscript(exponent);
}

}  // namespace velox
