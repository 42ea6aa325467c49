/*
 * Checks the keys, the readings panel, the clipboard copy and the speed fields that control or
 * report the animation's current frame. Tests let the animation run for some frames and pause it,
 * then compare the scene's frame count with what the panel and the copied text say. Most keys go
 * to the window itself, so that they take the same way through shortcuts as real ones, while typed
 * speeds go to their fields. One test sends keys from within a running step, and the last fixture
 * pauses before the window is shown.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "app_test_support.h"
#include "diagram_input.h"
#include "readings.h"
#include "readings_panel.h"

namespace velox {
namespace {

class FrameControlsTest : public MainFormTest {
  protected:
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
    ReadingsPanel& Panel() { return *form_.findChild<ReadingsPanel*>("ReadingsPanel"); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    // Runs the animation a little, then pauses it with P.
    void RunThenPause(int frames) {
        // Counted from the present frame, since the animation has been running since SetUp showed
        // the window.
        const int start = form_.scene().FrameCount;
        ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount >= start + frames; }));
        Key(Qt::Key_P);
        ASSERT_TRUE(Driver().IsPaused());
    }
    // Goes through the action and the system clipboard, so it replaces whatever the clipboard
    // held.
    QString Copied() {
        Action("CopyReadings").trigger();
        return QGuiApplication::clipboard()->text();
    }
    // Worked out from the scene at the time of the call, so it matches a copied text only while
    // the same frame is shown.
    QString Expected() {
        return QString::fromStdString(ReadingsAsText(ReadingsOf(form_.scene())));
    }
};

TEST_F(FrameControlsTest, PanelIsHiddenAtStartAndF2ShowsItBesideAnUnchangedScene) {
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(Action("Readings").shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Action("CopyReadings").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    Action("Readings").trigger();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Panel().isFloating());
    RunEventLoopFor(50);
    // The window grows taller for the panel's rows; the scene keeps its size below it.
    EXPECT_EQ(View().width(), 541);
    // The scene's own size is checked besides the view's: a layout pass at another size would
    // change these fields.
    EXPECT_EQ(form_.scene().SceneWidth, 541);
    EXPECT_EQ(form_.scene().SceneHeight, 279);
}

TEST_F(FrameControlsTest, PTogglesThePauseAndOnlyThat) {
    // Kept for the end, where it shows that neither press of P was also taken for a speed entry.
    const std::string speedText = form_.PanelText(0).toStdString();
    Key(Qt::Key_P);
    EXPECT_TRUE(Driver().IsPaused());
    EXPECT_TRUE(Action("Pause").isChecked());
    const int frame = form_.scene().FrameCount;
    RunEventLoopFor(50);
    EXPECT_EQ(form_.scene().FrameCount, frame);
    Key(Qt::Key_P);
    EXPECT_FALSE(Driver().IsPaused());
    EXPECT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount > frame; }));
    EXPECT_EQ(form_.PanelText(0).toStdString(), speedText);
}

TEST_F(FrameControlsTest, StepKeysPauseAndStepOneOrAHundredFrames) {
    QSignalSpy shown(&form_, &TMainForm::FrameShown);
    // At frame 120 or later, the first jump back by a hundred has its full length, and only the
    // second one runs into the start.
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount >= 120; }));
    Key(Qt::Key_Period);
    ASSERT_TRUE(RunEventLoopUntil([&] { return Driver().IsPaused(); }));
    // Lets whatever the first press set off come to an end, so that the frame noted next is one
    // that stays.
    RunEventLoopFor(20);
    const int frame = form_.scene().FrameCount;
    // A step forward and back has to bring back the same readings in full, not just the same frame
    // number.
    const QString before = Copied();

    Key(Qt::Key_Period);
    EXPECT_EQ(form_.scene().FrameCount, frame + 1);
    Key(Qt::Key_Comma);
    EXPECT_EQ(form_.scene().FrameCount, frame);
    EXPECT_EQ(Copied(), before);
    Key(Qt::Key_Greater, Qt::ShiftModifier);
    EXPECT_EQ(form_.scene().FrameCount, frame + 100);
    // The hundred-frame steps are sent both as the shifted character and as the plain key with
    // Shift, because a key event may name either.
    Key(Qt::Key_Comma, Qt::ShiftModifier);
    EXPECT_EQ(form_.scene().FrameCount, frame);
    EXPECT_EQ(Copied(), before);
    // Back stops at the crossing's first frame.
    Key(Qt::Key_Less, Qt::ShiftModifier);
    // From frame 150, say, the first press gives 50 and the second stops at 1 instead of going on
    // to -50.
    Key(Qt::Key_Less, Qt::ShiftModifier);
    EXPECT_EQ(form_.scene().FrameCount, 1);
    EXPECT_TRUE(Driver().IsPaused());
    // The spy has been counting since before the pause, so the number depends on timing and only a
    // lower bound can be checked.
    EXPECT_GT(shown.count(), 5);
}

TEST_F(FrameControlsTest, CopyGivesTheReadingsTextOfTheFrameOnScreen) {
    RunThenPause(10);
    const QString text = Copied();
    EXPECT_EQ(text, Expected());
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("frame\t%1\t\nvelocity\t").arg(form_.scene().FrameCount)));
    EXPECT_EQ(text.count(QLatin1Char('\n')), 14);
}

TEST_F(FrameControlsTest, PanelShowsTheReadingsNamedInTheUsersNotation) {
    // Set before the panel is shown; German writes a decimal comma, so text formatted without
    // regard to the locale fails below.
    Panel().setLocale(QLocale(QLocale::German, QLocale::Germany));
    Action("Readings").trigger();
    RunThenPause(10);
    const Readings r = ReadingsOf(form_.scene());
    EXPECT_EQ(Panel().ValueText("frame"), QString::number(r.frame));
    // At 0.6c, gamma is 1 / sqrt(1 - 0.36) = 1 / 0.8 = 1.25, which shortens the 200 m ship to 200
    // / 1.25 = 160 m.
    EXPECT_EQ(Panel().ValueText("v_over_c"), "0,6000");
    EXPECT_EQ(Panel().ValueText("gamma"), "1,25000");
    EXPECT_EQ(Panel().ValueText("ship_length"), "160,00 m (200 m at rest)");
    EXPECT_EQ(Panel().ValueText("rear_face_width"),
              QStringLiteral("%1 px").arg(r.rear_face_width));
    EXPECT_EQ(Panel().ValueText("front_face_width"),
              QStringLiteral("%1 px").arg(r.front_face_width));
    for (const char* name : {"frame", "velocity", "v_over_c", "gamma", "parked_clock",
                             "rear_clock", "front_clock", "lag", "lag_closed_form",
                             "ship_length", "rear_face_width", "front_face_width"}) {
        // The labels are found by object name, so renaming one in the panel has to be matched in
        // this list.
        const auto* value = Panel().findChild<QLabel*>(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_FALSE(value->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(value->text().isEmpty()) << name;
    }
    // The lag beside its closed form, to the digits shown.
    EXPECT_EQ(Panel().ValueText("lag"), Panel().ValueText("lag_closed_form"));
}

TEST_F(FrameControlsTest, SliderScrubsTheCrossingAndTheReadingsFollow) {
    Action("Readings").trigger();
    RunThenPause(30);
    const int latest = form_.scene().FrameCount;
    auto* slider = Panel().findChild<QSlider*>("FrameSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), latest);
    EXPECT_EQ(slider->minimum(), 1);
    // The slider's signal is handled during this call, so the scene can be checked straight away.
    slider->setValue(7);
    EXPECT_EQ(form_.scene().FrameCount, 7);
    EXPECT_EQ(Panel().ValueText("frame"), "7");
    EXPECT_EQ(Copied(), Expected());
    // Going back does not drop the later frames: the slider still reaches up to the latest one,
    // and the next lines return to it.
    EXPECT_EQ(slider->maximum(), latest);
    slider->setValue(latest);
    EXPECT_EQ(form_.scene().FrameCount, latest);
}

TEST_F(FrameControlsTest, TypedSpeedActsAsASpeedKeyAndBadInputChangesNothing) {
    Action("Readings").trigger();
    RunThenPause(5);
    auto* gamma = Panel().findChild<QLineEdit*>("GammaField");
    auto* ratio = Panel().findChild<QLineEdit*>("SpeedRatioField");
    auto* message = Panel().findChild<QLabel*>("SpeedMessage");
    ASSERT_TRUE(gamma && ratio && message);

    gamma->setText("2");
    QTest::keyClick(gamma, Qt::Key_Return);
    // Gamma 2 gives v/c = sqrt(1 - 1/4) = sqrt(0.75), about 0.8660, which the window's panel shows
    // as 0.866.
    EXPECT_DOUBLE_EQ(form_.scene().Velocity / form_.scene().LightSpeed, std::sqrt(0.75));
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.866");
    EXPECT_EQ(Panel().ValueText("gamma"), "2.00000");
    EXPECT_TRUE(message->text().isEmpty());

    const double velocity = form_.scene().Velocity;
    // In turn: not a number, nothing at all, a ratio above that of light, and one refused although
    // it lies between 0 and 1.
    for (const char* bad : {"abc", "", "1.5", "0.001"}) {
        ratio->setText(bad);
        QTest::keyClick(ratio, Qt::Key_Return);
        // Compared exactly, because a refused entry must leave the velocity untouched, not set it
        // again to nearly the same value.
        EXPECT_EQ(form_.scene().Velocity, velocity) << bad;
        EXPECT_FALSE(message->text().isEmpty()) << bad;
        // Worded by the window for a translation, yet in English the very sentence of the parser.
        EXPECT_EQ(message->text().toStdString(),
                  ParseSpeedEntry(bad, SpeedQuantity::Ratio, ".").reason);
    }
    ratio->setText("0.999");
    QTest::keyClick(ratio, Qt::Key_Return);
    EXPECT_EQ(form_.PanelText(0), "Relative Velocity: 0.999");
    // An accepted entry also clears the message that the last refused one left.
    EXPECT_TRUE(message->text().isEmpty());
}

// Nearly every real key lands inside an animation step, in the middle of a frame: after the
// step has counted the new frame and before it has drawn it.
TEST_F(FrameControlsTest, KeysInsideAStepNeitherStepInsideItNorLoseTheCrossing) {
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount >= 30; }));
    // Runs act once in the middle of a frame. The poll notes the frame count between steps; when
    // it next fires inside a step and the count differs, the step has already moved on to its new
    // frame. With 40 noted outside, a poll inside that still reads 40 waits and one that reads 41
    // acts.
    auto midFrame = [&](std::function<void()> act) {
        // The value -1 means no count noted yet, so a poll that first fires inside a step has
        // nothing to compare with and does not act.
        int outside = -1;
        bool done = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!Driver().InStep()) {
                outside = form_.scene().FrameCount;
            } else if (!done && outside >= 0 && form_.scene().FrameCount != outside) {
                // Set before act, which may process events and so let this timer fire again within
                // the same step.
                done = true;
                act();
            }
        });
        poll.start();
        return RunEventLoopUntil([&] { return done; });
    };
    // Showing the panel reads the readings at once.
    ASSERT_TRUE(midFrame([&] { Key(Qt::Key_F2); }));
    ASSERT_TRUE(Panel().isVisible());
    int frameInside = -1;
    ASSERT_TRUE(midFrame([&] {
        // Already the new frame's number, though that frame is not finished yet.
        frameInside = form_.scene().FrameCount;
        Key(Qt::Key_Period);
    }));
    // The key only asks for the pause here; the step it landed in has to end first.
    ASSERT_TRUE(RunEventLoopUntil([&] { return Driver().IsPaused(); }));
    RunEventLoopFor(20);
    // The running step finished its frame, then came the step, and nothing more.
    EXPECT_EQ(form_.scene().FrameCount, frameInside + 1);
    // The frames before the interrupted one have to be still there to go back to, right down to
    // the first.
    Key(Qt::Key_Less, Qt::ShiftModifier);
    EXPECT_EQ(form_.scene().FrameCount, 1);
}

TEST_F(FrameControlsTest, ClosingTheWindowLeavesNoPanelBehind) {
    Action("Readings").trigger();
    ASSERT_TRUE(Panel().isVisible());
    // TearDown closes the window and checks that no top-level window stays visible.
}


// Started paused (as --paused starts it), the window shows the crossing's first frame, frame 1,
// drawn and recorded as a step draws it: stepping back returns to it, and the diagram starts
// at it.
class PausedStartTest : public FrameControlsTest {
  protected:
    // The form already exists as a member, so it can be paused before the base SetUp shows it;
    // paused afterwards, some steps might have run.
    void SetUp() override {
        form_.findChild<QAction*>("Pause")->setChecked(true);
        FrameControlsTest::SetUp();
    }
};

TEST_F(PausedStartTest, ShowsFrameOneWhereSteppingBackStopsAndTheDiagramStarts) {
    // Time enough for an animation that was not really paused to move past frame 1.
    RunEventLoopFor(50);
    EXPECT_EQ(form_.scene().FrameCount, 1);
    EXPECT_EQ(form_.timeline().First(), 1);
    EXPECT_EQ(form_.timeline().Latest(), 1);
    EXPECT_TRUE(Copied().startsWith(QStringLiteral("frame\t1\t\n")));
    const DiagramInput input = DiagramInputFromScene(form_.scene());
    EXPECT_EQ(input.FrameCount, 1);
    EXPECT_EQ(input.FirstFrame, 1);
    const QString first = Copied();
    Key(Qt::Key_Period);
    EXPECT_EQ(form_.scene().FrameCount, 2);
    Key(Qt::Key_Comma);
    // The first comma undoes the step to frame 2; this second one has nowhere to go and must leave
    // frame 1 and its readings alone.
    Key(Qt::Key_Comma);
    EXPECT_EQ(form_.scene().FrameCount, 1);
    EXPECT_EQ(Copied(), first);
    EXPECT_TRUE(Driver().IsPaused());
}

}  // namespace
}  // namespace velox
