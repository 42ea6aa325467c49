#pragma once

#include <QDialog>
#include <QString>

class QKeyEvent;
class QPlainTextEdit;
class QStatusBar;

namespace velox {

// The ReadMe window: the program's explanatory text in an editable, word-wrapping box above an
// empty status bar. Built anew for every opening; edits die with the window.
class TReadMeForm : public QDialog {
    Q_OBJECT

  public:
    explicit TReadMeForm(QWidget* owner);

    // The text as the box now holds it, every line (paragraph) followed by a line break.
    QString Text() const;

  protected:
    // Esc would close a dialog; this window has no key handling of its own, so it must not.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPlainTextEdit* Memo;
    QStatusBar* StatusBar;
};

}  // namespace velox
