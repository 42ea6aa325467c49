#pragma once

#include <QString>
#include <span>

namespace velox {

// One key (or a pair that mirror each other) and what it does. This list is the program's own
// account of its keys: Help > Keys and panels and --help show it, and a test holds the README,
// the man page and the window's actions to it.
struct KeyRow {
    // The keys as the documentation writes them; for an action, its shortcuts in Qt's portable
    // notation joined by ", " ("Ctrl++, Ctrl+=").
    const char* keys;
    // The object name of the window's action whose shortcuts these are; nullptr for keys that the
    // scene or a panel reads itself.
    const char* action;
    // What the keys do, in English (KeyEffect translates it).
    const char* effect;
};

std::span<const KeyRow> KeyRows();

// The row's effect in the user's language.
QString KeyEffect(const KeyRow& row);

}  // namespace velox
