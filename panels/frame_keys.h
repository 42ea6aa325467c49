#pragma once

#include <Qt>

namespace velox {

// What a key means to freezing and stepping: P pauses and resumes, "." steps one frame forward
// and "," one back, with Shift (">" and "<" on a US keyboard) 100 frames. With Ctrl, Alt or Meta
// held, or from the keypad, a key is none of these and stays the scene's.
struct FrameKey {
    bool togglePause = false;
    int step = 0;  // frames forward (> 0) or back (< 0); 0 for no step
    bool Used() const { return togglePause || step != 0; }
};

FrameKey FrameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace velox
