#include "reading_value_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace velox {

namespace {

class ReadingValueAccessible final : public QAccessibleWidget {
  public:
    explicit ReadingValueAccessible(ReadingValueLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ReadingValueFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("velox::ReadingValueLabel") || !object->isWidgetType())
        return nullptr;
    return new ReadingValueAccessible(static_cast<ReadingValueLabel*>(object));
}

}  // namespace

ReadingValueLabel::ReadingValueLabel(const QString& rowName, QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(ReadingValueFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(rowName);
    SetHeld(true);
}

void ReadingValueLabel::SetHeld(bool held) {
    const Qt::TextInteractionFlags flags = held ? Qt::TextSelectableByMouse : Qt::NoTextInteraction;
    if (textInteractionFlags() != flags) setTextInteractionFlags(flags);
}

void ReadingValueLabel::Announce() {
    QAccessibleValueChangeEvent event(this, text());
    QAccessible::updateAccessibility(&event);
    emit Announced();
}

}  // namespace velox
