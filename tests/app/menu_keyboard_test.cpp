// The menus used from the keyboard must leave Esc and the space bar with the scene: however a
// menu was opened, left or used, the next Esc (or space) ends the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "app_test_support.h"

namespace velox {
namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct MenuPathCase {
    const char* name;
    std::vector<Stroke> strokes;  // each to the open menu if there is one, else to the window
    Qt::Key closeKey = Qt::Key_Escape;
};

void PrintTo(const MenuPathCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuKeyboardTest : public MainFormTest, public ::testing::WithParamInterface<MenuPathCase> {
  protected:
    // A window a menu command opens (ReadMe, About) is closed as soon as it is up.
    void SetUp() override {
        MainFormTest::SetUp();
        closeDialogs_.setInterval(10);
        QObject::connect(&closeDialogs_, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        closeDialogs_.start();
    }

    void Press(const Stroke& s) {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, s.key, s.modifiers);
        else
            QTest::keyClick(form_.windowHandle(), s.key, s.modifiers);
        RunEventLoopFor(5);
    }

    QTimer closeDialogs_;
};

TEST_P(MenuKeyboardTest, LeavesTheCloseKeysWithTheScene) {
    for (const Stroke& s : GetParam().strokes) Press(s);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(form_.windowHandle(), GetParam().closeKey);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !form_.isVisible(); }, 2000))
        << "focus: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "none");
}

constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
const Stroke kEsc{Qt::Key_Escape};

// A menu closed with Esc leaves the menu bar highlighted; one more Esc leaves it, as a user does.
INSTANTIATE_TEST_SUITE_P(
    Paths, MenuKeyboardTest,
    ::testing::Values(
        MenuPathCase{"FileOpenedAndClosed", {{Qt::Key_F, kAlt}, kEsc, kEsc}},
        MenuPathCase{"ViewOpenedAndClosed", {{Qt::Key_V, kAlt}, kEsc, kEsc}},
        MenuPathCase{"HelpOpenedAndClosed", {{Qt::Key_H, kAlt}, kEsc, kEsc}},
        MenuPathCase{"ViewSlower", {{Qt::Key_V, kAlt}, {Qt::Key_S}}},
        MenuPathCase{"ViewReopenedThenSlower",
                     {{Qt::Key_V, kAlt}, kEsc, {Qt::Key_V, kAlt}, {Qt::Key_S}}},
        MenuPathCase{"ViewReopenedThenSlowerSpace",
                     {{Qt::Key_V, kAlt}, kEsc, {Qt::Key_V, kAlt}, {Qt::Key_S}},
                     Qt::Key_Space},
        MenuPathCase{"ViewPausedAndResumed",
                     {{Qt::Key_V, kAlt}, {Qt::Key_P}, {Qt::Key_V, kAlt}, {Qt::Key_P}}},
        MenuPathCase{"ViewAsFastAsPossible", {{Qt::Key_V, kAlt}, {Qt::Key_A}}},
        MenuPathCase{"HelpReadme", {{Qt::Key_H, kAlt}, {Qt::Key_R}}},
        MenuPathCase{"HelpReopenedThenAbout",
                     {{Qt::Key_H, kAlt}, kEsc, {Qt::Key_H, kAlt}, {Qt::Key_A}}},
        MenuPathCase{"FileThenViewThenClosed",
                     {{Qt::Key_F, kAlt}, kEsc, {Qt::Key_V, kAlt}, kEsc, kEsc}},
        MenuPathCase{"AcrossTheBarWithArrows",
                     {{Qt::Key_F, kAlt}, {Qt::Key_Right}, {Qt::Key_Right}, kEsc, kEsc}},
        MenuPathCase{"AltAloneTwice", {{Qt::Key_Alt, kAlt}, {Qt::Key_Alt, kAlt}}}),
    [](const ::testing::TestParamInfo<MenuPathCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velox
