#pragma once

namespace velox {

// The key codes the scene understands. Every other code, 0 included, changes no speed.
enum VirtualKey : int {
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
};

}  // namespace velox
