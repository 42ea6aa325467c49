#pragma once

#include <QCursor>
#include <optional>

namespace velox {

// The application-wide cursor, which overrides the cursor over every window of the program, as
// one value: the top of Qt's override-cursor stack, or nothing when the stack is empty.
std::optional<QCursor> ApplicationCursor();

// Makes cursor the application-wide cursor. An empty value empties the stack; a cursor replaces
// the top entry, or becomes the only entry of an empty stack, so this never stacks one override
// on another.
void SetApplicationCursor(const std::optional<QCursor>& cursor);

}  // namespace velox
