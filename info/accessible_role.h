#pragma once

#include <QAccessible>

class QLabel;

namespace velox {

// Gives label the role a screen reader should announce it with (a link, an alert, a picture)
// instead of plain static text; its name stays its accessible name, or else its text. An
// AlertMessage label is announced as it appears or its text changes (AnnounceAlert).
void SetAccessibleRole(QLabel& label, QAccessible::Role role);

// Tells a screen reader that alert, a label with the role AlertMessage, says something new.
void AnnounceAlert(QLabel& alert);

}  // namespace velox
