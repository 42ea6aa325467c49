/*
 * Gives single labels an accessibility role of their own. SetAccessibleRole stores the role as a
 * dynamic property on the label, and the factory reads it when Qt asks for the label's accessible
 * interface. Labels without the property keep Qt's standard interface.
 */
#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace velox {
namespace {

constexpr char kRoleProperty[] = "veloxAccessibleRole";

class RoleLabelInterface final : public QAccessibleWidget {
  public:
    RoleLabelInterface(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    // The base class does not look at a label's text, so an empty accessible name falls back to it
    // here.
    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(object());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) return label->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RoleLabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // A null result lets Qt try its other factories.
    if (!role.isValid()) return nullptr;
    return new RoleLabelInterface(static_cast<QLabel*>(object),
                                  static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QLabel& label, QAccessible::Role role) {
    // The static registers the factory once, however many labels get a role.
    static const bool installed = [] {
        QAccessible::installFactory(RoleLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below, which may itself run the factory that reads this property.
    label.setProperty(kRoleProperty, static_cast<int>(role));
    // An interface made before (for an event about the label's text) would keep the old role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
        made != nullptr && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void AnnounceAlert(QLabel& alert) {
    QAccessibleEvent changed(&alert, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent shown(&alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace velox
