#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

namespace velox {

// Keeps the scene's keys (Esc, space, the speed keys) with the scene however the menus were used
// from the keyboard. Qt's menu bar, when a menu's access key is pressed while the bar itself
// holds the focus (Alt+V, Esc, Alt+V), notes itself as the widget to hand the focus back to; once
// a command is chosen it keeps the focus, out of use, and swallows Esc and space. A menu bar that
// holds the focus with no menu title highlighted is out of use: the focus goes back to the
// scene, and so does the key.
class MenuBarFocus final : public QObject {
    Q_OBJECT

  public:
    MenuBarFocus(QMenuBar& bar, QWidget& scene);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenuBar& bar_;
    QWidget& scene_;
};

}  // namespace velox
