#pragma once

#include <QString>
#include <string>

#include "wording.h"

namespace velox {

// The desktop's answer to toolkit-free texts: Qt's installed translators and the default
// QLocale's numbers (no grouping), as the window's own tr() texts use.
class QtWording final : public Wording {
  public:
    std::string Translate(const char* context, const char* source) const override;
    std::string Number(double value, int decimals) const override;
};

// A toolkit-free text for a Qt widget.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace velox
