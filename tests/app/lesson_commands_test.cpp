/*
 * Runs lessons in the main window as a learner or a teacher would and checks where the scene
 * stops, what the lesson panel shows and what is saved. Starting a lesson brings the scene to a
 * set frame and asks a question; answering or revealing lets it run on to the deciding frame,
 * where the verdict and explanation appear. Those steps happen while the event loop runs, so each
 * is waited for before the next input. The panel exists only after a lesson has started or the
 * panel has been toggled on, and the tests must reach it in that order.
 */
#include "lesson_commands.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app_test_support.h"
#include "lesson_panel.h"
#include "readings_panel.h"
#include "scene.h"

namespace velox {
namespace {

class LessonCommandsTest : public MainFormTest {
  protected:
    // Call this only once the panel exists: the pointer is null before the first lesson, which two
    // tests check directly.
    LessonPanel& Panel() { return *form_.lessons().Panel(); }
    // Uses EXPECT_NE because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    template <typename Widget>
    Widget& Part(const char* name) {
        auto* widget = Panel().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    QWidget* Focused() { return QApplication::focusWidget(); }
    // Keys go to the window, not to a widget, so Qt passes them to whatever has the focus; that
    // makes the focus order part of the test.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_.windowHandle(), key, modifiers);
    }
    // The explanation is hidden until the answer is shown, so its visibility marks the end of the
    // run.
    bool Revealed() { return Part<QLabel>("LessonExplanation").isVisible(); }
};

TEST_F(LessonCommandsTest, HelpListsEveryBuiltInLessonByItsTitle) {
    auto* lessons = form_.findChild<QMenu*>(QStringLiteral("Lessons"));
    ASSERT_NE(lessons, nullptr);
    QStringList names;
    for (QAction* action : lessons->actions()) names << action->objectName();
    // Order counts as well as content: a new built-in lesson has to be added here at its place in
    // the menu.
    EXPECT_EQ(names,
              (QStringList{"Lesson-contraction", "Lesson-gamma-near-c", "Lesson-lag",
                           "Lesson-light-pulses", "Lesson-simultaneity", "Lesson-synchronised",
                           "Lesson-time-dilation"}));
    EXPECT_EQ(form_.findChild<QAction*>(QStringLiteral("Lesson-lag"))->text(),
              QStringLiteral("How large is the lag?"));
    EXPECT_EQ(form_.lessons().Panel(), nullptr) << "no lesson, no panel";
}

// A whole lesson by keyboard alone: the question takes the focus, the arrows move between the
// choices, Space chooses, Enter answers; the scene runs to the deciding moment and stops there,
// and the verdict takes the focus with the explanation as what a screen reader reads after it.
TEST_F(LessonCommandsTest, TimeDilationByKeyboardRunsToTheDecidingFrame) {
    ASSERT_TRUE(form_.lessons().Start(QStringLiteral("time-dilation")));
    // The setup has run to frame 200 and waits there, paused, for the answer.
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().Shown.Frame == 200; }));
    EXPECT_TRUE(Driver().IsPaused());
    EXPECT_NEAR(SpeedRatio(), 0.6, 1e-12);
    EXPECT_TRUE(form_.findChild<ReadingsPanel*>()->isVisible()) << "the setup's panels";
    EXPECT_EQ(Focused(), &Part<QLabel>("LessonQuestion"));

    Key(Qt::Key_Tab);  // the first choice
    auto* first = qobject_cast<QRadioButton*>(Focused());
    ASSERT_NE(first, nullptr);
    Key(Qt::Key_Down);   // the second: the ship's clocks
    Key(Qt::Key_Space);  // chosen
    ASSERT_TRUE(qobject_cast<QRadioButton*>(Focused())->isChecked());
    EXPECT_NE(Focused(), first);
    // Each choice's number is its access key (which clicks it after a moment, as a mouse would).
    Key(Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(
        RunEventLoopUntil([&] { return Panel().findChildren<QRadioButton*>()[2]->isChecked(); }));
    // Goes back to the second choice, the right one, since the verdict and the saved row below
    // depend on it.
    Key(Qt::Key_2, Qt::AltModifier);
    RunEventLoopUntil([&] { return Panel().findChildren<QRadioButton*>()[1]->isChecked(); });
    ASSERT_TRUE(Panel().findChildren<QRadioButton*>()[1]->isChecked());
    Part<QPushButton>("LessonAnswer").setFocus();
    Key(Qt::Key_Return);

    // The 1000 frames to come would take about 5 s at 200 frames per second, so this wait gets a
    // longer limit of its own.
    ASSERT_TRUE(RunEventLoopUntil([&] { return Revealed(); }, 20000));
    // The question covers 1000 ns of parked time at one frame per nanosecond: 200 + 1000 = 1200.
    // At 0.6c the ship's clocks advance 1000 × √(1 − 0.36) = 800 ns meanwhile, the figure looked
    // for in the spoken description.
    EXPECT_EQ(form_.scene().Shown.Frame, 1200);
    EXPECT_TRUE(Driver().IsPaused());
    QLabel& verdict = Part<QLabel>("LessonVerdict");
    EXPECT_TRUE(verdict.text().startsWith(QStringLiteral("Right.")));
    EXPECT_EQ(Focused(), &verdict);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&verdict);
    ASSERT_NE(spoken, nullptr);
    EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith(QStringLiteral("Right.")));
    EXPECT_TRUE(spoken->text(QAccessible::Description).contains(QStringLiteral("800 ns")));
    // The deciding readings follow the explanation.
    EXPECT_TRUE(
        Part<QLabel>("LessonExplanation")
            .text()
            .contains(QStringLiteral("parked_clock = 1,201 ns")) ||
        Part<QLabel>("LessonExplanation").text().contains(QStringLiteral("parked_clock = 1201 ns")))
        << Part<QLabel>("LessonExplanation").text().toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.csv"));
    // An empty string means the file was written; a failure returns a message instead.
    EXPECT_EQ(form_.lessons().SaveAnswersTo(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The question is quoted because it contains a comma, and the answer, having none, is not. No
    // confidence was given, so that field stays empty between its commas. Rows end in CR LF, which
    // is why the file is compared as bytes.
    EXPECT_EQ(saved.readAll(),
              QByteArray("lesson,step,question,answer,confidence,verdict\r\n"
                         "time-dilation,1,\"The ship passes at 0.6c. In the next 1000 ns of "
                         "parked time, which hands turn less?\",The ship's clocks',,right\r\n"));
    // Saving into a missing folder reports an error and must not create the folder.
    EXPECT_NE(form_.lessons().SaveAnswersTo(dir.filePath(QStringLiteral("none/answers.csv"))),
              QString());
    EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("none")));
}

