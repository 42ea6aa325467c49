#include "docked_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace velox {
namespace {

// The title bar's buttons come first in the panel's focus chain (they are made with the
// panel), and Tab goes on from them to its first control. What is missing is Tab from the last
// control to Float, and Shift+Tab back from Float and from the first control (which in a docked
// panel would leave for the window's other widgets).
class TitleButtonsAfterLast final : public QObject {
  public:
    TitleButtonsAfterLast(QWidget& first, QWidget& last, QWidget& firstButton,
                          QWidget& lastButton, QObject* parent)
        : QObject(parent), first_(first), last_(last), firstButton_(firstButton),
          lastButton_(lastButton) {
        for (QWidget* w : {&first, &last, &firstButton}) w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        if (watched == &last_ && key->key() == Qt::Key_Tab && !shift) {
            firstButton_.setFocus(Qt::TabFocusReason);
            return true;
        }
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
        if (!back) return false;
        if (watched == &firstButton_) {
            last_.setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (watched == &first_) {
            lastButton_.setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }

  private:
    QWidget& first_;
    QWidget& last_;
    QWidget& firstButton_;
    QWidget& lastButton_;
};

}  // namespace

void DockedPanel::PrepareKeyboard() {
    QWidget* body = widget();
    if (body == nullptr || prepared_) return;
    prepared_ = true;
    // The title bar's buttons take no focus of their own: without this, only a mouse could float
    // or close a panel.
    QWidget* firstButton = nullptr;
    QWidget* lastButton = nullptr;
    for (const char* name : {"qt_dockwidget_floatbutton", "qt_dockwidget_closebutton"}) {
        auto* button = findChild<QAbstractButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (button == nullptr) continue;
        button->setFocusPolicy(Qt::TabFocus);
        if (firstButton == nullptr) firstButton = button;
        lastButton = button;
    }
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!body->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (first == nullptr) first = w;
        last = w;
    }
    if (last != nullptr && firstButton != nullptr)
        new TitleButtonsAfterLast(*first, *last, *firstButton, *lastButton, this);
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
