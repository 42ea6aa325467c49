#pragma once

#include <QLabel>

namespace velox {

// The value of one reading. A screen reader hears the row's name (the accessible name), then
// the value with its unit (the accessible description and value, which are the text shown);
// the row's explanation is the description of the name before it. Changing the text raises no accessibility event by itself: the
// panel announces a change only when it is worth hearing (Announce).
class ReadingValueLabel final : public QLabel {
    Q_OBJECT

  public:
    ReadingValueLabel(const QString& rowName, QWidget* parent);

    // Tells assistive technology that the value is now text().
    void Announce();

    // Held still, the value can be selected with the mouse. While it changes with every frame
    // it is drawn as plain text: a selectable label lays out a whole text document for each new
    // value, and a value that changes at every refresh cannot be selected anyway.
    void SetHeld(bool held);

  signals:
    // An announcement was made (whether or not assistive technology listens).
    void Announced();
};

}  // namespace velox
