/*
 * Drives the main window through its menu actions and keys and checks what then shows: where Esc
 * leads, clock readings, text size, full screen and zoom. Trigger and Key act first and then let
 * the event loop run, so that a check sees the window after its layout and repainting. Where clock
 * texts and pixels are compared, the scene is paused beforehand, since a running one would change
 * between two looks. Actions and panels are found by object name or type, so renaming one in the
 * window breaks these tests.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "app_test_support.h"
#include "clock_face_labels.h"
#include "readings.h"
#include "readings_panel.h"
#include "scene_view.h"
#include "text_scale.h"

namespace velox {
namespace {

class LectureRoomTest : public MainFormTest {
  protected:
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
    // The 50 ms of event loop let posted layout and paint events arrive, which the checks after a
    // command depend on.
    void Trigger(const char* name) {
        Action(name).trigger();
        RunEventLoopFor(50);
    }
    // The key goes straight to the given widget, whichever has the focus, so a test about focus
    // has to check that separately.
    void Key(QWidget& target, Qt::Key key) {
        QTest::keyClick(&target, key);
        RunEventLoopFor(20);
    }
    // Qt gives -1 here for a font sized in points, so the expected numbers hold only for sizes set
    // in pixels.
    int FontPixels(const QWidget& widget) { return widget.font().pixelSize(); }
};

TEST_F(LectureRoomTest, EscInAPanelsFieldReturnsToTheSceneAndEndsNothing) {
    Trigger("Readings");
    auto* field = form_.findChild<QLineEdit*>("SpeedRatioField");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->setText("0.8");
    // Focus arrives through the event loop once the window is active; an Esc sent earlier would
    // not test leaving the field.
    ASSERT_TRUE(RunEventLoopUntil([&] { return field->hasFocus(); }));
    Key(*field, Qt::Key_Escape);
    EXPECT_TRUE(form_.isVisible());
    EXPECT_TRUE(View().hasFocus());
    EXPECT_TRUE(form_.findChild<ReadingsPanel*>()->isVisible());
    EXPECT_EQ(field->text(), "0.8");
    // Back in the scene, Esc ends the program as designed.
    Key(View(), Qt::Key_Escape);
    EXPECT_FALSE(form_.isVisible());
}

TEST_F(LectureRoomTest, EscLeavesFullScreenAndOnlyThenEndsTheProgram) {
    Trigger("FullScreen");
    ASSERT_TRUE(form_.isFullScreen());
    const int frame = form_.scene().FrameCount;
    Key(View(), Qt::Key_Escape);
    EXPECT_FALSE(form_.isFullScreen());
    EXPECT_FALSE(Action("FullScreen").isChecked());
    EXPECT_TRUE(form_.isVisible());
    // A frame count that moves on shows that this Esc left the scene running, not just the window
    // open.
    EXPECT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount != frame; }));
    Key(View(), Qt::Key_Escape);
    EXPECT_FALSE(form_.isVisible());
}

TEST_F(LectureRoomTest, ClockReadingsShowEachClocksTimeUnderItAndLeaveNoTraceWhenOff) {
    // With the scene standing still, the readings taken below stay equal to those the labels were
    // written from, and the pixel count can start from 0.
    Trigger("Pause");
    ASSERT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    auto* labels = form_.findChild<ClockFaceLabels*>();
    auto* lag = form_.findChild<QLabel*>("LagPanel");
    ASSERT_TRUE(labels && lag);
    EXPECT_FALSE(Action("ClockReadings").isChecked());
    EXPECT_FALSE(labels->isVisible());
    EXPECT_FALSE(lag->isVisible());

    Trigger("ClockReadings");
    const Readings r = ReadingsOf(form_.scene());
    const QLocale here;
    auto ns = [&](double value) { return here.toString(value, 'f', 3) + " ns"; };
    EXPECT_EQ(labels->Text(0), "t = " + ns(r.parked_clock));
    // The two parked clocks share one time, while the moving ones, 2 and 3, each show their own.
    EXPECT_EQ(labels->Text(1), labels->Text(0));
    EXPECT_EQ(labels->Text(2), QStringLiteral("t\u2032 = ") + ns(r.rear_clock));
    EXPECT_EQ(labels->Text(3), QStringLiteral("t\u2032 = ") + ns(r.front_clock));
    const Scene& scene = form_.scene();
    // Each under its own clock, none over another's text.
    EXPECT_GT(labels->Box(0).top(), scene.LowerY + scene.ClockRadius - 1);
    EXPECT_GT(labels->Box(2).top(), scene.UpperY + scene.UpperHalfHeight - 1);
    EXPECT_FALSE(labels->Box(0).intersects(labels->Box(1)));
    EXPECT_FALSE(labels->Box(2).intersects(labels->Box(3)));
    EXPECT_TRUE(lag->isVisible());
    // The lag is in nanoseconds and one turn of the dial is 200 ns, so a lag of 50 ns would read
    // 0.250 turns.
    EXPECT_EQ(lag->text(), QStringLiteral("Lag %1 = %2 turns")
                               .arg(ns(r.lag), here.toString(r.lag / 200.0, 'f', 3)));
    EXPECT_GT(ShownPixelsDifferingFromCanvas(), 0);

    Trigger("ClockReadings");
    EXPECT_FALSE(lag->isVisible());
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
}

// At the default 0.6c the lag is almost a whole turn and the moving hands look alike; one entry
// sets 0.3c, half a turn, with the clocks' readings on, from a running or a paused window.
TEST_F(LectureRoomTest, ShowTheLagSetsAThirdOfLightSpeedWithClockReadingsOn) {
    auto* lag = form_.findChild<QLabel*>("LagPanel");
    auto* speed = form_.findChild<QLabel*>("Panel0");
    ASSERT_TRUE(lag && speed);
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        // The first pass leaves the speed at 0.3c and the readings on. Undoing both here makes the
        // second pass prove that the command sets them again.
        Key(View(), Qt::Key_PageUp);  // away from 0.3c by the scene's own keys first
        if (Action("ClockReadings").isChecked()) Trigger("ClockReadings");
        // Pause is a toggle, so it is triggered only when its state differs from the wanted one.
        if (Action("Pause").isChecked() != paused) Trigger("Pause");
        ASSERT_NE(SpeedRatio(), 0.3);
        Trigger("ShowTheLag");
        EXPECT_EQ(SpeedRatio(), 0.3);
        EXPECT_EQ(Action("Pause").isChecked(), paused);
        EXPECT_TRUE(Action("ClockReadings").isChecked());
        // The panel's text can follow the scene's speed a little later, so it is waited for, not
        // read at once.
        ASSERT_TRUE(RunEventLoopUntil([&] { return speed->text().endsWith("0.3"); }))
            << speed->text().toStdString();
        // Half a turn of the dial: v·L/c² with L = 100 m.
        const Readings r = ReadingsOf(form_.scene());
        // This comes to about 100.069 ns; divided by 200 it is 0.50035, which prints as the 0.500
        // expected below.
        EXPECT_NEAR(r.lag, 0.3 * 100 / 299792458.0 * 1e9, 0.01);
        EXPECT_TRUE(lag->isVisible());
        EXPECT_TRUE(lag->text().endsWith("= 0.500 turns")) << lag->text().toStdString();
    }
}

TEST_F(LectureRoomTest, ClockReadingsMoveApartAtHighSpeedAndGrowWithTheZoom) {
    Trigger("ClockReadings");
    // At 0.999c a moving length shrinks to about 4.5 % of its rest length, which brings the two
    // moving clocks, and so their readings, close together.
    form_.scene().SetSpeed(0.999 * form_.scene().LightSpeed);
    // Steps have to run at the new speed before the pause, or the labels would still be placed for
    // the old one.
    RunEventLoopFor(100);
    Trigger("Pause");
    auto* labels = form_.findChild<ClockFaceLabels*>();
    EXPECT_FALSE(labels->Box(2).intersects(labels->Box(3)));
    const int height = labels->Box(2).height();
    Trigger("Zoom2");
    // Text height need not double exactly when the font is scaled, so 2 px are allowed for
    // rounding.
    EXPECT_GE(labels->Box(2).height(), 2 * height - 2);
    // Boxes are in pixels of the zoomed view and the scene's coordinates are not, hence the factor
    // of 2.
    EXPECT_GT(labels->Box(0).top(), 2 * (form_.scene().LowerY + form_.scene().ClockRadius) - 1);
}

TEST_F(LectureRoomTest, TextSizeScalesPanelsAndStatusBarKeepsTheSceneAndIsRemembered) {
    Trigger("Readings");
    auto* panel = form_.findChild<ReadingsPanel*>();
    const QSize scene = View().size();
    const int status = form_.statusBar()->height();
    ASSERT_EQ(FontPixels(*panel), 11);
    ASSERT_TRUE(Action("LargerText").isEnabled());
    // 11 px is the smallest size, so at the start there is nothing to go down to.
    EXPECT_FALSE(Action("SmallerText").isEnabled());

    Trigger("LargerText");
    Trigger("LargerText");
    // The exact value, 16.5, is rounded up.
    EXPECT_EQ(FontPixels(*panel), 17);  // 150 % of 11 px
    EXPECT_EQ(FontPixels(*form_.statusBar()), 17);
    EXPECT_GT(form_.statusBar()->height(), status);
    EXPECT_EQ(View().size(), scene);
    // Text a user can read at the back of a room is what a new window starts with too.
    {
        // The first window is still open here, so the size has to be stored when it is chosen, not
        // when the window closes.
        TMainForm another;
        EXPECT_EQ(FontPixels(*another.findChild<ReadingsPanel*>()), 17);
        EXPECT_EQ(another.findChild<TextScale*>()->Chosen(), 1.5);
    }
    // Full screen is for a room: large text there, the chosen size again afterwards.
    Trigger("FullScreen");
    // Twice the 11 px base, whatever smaller size was chosen; the choice itself must survive, as
    // the 17 below shows.
    EXPECT_EQ(FontPixels(*panel), 22);
    Trigger("FullScreen");
    EXPECT_EQ(FontPixels(*panel), 17);
    // Ten is more than the steps there are; once the action is disabled, trigger() does nothing.
    for (int i = 0; i < 10; ++i) Trigger("SmallerText");
    EXPECT_EQ(FontPixels(*panel), 11);
    EXPECT_FALSE(Action("SmallerText").isEnabled());
}

TEST_F(LectureRoomTest, ZoomFromTheMenuResizesTheWindowToShowTheWholeScene) {
    const QRect screen = form_.screen()->availableGeometry();
    Trigger("Zoom2");
    EXPECT_TRUE(screen.contains(form_.frameGeometry())) << screen.width();
    // As wide as the screen lets it be; high enough for the scene at twice its size.
    const int room = screen.width() - (form_.frameGeometry().width() - View().width());
    // The view is 541 by 279 at zoom 1, so twice that is 1082 by 558. On a narrower screen the
    // width stops at what the window's frame leaves free.
    EXPECT_EQ(View().width(), std::min(2 * 541, room));
    EXPECT_EQ(View().height(), 2 * 279);
    EXPECT_EQ(form_.findChild<SceneView*>()->Zoom(), 2);
    Trigger("Zoom1");
    EXPECT_EQ(View().size(), QSize(541, 279));
}

}  // namespace
}  // namespace velox
