/*
 * Moves the keyboard focus around the scene and the open panels, or straight to the speed field.
 * Cycle builds the list of stops afresh at each key press, looks for the panel containing the
 * focused widget and passes its neighbour to FocusStop. No position is remembered, so panels may
 * open, close or float between presses.
 */
#include "keyboard_focus.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>

#include "readings_panel.h"

namespace velox {
namespace {

// The first control of panel that takes the focus from the keyboard, in its Tab order.
QWidget* FirstControl(QDockWidget& panel) {
    // The focus chain is a ring that also runs through widgets outside the panel, hence the
    // ancestor test; coming back to the panel ends the search.
    for (QWidget* w = panel.nextInFocusChain(); w != &panel; w = w->nextInFocusChain()) {
        if (panel.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(&panel))
            return w;
    }
    return &panel;
}

// A floating panel has its own window, which must be active before a widget in it receives keys.
void Activate(QWidget& widget, QWidget* focus) {
    QWidget* window = widget.window();
    window->raise();
    window->activateWindow();
    focus->setFocus(Qt::TabFocusReason);
}

}  // namespace

// The panels must already be children of window: one added later is not given the actions.
KeyboardFocus::KeyboardFocus(QMainWindow& window, QWidget& scene, ReadingsPanel& readings)
    : QObject(&window), window_(window), scene_(scene), readings_(readings) {
    setObjectName("KeyboardFocus");
    auto add = [&](const char* name, const QString& text, const QKeySequence& key) {
        auto* action = new QAction(text, &window);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        window.addAction(action);
        return action;
    };
    next_ = add("NextPanel", tr("&Next panel"), QKeySequence(Qt::Key_F6));
    previous_ = add("PreviousPanel", tr("Pre&vious panel"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    speedField_ = add("GoToSpeed", tr("&Type a speed"), QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(next_, &QAction::triggered, this, [this] { Cycle(1); });
    connect(previous_, &QAction::triggered, this, [this] { Cycle(-1); });
    connect(speedField_, &QAction::triggered, this, &KeyboardFocus::GoToSpeedField);
    // A floating panel is a window of its own: the panels carry the keys as well.
    for (QDockWidget* panel : window.findChildren<QDockWidget*>())
        panel->addActions({next_, previous_, speedField_});
}

// The scene is always first, so the list is never empty and Cycle can divide by its size.
QList<QWidget*> KeyboardFocus::Stops() const {
    QList<QWidget*> stops{&scene_};
    for (QDockWidget* panel : window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        if (panel->isVisible()) stops.append(panel);
    return stops;
}

void KeyboardFocus::Cycle(int direction) {
    const QList<QWidget*> stops = Stops();
    const QWidget* focus = QApplication::focusWidget();
    qsizetype at = 0;  // a focus outside every panel counts as the scene's
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (focus != nullptr && stops[i]->isAncestorOf(focus)) at = i;
    // Adding the size keeps the index from going negative: with 3 stops, back from 0 gives (0 - 1
    // + 3) % 3 = 2.
    FocusStop(stops[(at + direction + stops.size()) % stops.size()]);
}

void KeyboardFocus::FocusStop(QWidget* stop) {
    if (stop == &scene_) {
        Activate(window_, &scene_);
        return;
    }
    // The cast holds because Stops lists only dock widgets after the scene.
    auto* panel = static_cast<QDockWidget*>(stop);
    Activate(*panel, FirstControl(*panel));
}

void KeyboardFocus::GoToSpeedField() {
    // Shown first, as a hidden field cannot take the focus.
    readings_.show();
    auto* field = readings_.findChild<QLineEdit*>("SpeedRatioField");
    if (field == nullptr) return;
    Activate(readings_, field);
    field->selectAll();
}

}  // namespace velox
