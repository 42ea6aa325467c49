/*
 * Turns a key and its modifiers into a pause toggle or a signed frame step, keeping no state.
 */
#include "frame_keys.h"

namespace velox {

namespace {
constexpr int kLongStep = 100;
}

FrameKey FrameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier))
        return {};
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (qtKey) {
        case Qt::Key_P:
            return {true, 0};
        // Shifted, this key may arrive as Key_Period with Shift or as Key_Greater; both give 100
        // frames.
        case Qt::Key_Period:
            return {false, shift ? kLongStep : 1};
        case Qt::Key_Greater:
            return {false, kLongStep};
        case Qt::Key_Comma:
            return {false, shift ? -kLongStep : -1};
        case Qt::Key_Less:
            return {false, -kLongStep};
        default:
            return {};
    }
}

}  // namespace velox
