#include "keys_form.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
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

QTreeWidget* NewTable(QWidget* parent, const char* name, const QString& accessibleName,
                      const QStringList& headers) {
    auto* table = new QTreeWidget(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setRootIsDecorated(false);
    table->setAlternatingRowColors(true);
    table->setHeaderLabels(headers);
    table->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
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
