#include "keys_form.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "key_list.h"

namespace velox {
namespace {

// The text of a menu entry without its access-letter marks ("&&" stays one "&").
QString PlainText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return plain;
}

// Keys in the notation of the user's desktop and language where Qt knows them.
QString NativeKeys(const char* keys) {
    QStringList shown;
    for (const QString& key : QString::fromUtf8(keys).split(QStringLiteral(", "))) {
        const QKeySequence sequence(key, QKeySequence::PortableText);
        shown << (sequence.isEmpty() ? key : sequence.toString(QKeySequence::NativeText));
    }
    return shown.join(QStringLiteral(", "));
}

void AddCommands(const QMenu& menu, const QString& prefix, QList<MenuCommand>& out) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString path = prefix + QStringLiteral(" > ") + PlainText(action->text());
        if (action->menu() != nullptr) {
            AddCommands(*action->menu(), path, out);
            continue;
        }
        if (!action->isEnabled() && action->objectName().isEmpty()) continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        out.append({path, keys.join(QStringLiteral(", "))});
    }
}

// Rows as tall as their texts wrapped to their columns' widths (the tree view itself measures a
// row's text in one line). A column sized to its contents is measured unwrapped, as it is
// sized.
class WrappingDelegate final : public QStyledItemDelegate {
  public:
    explicit WrappingDelegate(QTreeView& view) : QStyledItemDelegate(&view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (view_.header()->sectionResizeMode(index.column()) == QHeaderView::ResizeToContents)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem wrapped(option);
        // The style wraps only in a valid rectangle: the column's width, any height.
        wrapped.rect = QRect(0, 0, view_.columnWidth(index.column()), QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

  private:
    QTreeView& view_;
};

QTreeWidget* NewTable(QWidget* parent, const char* name, const QString& accessibleName,
                      const QStringList& headers) {
    auto* table = new QTreeWidget(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setRootIsDecorated(false);
    table->setAlternatingRowColors(true);
    table->setHeaderLabels(headers);
    table->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A text longer than its column wraps, and its row grows: no key or description is cut
    // short, in any language, at any width of the window.
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->setItemDelegate(new WrappingDelegate(*table));
    // A column of another width wraps its texts anew.
    QObject::connect(table->header(), &QHeaderView::sectionResized, table,
                     [table] { table->doItemsLayout(); }, Qt::QueuedConnection);
    return table;
}

}  // namespace

QList<MenuCommand> MenuCommands(const QMenuBar& bar) {
    QList<MenuCommand> commands;
    for (const QAction* top : bar.actions())
        if (top->menu() != nullptr) AddCommands(*top->menu(), PlainText(top->text()), commands);
    return commands;
}

KeysForm::KeysForm(const QMenuBar& bar, QWidget* owner) : QDialog(owner) {
    setObjectName("KeysForm");
    setWindowTitle(tr("Keys and panels"));

    auto* tabs = new QTabWidget(this);
    tabs->setAccessibleName(tr("Keys and menu commands"));
    QTreeWidget* keys = NewTable(tabs, "KeyTable", tr("Keys"), {tr("Key"), tr("What it does")});
    for (const KeyRow& row : KeyRows())
        new QTreeWidgetItem(keys, {NativeKeys(row.keys), KeyEffect(row)});
    QTreeWidget* menus =
        NewTable(tabs, "MenuTable", tr("Menu commands"), {tr("Command"), tr("Key")});
    for (const MenuCommand& command : MenuCommands(bar))
        new QTreeWidgetItem(menus, {command.path, command.keys});
    tabs->addTab(keys, tr("&Keys"));
    tabs->addTab(menus, tr("&Menu commands"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    resize(640, 480);
}

}  // namespace velox
