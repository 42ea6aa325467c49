#pragma once

#include <Qt>

namespace velox {

// The Windows virtual-key code of a key the window received, which is what the scene's key
// handler understands (virtual_keys.h). Keys are named by their place on a US keyboard, so a
// shifted symbol gives the code of its key ("!" is the 1 key); keypad keys give the keypad
// codes, keypad arrows and keypad Home/End/PgUp/PgDn the cursor-block codes. A key without a
// Windows code gives 0, which changes no speed.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace velox
