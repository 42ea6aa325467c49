/*
 * Checks that a diagram setup file opened through the commands object brings the scene, the panel
 * and its events to the stated values, and that a refused file leaves them as they were. Each test
 * first pauses the window's own crossing with the panel open, then opens the same small setup from
 * a temporary directory. One test saves it again and compares what both files parse to; the other
 * opens a spoiled copy and compares the state and the panel's picture with those before.
 */
#include "diagram_setup_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app_test_support.h"
#include "scene.h"
#include "spacetime_diagram_panel.h"

namespace velox {
namespace {

class DiagramSetupCommandsTest : public MainFormTest {
  protected:
    DiagramSetupCommands& Commands() { return *form_.findChild<DiagramSetupCommands*>(); }
    SpacetimeDiagramPanel& Panel() { return *form_.findChild<SpacetimeDiagramPanel*>(); }
    QString Write(const char* name, const QByteArray& text) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed, and its text flushed, when it goes out of scope on return, so the
        // caller can open the path at once.
        file.write(text);
        return path;
    }
    // Opens the panel on a paused frame of the window's own crossing.
    void OpenPaused() {
        ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount > 100; }));
        form_.findChild<QAction*>("Pause")->trigger();
        Panel().show();
        ASSERT_TRUE(RunEventLoopUntil([&] { return Panel().isVisible(); }));
    }
    QTemporaryDir dir_;
};

constexpr char kLab[] =
    "{\"velox_diagram_setup\": 1, \"diagram_frame_beta\": 0.25, \"speed\": 0.8, \"frame\": 300,\n"
    " \"events\": [{\"name\": \"B\", \"parked_x_m\": 40, \"parked_ct_m\": 120},\n"
    "            {\"name\": \"Q\", \"parked_x_m\": -12.5, \"parked_ct_m\": 60}]}\n";

TEST_F(DiagramSetupCommandsTest, OpeningASetupShowsItAndSavingGivesItBack) {
    OpenPaused();
    EXPECT_EQ(Commands().OpenFrom(Write("lab.json", kLab)), QString());
    RunEventLoopFor(50);
    EXPECT_TRUE(Driver().IsPaused());
    EXPECT_DOUBLE_EQ(SpeedRatio(), 0.8);
    // OpenPaused waits only until the frame count passes 100, so 300 has to come from the setup.
    EXPECT_EQ(form_.scene().Shown.Frame, 300);
    EXPECT_TRUE(Panel().Boosted());
    EXPECT_EQ(Panel().FrameBeta(), 0.25);
    ASSERT_EQ(Panel().Events().All().size(), 2u);
    EXPECT_EQ(Panel().Events().All()[1].name, 'Q');
    EXPECT_EQ(Panel().Events().All()[1].parked.x, -12.5);

    // Saved through the atomic writer, the file reads back as the setup opened.
    const QString saved = dir_.filePath(QStringLiteral("saved.json"));
    ASSERT_EQ(Commands().SaveTo(saved), QString());
    const DiagramSetupResult read = ReadDiagramSetupFile(saved.toStdString());
    ASSERT_TRUE(read.ok) << read.message;
    const DiagramSetupResult opened = ParseDiagramSetup(kLab);
    EXPECT_EQ(read.setup.frameBeta, opened.setup.frameBeta);
    EXPECT_EQ(read.setup.speed, opened.setup.speed);
    EXPECT_EQ(read.setup.frame, opened.setup.frame);
    ASSERT_EQ(read.setup.events.size(), 2u);
    EXPECT_EQ(read.setup.events[0].parked.ct, 120.0);
    // The two are lab.json and saved.json. Hidden files are listed too, so a temporary file with a
    // leading dot would be counted.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "nothing left beside the saved file";
}

TEST_F(DiagramSetupCommandsTest, ARefusedSetupShowsOneMessageAndChangesNothing) {
    OpenPaused();
    ASSERT_EQ(Commands().OpenFrom(Write("lab.json", kLab)), QString());
    RunEventLoopFor(50);
    const int frame = form_.scene().Shown.Frame;
    const QImage before = Panel().grab().toImage();
    QByteArray twice = kLab;
    // Renames the second event from Q to B, the first one's name, and leaves the line numbers as
    // they are.
    twice.replace("\"Q\"", "\"B\"");
    QStringList shown;
    // Queued before Open, which does not return while its modal message box is up: the box's own
    // event loop runs this, notes the text and closes the box. Queued afterwards, it would come
    // too late and the test would hang.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->close();
        }
    });
    Commands().Open(Write("twice.json", twice));
    EXPECT_EQ(shown, QStringList{QStringLiteral("twice.json:3: events[1].name: names an event twice")});
    RunEventLoopFor(50);
    EXPECT_EQ(form_.scene().Shown.Frame, frame);
    EXPECT_DOUBLE_EQ(SpeedRatio(), 0.8);
    EXPECT_EQ(Panel().FrameBeta(), 0.25);
    ASSERT_EQ(Panel().Events().All().size(), 2u);
    EXPECT_EQ(Panel().Events().All()[1].name, 'Q');
    EXPECT_EQ(Panel().grab().toImage(), before);
}

}  // namespace
}  // namespace velox
