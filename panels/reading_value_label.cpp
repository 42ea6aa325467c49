#include "reading_value_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace velox {

namespace {

// The value with its unit, as shown, is both the accessible value and the description: AT-SPI
// carries a value only as a number (the unit would be lost), and a screen reader speaks the
// description after the name.
class ReadingValueAccessible final : public QAccessibleWidget {
  public:
    explicit ReadingValueAccessible(ReadingValueLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<const QLabel*>(widget())->text();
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
    // The bridge forwards a description change to a screen reader; a value change it forwards
    // only for objects with a numeric value.
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleValueChangeEvent valued(this, text());
    QAccessible::updateAccessibility(&valued);
    emit Announced();
}

}  // namespace velox
