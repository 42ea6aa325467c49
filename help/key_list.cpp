/*
 * Holds the key list as one constant table and hands it out as text to show. KeyRows gives the
 * whole table, and KeyEffect turns one row's effect into the user's language. The effects are only
 * marked for translation in the table and looked up at the call, so the table can be fixed at
 * compile time and a translator installed later still takes effect. Nothing here binds a key:
 * changing a row changes what is listed, not what a key does.
 */
#include "key_list.h"

#include <QCoreApplication>
#include <array>

namespace velox {

namespace {

// The array takes its size from the rows, so a row can be added without changing a count. The
// second field may be null, which a reader of it must allow for. Key texts are no unique index:
// Left, Right, PgUp and others come again for the frame slider. A comma is both a separator and a
// key, so only a comma followed by a blank divides two keys. By the texts, one step up from 0.9 c
// closes 3 % of the gap of 0.1 and gives 0.903 c; with 30 % it gives 0.93 c. The escaped bytes CE
// B3 are a Greek gamma in UTF-8.
constexpr std::array kRows = {
    KeyRow{"Up, Right", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "Faster: 3 % of the remaining gap closer to the speed of light")},
    KeyRow{"Down, Left", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList", "Slower: 3 % of that gap away from it")},
    KeyRow{"PgUp, PgDown", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList", "Much faster, much slower: the same with 30 %")},
    KeyRow{"Home, End", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "The fastest (0.999 c) and the slowest (0.01 c) speed")},
    KeyRow{"Esc, Space", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "End the program (Esc in full screen leaves full screen; Esc in a "
                             "panel returns to the scene)")},
    KeyRow{"Alt+F4", "Exit", QT_TRANSLATE_NOOP("velox::KeyList", "End the program (File > Exit)")},
    KeyRow{"P", nullptr, QT_TRANSLATE_NOOP("velox::KeyList", "Pause or resume the animation")},
    KeyRow{"Pause", "Pause",
           QT_TRANSLATE_NOOP("velox::KeyList", "Pause or resume the animation (View > Pause)")},
    KeyRow{".", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "One frame forward, pausing first (with Shift: 100 frames)")},
    KeyRow{",", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "One frame back, pausing first (with Shift: 100 frames)")},
    KeyRow{"Ctrl+-", "Slower",
           QT_TRANSLATE_NOOP("velox::KeyList", "Halve the pace of the animation")},
    KeyRow{"Ctrl++, Ctrl+=", "Faster",
           QT_TRANSLATE_NOOP("velox::KeyList", "Double the pace of the animation")},
    KeyRow{"F1", "KeysAndPanels",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "The list of keys and menu commands (Help > Keys and panels)")},
    KeyRow{"F2", "Readings",
           QT_TRANSLATE_NOOP("velox::KeyList", "Show or hide the Readings panel")},
    KeyRow{"F3", "SpacetimeDiagramToggle",
           QT_TRANSLATE_NOOP("velox::KeyList", "Show or hide the spacetime diagram")},
    KeyRow{"F4", "LargeDiagram",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "The spacetime diagram large, in a window of its own (View > Large "
                             "diagram; F11 there: full screen, Esc: back)")},
    KeyRow{"F5", "LessonToggle",
           QT_TRANSLATE_NOOP("velox::KeyList", "Show or hide the Lesson panel")},
    KeyRow{"F6", "NextPanel",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "Move the keyboard focus to the next open panel, then back to the "
                             "scene")},
    KeyRow{"Shift+F6", "PreviousPanel",
           QT_TRANSLATE_NOOP("velox::KeyList", "Move the keyboard focus the other way round")},
    KeyRow{"F7", "SceneShipFrame",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "The scene, its readings and the diagram in the ship's frame, or "
                             "back in the parked frame")},
    KeyRow{"Ctrl+L", "GoToSpeed",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "Type a speed: the v/c field of the Readings panel, which opens")},
    KeyRow{"Ctrl+C", "CopyReadings",
           QT_TRANSLATE_NOOP("velox::KeyList", "Copy the readings of the frame on screen")},
    KeyRow{"Ctrl+S", "SavePicture",
           QT_TRANSLATE_NOOP("velox::KeyList", "Save a picture of the scene as shown")},
    KeyRow{"F11", "FullScreen", QT_TRANSLATE_NOOP("velox::KeyList", "Full screen on or off")},
    KeyRow{"Ctrl+Alt++, Ctrl+Alt+=", "LargerText",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "Larger text in the panels, the status bar and the diagram")},
    KeyRow{"Ctrl+Alt+-", "SmallerText",
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "Smaller text in the panels, the status bar and the diagram")},
    KeyRow{"Left, Right, PgUp, PgDown, Home, End", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "On the frame slider: pause, then one or 100 frames back or forward, "
                             "or the first or the latest frame of the crossing")},
    KeyRow{
        "Enter", nullptr,
        QT_TRANSLATE_NOOP("velox::KeyList", "In the v/c or \xCE\xB3 field: apply the speed typed")},
    KeyRow{"Tab, Shift+Tab", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList", "In a panel: the next or the previous control")},
    KeyRow{"Alt+A, Alt+B", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "In the spacetime diagram: the Event A or the Event B list")},
    KeyRow{"Alt+R", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList", "In the Readings panel: the frame slider")},
    KeyRow{"Alt+S, Alt+G", nullptr,
           QT_TRANSLATE_NOOP("velox::KeyList",
                             "In the Readings panel: the v/c or the \xCE\xB3 field")},
};

}  // namespace

// The span points into the constant table, which lasts as long as the program, so callers may keep
// it and have nothing to free. The rows come in the order written above.
std::span<const KeyRow> KeyRows() {
    return kRows;
}

// The context must be spelt exactly as in the table's translation marks, or the lookup finds
// nothing. Without a translation Qt returns the English text itself, so the result is still
// readable. The text is looked up anew at each call; a caller that keeps it has to ask again after
// a change of language.
QString KeyEffect(const KeyRow& row) {
    return QCoreApplication::translate("velox::KeyList", row.effect);
}

}  // namespace velox
