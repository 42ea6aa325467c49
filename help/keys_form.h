#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QMenuBar;

namespace velox {

// A menu command as Help > Keys and panels lists it: "View > Zoom > 2×" and its shortcuts.
struct MenuCommand {
    QString path;
    QString keys;
};

// Every command of the menu bar, menu by menu, submenus included; separators and entries that
// only show a state (disabled, with no object name) are left out.
QList<MenuCommand> MenuCommands(const QMenuBar& bar);

// Help > Keys and panels: every key (KeyRows) and every menu command with its shortcut, in the
// user's language, on two tabs that a screen reader reads as tables.
class KeysForm final : public QDialog {
    Q_OBJECT

  public:
    KeysForm(const QMenuBar& bar, QWidget* owner);
};

}  // namespace velox
