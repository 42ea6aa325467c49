#pragma once

#include <QWidget>

class QVBoxLayout;

namespace velox {

// The spacetime diagram large, in a window of its own over the screen (a projector's): it holds
// the panel's body while it is open. F11 turns full screen on and off; Esc or closing the window
// asks for the body back.
class LargeDiagramWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit LargeDiagramWindow(QWidget* owner);
    // Shows body in the window, over the available part of owner's screen.
    void Hold(QWidget* body, const QWidget& owner);

  signals:
    void CloseRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QVBoxLayout* layout_ = nullptr;
};

}  // namespace velox
