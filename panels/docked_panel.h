#pragma once

#include <QDockWidget>

namespace velox {

// A panel of the main window that says when it is about to open, before any layout makes room
// for it: the window can then grow first (panel_docking.h), so that the scene never gives up
// its size, not even for a moment (a new size starts the crossing afresh).
class DockedPanel : public QDockWidget {
    Q_OBJECT

  public:
    using QDockWidget::QDockWidget;

    void setVisible(bool visible) override {
        if (visible && isHidden()) emit Opening();
        QDockWidget::setVisible(visible);
    }

  signals:
    void Opening();
};

}  // namespace velox
