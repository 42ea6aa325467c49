#pragma once

#include <QLabel>
#include <QString>

namespace velox {

// A one-line label that, when narrower than its text, shows the text cut short with "…" rather
// than cut off mid-letter, and offers the whole text as its tooltip and its accessible
// description. text() stays the whole text.
class ElidedLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit ElidedLabel(QWidget* parent);

    // Shows text (plain), whole or elided to the present width.
    void SetText(const QString& text);
    // What the label shows at its present width.
    QString ShownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velox
