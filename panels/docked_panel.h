#pragma once

#include <QDockWidget>

namespace velox {

// A panel of the main window that says when it is about to open, before any layout makes room
// for it: the window can then grow first (panel_docking.h), so that the scene never gives up
// its size, not even for a moment (a new size starts the crossing afresh). Its title bar's Float
// and Close buttons are reached by Tab after the panel's own controls, and a control that takes
// the focus (by Tab or its access key) is scrolled into view.
class DockedPanel : public QDockWidget {
    Q_OBJECT

  public:
    using QDockWidget::QDockWidget;

    void setVisible(bool visible) override {
        if (visible && isHidden()) {
            PrepareKeyboard();
            emit Opening();
        }
        QDockWidget::setVisible(visible);
    }

  signals:
    void Opening();

  private:
    void PrepareKeyboard();
    bool prepared_ = false;
};

}  // namespace velox