// Class mode: the question large and nothing to answer; a key press reveals, here a pulse's
// next departure reached frame by frame.
TEST_F(LessonCommandsTest, ClassModeAsksNothingAndRevealsOnAKey) {
    form_.findChild<QAction*>(QStringLiteral("LessonToggle"))->trigger();  // F5
    ASSERT_NE(form_.lessons().Panel(), nullptr);
    EXPECT_TRUE(Panel().isVisible());
    // Class mode is set on the panel, so the panel is opened first, by its toggle, before any
    // lesson starts.
    Panel().SetClassMode(true);
    ASSERT_TRUE(form_.lessons().Start(QStringLiteral("light-pulses")));
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().Shown.Frame == 1; }));
    EXPECT_FALSE(Part<QLineEdit>("LessonNumber").isVisible());
    EXPECT_FALSE(Part<QPushButton>("LessonAnswer").isVisible());
    // QFontInfo gives the size in pixels even for a font set in points. The factor is 1.9 and not
    // 2 to leave room for rounding.
    EXPECT_GE(QFontInfo(Part<QLabel>("LessonQuestion").font()).pixelSize(),
              1.9 * QFontInfo(Panel().font()).pixelSize());
    // Without this, a panel size of 0 would let the comparison above pass for any question size.
    EXPECT_GT(QFontInfo(Panel().font()).pixelSize(), 0);
    // Space in the scene closes the program, so the button must have the focus for the key to
    // reveal the answer.
    Part<QPushButton>("LessonReveal").setFocus();
    Key(Qt::Key_Space);
    ASSERT_TRUE(RunEventLoopUntil([&] { return Revealed(); }));
    EXPECT_EQ(form_.scene().Shown.Frame, 202);
    EXPECT_TRUE(
        Part<QLabel>("LessonVerdict").text().startsWith(QStringLiteral("The answer: 200 ns")));
    EXPECT_TRUE(
        Part<QLabel>("LessonExplanation").text().contains(QStringLiteral("parked_clock = ")));
}

TEST_F(LessonCommandsTest, ALessonWithAProblemStartsNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON breaks off after its first member, so it cannot be parsed.
    file.write("{\"version\": 1,");
    file.close();
    const int frame = form_.scene().Shown.Frame;
    // The message box is closed by a key, as a user closes it.
    QTimer::singleShot(200, [] {
        // The timer is set before Start, because a modal message box holds Start until it is
        // closed; with no box open, no key is sent.
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    // Start takes a file's path here, where the other tests give it a built-in lesson's name.
    EXPECT_FALSE(form_.lessons().Start(path));
    EXPECT_EQ(form_.lessons().Panel(), nullptr);
    EXPECT_FALSE(Driver().IsPaused());
    EXPECT_GE(form_.scene().Shown.Frame, frame) << "the crossing goes on";
}

}  // namespace
}  // namespace velox
