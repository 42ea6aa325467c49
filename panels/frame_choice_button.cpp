/*
 * Shows a frame choice as a text-only button tied to an action, and presents it to assistive
 * technology as a radio button. The constructor registers a factory, through which Qt obtains the
 * accessible object; that object answers from the button's present state, and the toggled handler
 * announces changes.
 */
#include "frame_choice_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QPainter>

namespace velox {
namespace {

class FrameChoiceAccessible final : public QAccessibleWidget {
  public:
    explicit FrameChoiceAccessible(FrameChoiceButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<const QToolButton*>(widget());
        // A name set on the button wins; otherwise the action's iconText serves, which Qt derives
        // from the menu text without its ampersand unless one was set.
        if (t == QAccessible::Name && button->accessibleName().isEmpty())
            return button->defaultAction() != nullptr ? button->defaultAction()->iconText()
                                                      : button->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const QToolButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<QToolButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* FrameChoiceFactory(const QString& className, QObject* object) {
    // The class name is the meta-object's, namespace included, so it must change with the class.
    // Null leaves the object to other factories.
    if (className != QLatin1String("velox::FrameChoiceButton") || !object->isWidgetType())
        return nullptr;
    return new FrameChoiceAccessible(static_cast<FrameChoiceButton*>(object));
}

}  // namespace

FrameChoiceButton::FrameChoiceButton(QAction* choice, QWidget* parent) : QToolButton(parent) {
    // The static's initialiser runs once, so further buttons do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(FrameChoiceFactory);
        return true;
    }();
    (void)installed;
    setDefaultAction(choice);  // checked with the action, from menu or panel alike
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::toggled, this, [this](bool checked) {
        // The flags in this event say which states changed, not their new values, so checked is
        // set on unchecking too.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
        (void)checked;
    });
}

void FrameChoiceButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (hasFocus()) DrawFocusOutline(*this, rect());
}

void DrawFocusOutline(QWidget& widget, const QRect& rect) {
    QPainter painter(&widget);
    QPen pen(widget.palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path: inset by 1, it covers 0 to 2 and stays within
    // rect.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}

}  // namespace velox
