#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app_test_support.h"

namespace velox {
namespace {

void PressKey(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

void ChooseFileExit(TMainForm& form) {
    // Alt+F opens the File menu, E chooses Exit, as a user would do it.
    PressKey(form, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(RunEventLoopUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
}

void ClickCloseBox(TMainForm& form) {
    // What the window system sends when the close box or the system menu's Close is used.
    QCloseEvent close;
    QCoreApplication::sendEvent(form.windowHandle(), &close);
}

struct CloseCase {
    const char* name;
    std::function<void(TMainForm&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

const CloseCase kCloseCases[] = {
    {"Escape", [](TMainForm& f) { PressKey(f, Qt::Key_Escape); }},
    {"SpaceBar", [](TMainForm& f) { PressKey(f, Qt::Key_Space); }},
    {"AltF4", [](TMainForm& f) { PressKey(f, Qt::Key_F4, Qt::AltModifier); }},
    {"FileExit", [](TMainForm& f) { ChooseFileExit(f); }},
    {"CloseBox", [](TMainForm& f) { ClickCloseBox(f); }},
};

class CloseTest : public MainFormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosesTheWindowAndStopsTheAnimation) {
    GetParam().close(form_);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !form_.isVisible(); }));
    EXPECT_FALSE(Driver().IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& row) {
                             return std::string(row.param.name);
                         });

// The same ways, arriving from a handler that one of a step's pumps dispatched (File > Exit as
// its command: the menu's own loop never runs inside a step).
const CloseCase kInsideStepCases[] = {
    kCloseCases[0], kCloseCases[1],
    kCloseCases[2], {"ExitCommand", [](TMainForm& f) { f.findChild<QAction*>("Exit")->trigger(); }},
    kCloseCases[4],
};

class CloseInsideStepTest : public MainFormTest, public ::testing::WithParamInterface<CloseCase> {};

// The step runs to its end, the window closes right after it, and no further step begins.
TEST_P(CloseInsideStepTest, TakesEffectAfterTheStep) {
    bool visibleRightAfter = false;
    long long stepsAtClose = 0;
    InsideStep act(Driver(), [&] {
        stepsAtClose = Driver().StepsRun();
        GetParam().close(form_);
        visibleRightAfter = form_.isVisible();
    });
    ASSERT_TRUE(RunEventLoopUntil([&] { return act.Done(); }));
    EXPECT_TRUE(visibleRightAfter);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !form_.isVisible(); }));
    RunEventLoopFor(20);
    EXPECT_EQ(Driver().StepsRun(), stepsAtClose);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseInsideStepTest, ::testing::ValuesIn(kInsideStepCases),
                         [](const ::testing::TestParamInfo<CloseCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace velox
