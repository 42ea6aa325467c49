/*
 * Checks the translation of Qt key codes into Windows virtual-key codes from two sides. A table
 * pairs single keys and their modifiers with the expected code and runs as one named test a row. A
 * sweep over two ranges of Qt codes then demands that no key outside the ten speed and close keys
 * gives a code the scene acts on. The two helper predicates describe those ten keys once in Qt's
 * codes and once in Windows codes, so they have to change together.
 */
#include "virtual_key_map.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "virtual_keys.h"

namespace velox {
namespace {

// One row of the table. The name becomes the last part of the test's name, so it must be unique
// and made of letters and digits only, or GoogleTest refuses the suite.
struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // 0 stands for a key without a code, as in the last two rows.
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualKeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyMapTest, GivesTheWindowsCode) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.modifiers), c.expected);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
// Changes the code of a digit but not of an arrow: Key_0 gives 96 with it and '0', which is 48,
// without it, while Key_Up gives kKeyUp both ways.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyMapTest,
    ::testing::Values(
        KeyCase{"Escape", Qt::Key_Escape, kNone, kKeyEscape},
        KeyCase{"Space", Qt::Key_Space, kNone, kKeySpace},
        KeyCase{"PageUp", Qt::Key_PageUp, kNone, kKeyPageUp},
        KeyCase{"PageDown", Qt::Key_PageDown, kNone, kKeyPageDown},
        KeyCase{"End", Qt::Key_End, kNone, kKeyEnd}, KeyCase{"Home", Qt::Key_Home, kNone, kKeyHome},
        KeyCase{"Left", Qt::Key_Left, kNone, kKeyLeft}, KeyCase{"Up", Qt::Key_Up, kNone, kKeyUp},
        KeyCase{"Right", Qt::Key_Right, kNone, kKeyRight},
        KeyCase{"Down", Qt::Key_Down, kNone, kKeyDown},
        KeyCase{"ShiftHeldWithUp", Qt::Key_Up, Qt::ShiftModifier, kKeyUp},
        KeyCase{"KeypadUpWithoutNumLock", Qt::Key_Up, kKeypad, kKeyUp},
        KeyCase{"KeypadHomeWithoutNumLock", Qt::Key_Home, kKeypad, kKeyHome},
        KeyCase{"KeypadPageDownWithoutNumLock", Qt::Key_PageDown, kKeypad, kKeyPageDown},
        KeyCase{"Keypad8WithNumLock", Qt::Key_8, kKeypad, 104},
        KeyCase{"Keypad0WithNumLock", Qt::Key_0, kKeypad, 96},
        KeyCase{"KeypadPlus", Qt::Key_Plus, kKeypad, 107},
        KeyCase{"KeypadEnter", Qt::Key_Enter, kKeypad, 13},
        KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
        KeyCase{"Control", Qt::Key_Control, Qt::ControlModifier, 17},
        KeyCase{"Alt", Qt::Key_Alt, Qt::AltModifier, 18}, KeyCase{"Tab", Qt::Key_Tab, kNone, 9},
        KeyCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
        KeyCase{"Return", Qt::Key_Return, kNone, 13},
        KeyCase{"Backspace", Qt::Key_Backspace, kNone, 8},
        KeyCase{"Insert", Qt::Key_Insert, kNone, 45}, KeyCase{"Delete", Qt::Key_Delete, kNone, 46},
        KeyCase{"LetterA", Qt::Key_A, kNone, 'A'},
        KeyCase{"LetterZShifted", Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        KeyCase{"Digit0", Qt::Key_0, kNone, '0'}, KeyCase{"Digit9", Qt::Key_9, kNone, '9'},
        KeyCase{"F1", Qt::Key_F1, kNone, 112}, KeyCase{"F12", Qt::Key_F12, kNone, 123},
        // Shifted symbols whose Qt codes are ASCII codes that would read as speed keys.
        KeyCase{"ExclamIsKey1NotPageUp", Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        KeyCase{"QuoteDblIsQuoteKeyNotPageDown", Qt::Key_QuoteDbl, Qt::ShiftModifier, 222},
        KeyCase{"NumberSignIsKey3NotEnd", Qt::Key_NumberSign, Qt::ShiftModifier, '3'},
        KeyCase{"DollarIsKey4NotHome", Qt::Key_Dollar, Qt::ShiftModifier, '4'},
        KeyCase{"PercentIsKey5NotLeft", Qt::Key_Percent, Qt::ShiftModifier, '5'},
        KeyCase{"AmpersandIsKey7NotUp", Qt::Key_Ampersand, Qt::ShiftModifier, '7'},
        KeyCase{"ApostropheIsQuoteKeyNotRight", Qt::Key_Apostrophe, kNone, 222},
        KeyCase{"ParenLeftIsKey9NotDown", Qt::Key_ParenLeft, Qt::ShiftModifier, '9'},
        KeyCase{"Minus", Qt::Key_Minus, kNone, 189},
        KeyCase{"LetterOutsideUsLayout", Qt::Key_Adiaeresis, kNone, 0},
        KeyCase{"Unknown", Qt::Key_unknown, kNone, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

bool IsSpeedOrCloseKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape:
        case Qt::Key_Space:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

// Relies on the Windows codes from Space to Down being consecutive, 32 to 40: nine codes, which
// with Escape make the ten keys.
bool IsSceneCode(int code) {
    return code == kKeyEscape || (code >= kKeySpace && code <= kKeyDown);
}

// Only the ten keys of the table may reach the scene with a code it acts on, whatever else is
// pressed, with or without the keypad.
TEST(VirtualKeyMap, NoOtherKeyActsOnTheScene) {
    for (const Qt::KeyboardModifiers modifiers : {kNone, kKeypad}) {
        // Qt numbers printable keys by their character, so this range holds the codes that could
        // pass for a Windows code unchanged: Key_Exclam is 33, the number of Page Up.
        for (int key = 0; key <= 0x2000; ++key) {
            if (IsSpeedOrCloseKey(key)) continue;
            EXPECT_FALSE(IsSceneCode(VirtualKeyFromQt(key, modifiers))) << "Qt key " << key;
        }
        // Qt's non-character keys start at Key_Escape, 0x01000000, far above the first range, so
        // they need a loop of their own.
        for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0x1000; ++key) {
            if (IsSpeedOrCloseKey(key)) continue;
            EXPECT_FALSE(IsSceneCode(VirtualKeyFromQt(key, modifiers))) << "Qt key " << key;
        }
    }
}

}  // namespace
}  // namespace velox
