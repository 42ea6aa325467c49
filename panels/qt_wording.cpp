/*
 * Gives toolkit-free code Qt's translations and numbers as UTF-8 strings: 1234.5 with two decimals
 * becomes "1234.50", or "1234,50" in German.
 */
#include "qt_wording.h"

#include <QCoreApplication>
#include <QLocale>

namespace velox {

std::string QtWording::Translate(const char* context, const char* source) const {
    return QCoreApplication::translate(context, source).toStdString();
}

std::string QtWording::Number(double value, int decimals) const {
    QLocale here;
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    return here.toString(value, 'f', decimals).toStdString();
}

}  // namespace velox
