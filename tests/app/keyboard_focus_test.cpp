#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "readings_panel.h"
#include "spacetime_diagram_panel.h"

namespace velox {
namespace {

// Counts the Show events of a widget: a screen reader announces an alert as it is shown.
class ShowCounter : public QObject {
  public:
    explicit ShowCounter(QWidget& widget) { widget.installEventFilter(this); }
    int shown = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

class KeyboardFocusTest : public MainFormTest {
  protected:
    ReadingsPanel& Readings() { return *form_.findChild<ReadingsPanel*>("ReadingsPanel"); }
    SpacetimeDiagramPanel& Diagram() {
        return *form_.findChild<SpacetimeDiagramPanel*>("SpacetimeDiagram");
    }
    QSlider& Slider() { return *Readings().findChild<QSlider*>("FrameSlider"); }
    QLineEdit& RatioField() { return *Readings().findChild<QLineEdit*>("SpeedRatioField"); }
    // A key as the user presses it: to the window that has the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QWindow* window = focus != nullptr ? focus->window()->windowHandle() : form_.windowHandle();
        QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    }
    // Which stop has the focus: "scene", "readings", "diagram" or what else.
    std::string FocusIn() {
        const QWidget* focus = QApplication::focusWidget();
        if (focus == &View()) return "scene";
        if (focus != nullptr && Readings().isAncestorOf(focus)) return "readings";
        if (focus != nullptr && Diagram().isAncestorOf(focus)) return "diagram";
        return focus == nullptr ? "nothing" : focus->metaObject()->className();
    }
    void Open(QDockWidget& panel) {
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        form_.activateWindow();
        View().setFocus();
        ASSERT_TRUE(RunEventLoopUntil([&] { return FocusIn() == "scene"; }));
    }
};

struct CycleCase {
    const char* name;
    bool readings;
    bool diagram;
    bool docked;  // the panels docked in the window rather than floating beside it
    int key;      // F6 or Shift+F6 (Qt::Key_Backtab stands for the latter)
    std::vector<std::string> stops;  // where the focus is after each press
};

class FocusCycleTest : public KeyboardFocusTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(FocusCycleTest, F6MovesBetweenTheSceneAndTheOpenPanels) {
    const CycleCase& c = GetParam();
    Readings().setFloating(!c.docked);
    Diagram().setFloating(!c.docked);
    if (c.readings) Open(Readings());
    if (c.diagram) Open(Diagram());
    form_.activateWindow();
    View().setFocus();
    const double speed = SpeedRatio();
    for (const std::string& expected : c.stops) {
        if (c.key == Qt::Key_Backtab)
            Press(Qt::Key_F6, Qt::ShiftModifier);
        else
            Press(Qt::Key_F6);
        EXPECT_TRUE(RunEventLoopUntil([&] { return FocusIn() == expected; }))
            << "expected " << expected << ", focus in " << FocusIn();
    }
    EXPECT_EQ(SpeedRatio(), speed);  // no key reached the scene
    EXPECT_FALSE(Driver().IsPaused());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusCycleTest,
    ::testing::Values(
        CycleCase{"NoPanelOpen", false, false, false, Qt::Key_F6, {"scene", "scene"}},
        CycleCase{"Readings", true, false, false, Qt::Key_F6, {"readings", "scene", "readings"}},
        CycleCase{"BothPanels", true, true, false, Qt::Key_F6, {"diagram", "readings", "scene"}},
        CycleCase{
            "BothPanelsBack", true, true, false, Qt::Key_Backtab, {"readings", "diagram", "scene"}},
        CycleCase{
            "BothPanelsDocked", true, true, true, Qt::Key_F6, {"diagram", "readings", "scene"}}),
    [](const ::testing::TestParamInfo<CycleCase>& row) { return std::string(row.param.name); });

TEST_F(KeyboardFocusTest, CtrlLOpensTheReadingsAtTheSpeedFieldAndEnterSetsTheSpeed) {
    ASSERT_FALSE(Readings().isVisible());
    Press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(RunEventLoopUntil([&] { return QApplication::focusWidget() == &RatioField(); }));
    EXPECT_TRUE(Readings().isVisible());
    QTest::keyClicks(&RatioField(), QStringLiteral("0.8"));
    QTest::keyClick(&RatioField(), Qt::Key_Return);
    EXPECT_TRUE(RunEventLoopUntil([&] { return std::abs(SpeedRatio() - 0.8) < 1e-12; }));

    // Again: what was typed is selected, so that the next speed replaces it.
    View().setFocus();
    Press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(RunEventLoopUntil([&] { return QApplication::focusWidget() == &RatioField(); }));
    EXPECT_EQ(RatioField().selectedText(), QStringLiteral("0.8"));
}

// Tab is a key of the scene there, but moves between a docked panel's controls.
TEST_F(KeyboardFocusTest, TabMovesWithinADockedPanelAndStaysTheScenesKeyInTheScene) {
    Readings().setFloating(false);
    Open(Readings());
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusIn(), "scene");
    Press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(RunEventLoopUntil([&] { return QApplication::focusWidget() == &RatioField(); }));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Readings().findChild<QLineEdit*>("GammaField"));
    EXPECT_FALSE(Driver().IsPaused());
}

