#include "docked_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>

namespace velox {

void DockedPanel::PrepareKeyboard() {
    QWidget* body = widget();
    if (body == nullptr || prepared_) return;
    prepared_ = true;
    // The title bar's buttons take no focus of their own: without this, only a mouse could float
    // or close a panel.
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (body->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
    for (const char* name : {"qt_dockwidget_floatbutton", "qt_dockwidget_closebutton"}) {
        auto* button = findChild<QAbstractButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (button == nullptr) continue;
        button->setFocusPolicy(Qt::TabFocus);
        if (last != nullptr) setTabOrder(last, button);
        last = button;
    }
    // A scroll area scrolls to a control reached by Tab, but not to one an access key (Alt+A)
    // focuses.
    if (auto* scroll = qobject_cast<QScrollArea*>(body)) {
        connect(qApp, &QApplication::focusChanged, this, [scroll](QWidget*, QWidget* now) {
            if (now != nullptr && scroll->widget() != nullptr && scroll->widget()->isAncestorOf(now))
                scroll->ensureWidgetVisible(now);
        });
    }
}

}  // namespace velox
