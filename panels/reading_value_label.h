#pragma once

#include <QLabel>

namespace velox {

// The value of one reading. A screen reader hears the row's name (the accessible name), then
// the value with its unit (the accessible value, which is the text shown); its explanation is
// the accessible description. Changing the text raises no accessibility event by itself: the
// panel announces a change only when it is worth hearing (Announce).
class ReadingValueLabel final : public QLabel {
    Q_OBJECT

  public:
    ReadingValueLabel(const QString& rowName, QWidget* parent);

    // Tells assistive technology that the value is now text().
    void Announce();

  signals:
    // An announcement was made (whether or not assistive technology listens).
    void Announced();
};

}  // namespace velox