struct SliderCase {
    const char* name;
    int key;
    int offset;  // from the frame on screen when pressed; INT_MIN/INT_MAX for first/latest
};

class SliderKeyTest : public KeyboardFocusTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderKeyTest, PausesThenStepsFromTheFrameOnScreen) {
    Open(Readings());
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount >= 250; }));
    Readings().activateWindow();
    Slider().setFocus();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Slider().hasFocus(); }));
    // Running, the slider lags behind the frame on screen; the key must not start from there.
    const int before = form_.scene().FrameCount;
    Press(GetParam().key);
    ASSERT_TRUE(RunEventLoopUntil([&] { return Driver().IsPaused(); }));
    RunEventLoopFor(30);
    const int shown = form_.scene().FrameCount;
    const int offset = GetParam().offset;
    if (offset == INT_MIN) {
        EXPECT_EQ(shown, form_.timeline().First());
    } else if (offset == INT_MAX) {
        EXPECT_EQ(shown, form_.timeline().Latest());
        EXPECT_GE(shown, before);
    } else {
        // The step starts from the frame on screen when the pause took hold: at or after the
        // one seen before the key.
        EXPECT_GE(shown - offset, before);
        EXPECT_LE(shown - offset, form_.timeline().Latest());
    }
    EXPECT_EQ(Slider().value(), shown);
    EXPECT_TRUE(Slider().hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SliderKeyTest,
    ::testing::Values(SliderCase{"Right", Qt::Key_Right, 1}, SliderCase{"Up", Qt::Key_Up, 1},
                      SliderCase{"Left", Qt::Key_Left, -1}, SliderCase{"Down", Qt::Key_Down, -1},
                      SliderCase{"PageUp", Qt::Key_PageUp, 100},
                      SliderCase{"PageDown", Qt::Key_PageDown, -100},
                      SliderCase{"Home", Qt::Key_Home, INT_MIN},
                      SliderCase{"End", Qt::Key_End, INT_MAX}),
    [](const ::testing::TestParamInfo<SliderCase>& row) { return std::string(row.param.name); });

TEST_F(KeyboardFocusTest, SliderStaysStillWhileRunningAndFollowsWhenPaused) {
    Open(Readings());
    // Each change of the slider's value is an event a screen reader speaks.
    QSignalSpy moved(&Slider(), &QSlider::valueChanged);
    const int start = form_.scene().FrameCount;
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount >= start + 100; }));
    EXPECT_EQ(moved.count(), 0);

    Press(Qt::Key_P);
    ASSERT_TRUE(Driver().IsPaused());
    const auto follows = [&] { return Slider().value() == form_.scene().FrameCount; };
    EXPECT_TRUE(RunEventLoopUntil(follows)) << Slider().value() << " / " << form_.scene().FrameCount;
    const int paused = form_.scene().FrameCount;
    Press(Qt::Key_Period);
    EXPECT_TRUE(RunEventLoopUntil(follows)) << Slider().value() << " / " << form_.scene().FrameCount;
    EXPECT_EQ(form_.scene().FrameCount, paused + 1);
}

TEST_F(KeyboardFocusTest, SpaceInAPanelEndsNothingAndFromTheSceneEndsVelox) {
    Open(Readings());
    Slider().setFocus();
    ASSERT_TRUE(RunEventLoopUntil([&] { return QApplication::focusWidget() == &Slider(); }));
    Press(Qt::Key_Space);
    RunEventLoopUntil([&] { return !form_.isVisible(); }, 200);
    EXPECT_TRUE(form_.isVisible()) << "space on the frame slider ended Velox";
    Press(Qt::Key_Escape);  // back to the scene, where the space bar still ends Velox
    ASSERT_TRUE(RunEventLoopUntil([&] { return FocusIn() == "scene"; }));
    Press(Qt::Key_Space);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !form_.isVisible(); }));
}

TEST_F(KeyboardFocusTest, RefusedSpeedIsAnAlertShownAgainForEachRefusal) {
    Open(Readings());
    auto* message = Readings().findChild<QLabel*>("SpeedMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->isVisible());
    ShowCounter counter(*message);
    int refusals = 0;
    for (const char* typed : {"2", "2", "x"}) {  // the same refusal twice is heard twice
        RatioField().setText(QString::fromLatin1(typed));
        QTest::keyClick(&RatioField(), Qt::Key_Return);
        EXPECT_EQ(counter.shown, ++refusals) << typed;
        EXPECT_TRUE(message->isVisible());
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(message);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Name), message->text());
        EXPECT_FALSE(message->text().isEmpty());
    }
    RatioField().setText(QStringLiteral("0.5"));
    QTest::keyClick(&RatioField(), Qt::Key_Return);
    EXPECT_FALSE(message->isVisible());
    EXPECT_TRUE(RunEventLoopUntil([&] { return std::abs(SpeedRatio() - 0.5) < 1e-12; }));
}

// The access keys of the panels' controls: each focuses its control, scrolled into view in a
// panel too short to show it, as Tab would.
struct AccessKeyCase {
    const char* name;
    bool diagram;  // in the spacetime diagram, else in the Readings panel
    Qt::Key key;
    const char* control;
};

class AccessKeyTest : public KeyboardFocusTest,
                      public ::testing::WithParamInterface<AccessKeyCase> {};

TEST_P(AccessKeyTest, FocusesItsControlScrolledIntoView) {
    const AccessKeyCase& c = GetParam();
    QDockWidget& panel = c.diagram ? static_cast<QDockWidget&>(Diagram()) : Readings();
    panel.setFloating(true);
    Open(panel);
    auto* scroll = panel.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    panel.resize(panel.width(), 120);
    auto* control = panel.findChild<QWidget*>(QLatin1String(c.control));
    ASSERT_NE(control, nullptr);
    const auto inView = [&] {
        // Up and down: a panel narrower than its controls cuts them at the side, unscrolled.
        const int top = control->mapTo(scroll->viewport(), QPoint(0, 0)).y();
        return top >= 0 && top + control->height() <= scroll->viewport()->height();
    };
    // Away from the control first: to the top for the lowest controls, else to the bottom.
    ASSERT_TRUE(RunEventLoopUntil([&] { return scroll->verticalScrollBar()->maximum() > 0; }));
    scroll->verticalScrollBar()->setValue(0);
    if (inView()) scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ASSERT_FALSE(inView());
    panel.activateWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return panel.isActiveWindow(); }));
    QTest::keyClick(panel.windowHandle(), c.key, Qt::AltModifier);
    EXPECT_TRUE(RunEventLoopUntil([&] { return control->hasFocus(); }))
        << "focus in " << FocusIn();
    EXPECT_TRUE(RunEventLoopUntil(inView));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AccessKeyTest,
    ::testing::Values(AccessKeyCase{"EventA", true, Qt::Key_A, "EventA"},
                      AccessKeyCase{"EventB", true, Qt::Key_B, "EventB"},
                      AccessKeyCase{"FrameSlider", false, Qt::Key_R, "FrameSlider"},
                      AccessKeyCase{"RatioField", false, Qt::Key_S, "SpeedRatioField"},
                      AccessKeyCase{"GammaField", false, Qt::Key_G, "GammaField"}),
    [](const ::testing::TestParamInfo<AccessKeyCase>& row) { return std::string(row.param.name); });

// Tab from a panel's last list goes on within the panel: the event readout, the title bar's
// Float and Close buttons, and round to the panel's first control; the buttons work from the
// keyboard.
TEST_F(KeyboardFocusTest, TabFromEventBReachesTheReadoutThenFloatAndClose) {
    Diagram().setFloating(false);
    Open(Diagram());
    auto* eventB = Diagram().findChild<QWidget*>("EventB");
    eventB->setFocus(Qt::ShortcutFocusReason);
    ASSERT_TRUE(RunEventLoopUntil([&] { return eventB->hasFocus(); }));
    const auto focus = [] {
        const QWidget* at = QApplication::focusWidget();
        return at != nullptr ? at->objectName().toStdString() : "nothing";
    };
    const char* const stops[] = {"EventReadout", "qt_dockwidget_floatbutton",
                                 "qt_dockwidget_closebutton"};
    for (const char* stop : stops) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(focus(), std::string(stop));
    }
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Diagram().isAncestorOf(QApplication::focusWidget())) << focus();
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), "qt_dockwidget_closebutton");
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), "EventReadout");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !Diagram().isVisible(); }));
    EXPECT_TRUE(form_.isVisible());
}

// The keyboard focus is seen where the style shows none: on the diagram and on a frame choice,
// checked or not.
TEST_F(KeyboardFocusTest, TheDiagramAndTheFrameChoicesAreOutlinedWithTheFocus) {
    Open(Diagram());
    RunEventLoopFor(50);
    QWidget& canvas = Diagram().Canvas();
    QList<QWidget*> targets{&canvas};
    for (QToolButton* button : Diagram().findChildren<QToolButton*>())
        if (button->defaultAction() != nullptr &&
            button->defaultAction()->actionGroup() != nullptr)
            targets << button;
    ASSERT_EQ(targets.size(), 3);
    for (QWidget* target : targets) {
        const QImage plain = target->grab().toImage();
        target->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(RunEventLoopUntil([&] { return target->hasFocus(); }));
        const QImage focused = target->grab().toImage();
        EXPECT_NE(plain, focused) << target->metaObject()->className();
        View().setFocus();
        ASSERT_TRUE(RunEventLoopUntil([&] { return View().hasFocus(); }));
        EXPECT_EQ(target->grab().toImage(), plain) << target->metaObject()->className();
    }
}

// The scene is outlined when the keyboard brings the focus back to it, not while it has held the
// focus since the start (the pictures of the scene stay as they were).
TEST_F(KeyboardFocusTest, TheSceneIsOutlinedOnlyWhenTheKeyboardBringsTheFocusToIt) {
    auto* outline = View().findChild<QWidget*>("SceneFocusFrame");
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(View().hasFocus());
    EXPECT_FALSE(outline->isVisible());
    Open(Readings());
    EXPECT_FALSE(outline->isVisible()) << "focus given to the scene by the program";
    Press(Qt::Key_F6);
    ASSERT_TRUE(RunEventLoopUntil([&] { return FocusIn() == "readings"; }));
    EXPECT_FALSE(outline->isVisible());
    Press(Qt::Key_F6);
    ASSERT_TRUE(RunEventLoopUntil([&] { return FocusIn() == "scene"; }));
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), View().rect());
    const QImage shown = form_.grab().toImage();
    const QPoint corner = View().mapTo(&form_, QPoint(0, View().height() / 2));
    EXPECT_EQ(shown.pixelColor(corner), View().palette().color(QPalette::Highlight));
    Press(Qt::Key_F6);
    ASSERT_TRUE(RunEventLoopUntil([&] { return FocusIn() == "readings"; }));
    EXPECT_FALSE(outline->isVisible());
}

}  // namespace
}  // namespace velox
