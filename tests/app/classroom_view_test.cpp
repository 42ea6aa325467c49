/*
 * Checks zoom, theme, full screen, picture saving, GIF recording and command-line options by
 * comparing what reaches the screen or a file with the form's canvas. The fixture stops the
 * animation once the window is up, so that the canvas and the grabbed picture belong to the same
 * frame; tests that need motion start the driver themselves. Most changes go through the window's
 * named actions, followed by a short run of the event loop that lets layout and painting catch up.
 * The command-line test builds a form of its own, since its options have to be in place before the
 * window is shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <QWindow>
#include <gif_lib.h>

#include "app_test_support.h"
#include "command_line.h"
#include "figure_commands.h"
#include "scene_view.h"
#include "shown_picture.h"
#include "virtual_keys.h"
#include "window_options.h"

namespace velox {
namespace {

class ClassroomViewTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // A step between the screen grab and the reading of the canvas would make correct pixels
        // count as wrong.
        Driver().Stop();
        RunEventLoopFor(30);
    }
    SceneView& Scene() { return *form_.findChild<SceneView*>(); }
    void Trigger(const char* name) {
        form_.findChild<QAction*>(QLatin1String(name))->trigger();
        // The action itself runs at once, but the resizing and repainting it causes may still be
        // waiting in the event queue.
        RunEventLoopFor(50);
    }
    // Scene pixels whose zoom x zoom block on the screen is not all their shown colour.
    int BlocksShownWrong(Theme theme) {
        const int zoom = Scene().Zoom();
        const PixelCanvas& canvas = form_.canvas();
        const QPoint origin = Scene().mapTo(&form_, QPoint(0, 0));
        const QImage shown = form_.screen()
                                 ->grabWindow(form_.winId(), origin.x(), origin.y(),
                                              canvas.Width() * zoom, canvas.Height() * zoom)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // A grab of another size would be read out of step with the canvas, so it gives -1, which
        // fails the callers' comparison with 0.
        if (shown.size() != QSize(canvas.Width() * zoom, canvas.Height() * zoom)) return -1;
        int wrong = 0;
        // Integer division takes each screen pixel back to its scene pixel: at zoom 3, screen
        // columns 3, 4 and 5 all belong to canvas column 1.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += (shown.pixel(x, y) & 0xFFFFFFu) !=
                         ShownColor(canvas.PixelAt(x / zoom, y / zoom), theme);
        return wrong;
    }
};

TEST_F(ClassroomViewTest, ZoomLaysTheSceneOutSmallerAndShowsItInBlocksInEitherTheme) {
    ASSERT_EQ(form_.canvas().Width(), 541);
    Trigger("Zoom2");
    EXPECT_EQ(Scene().Zoom(), 2);
    // The window grows to show the whole scene at that zoom, as far as the screen lets it.
    EXPECT_EQ(form_.canvas().Width(), View().width() / 2);
    // The height is expected in full, whereas the width above follows the view, which the screen
    // may hold narrower than two times 541.
    EXPECT_EQ(form_.canvas().Height(), 279);
    EXPECT_EQ(BlocksShownWrong(Theme::Dark), 0);

    Trigger("LightTheme");
    EXPECT_EQ(BlocksShownWrong(Theme::Light), 0);
    Driver().Start();  // a few steps presented in the light theme
    RunEventLoopFor(100);
    Driver().Stop();
    RunEventLoopFor(50);
    EXPECT_EQ(BlocksShownWrong(Theme::Light), 0);

    Trigger("Zoom1");
    // The theme action is a toggle: this second trigger brings the dark theme back.
    Trigger("LightTheme");
    EXPECT_EQ(form_.canvas().Width(), 541);
    EXPECT_EQ(BlocksShownWrong(Theme::Dark), 0);
}

TEST_F(ClassroomViewTest, FitKeepsTheDesignedSceneAndFullScreenFitsUntilLeft) {
    Trigger("Zoom3");
    Trigger("ZoomFit");
    EXPECT_EQ(Scene().Zoom(), 1);
    // What the form needs around the scene view, so that the resize below can be stated as the
    // size left for the scene.
    const QSize frame = form_.size() - Scene().size();
    // This leaves 1083 x 559 for the scene, one pixel more each way than zoom 2 fills. Fit has to
    // settle on the whole zoom 2 and keep the 541 x 279 canvas.
    form_.resize(QSize(2 * 541 + 1, 2 * 279 + 1) + frame);
    RunEventLoopFor(50);
    EXPECT_EQ(Scene().Zoom(), 2);
    EXPECT_EQ(form_.canvas().Width(), 541);
    EXPECT_EQ(form_.canvas().Height(), 279);

    // A choice other than Fit is made first; otherwise leaving full screen could not show that the
    // earlier choice comes back.
    Trigger("Zoom4");
    QTest::keyClick(form_.windowHandle(), Qt::Key_F11);
    RunEventLoopFor(50);
    EXPECT_TRUE(form_.isFullScreen());
    EXPECT_EQ(Scene().ZoomChoice(), SceneView::kFit);
    EXPECT_TRUE(form_.findChild<QAction*>("ZoomFit")->isChecked());
    QTest::keyClick(form_.windowHandle(), Qt::Key_F11);
    RunEventLoopFor(50);
    EXPECT_FALSE(form_.isFullScreen());
    EXPECT_EQ(Scene().ZoomChoice(), 4);
}

TEST_F(ClassroomViewTest, SavePictureWritesTheSceneAsShown) {
    Trigger("Zoom2");
    Trigger("LightTheme");
    QTemporaryDir dir;
    auto* commands = form_.findChild<FigureCommands*>();
    EXPECT_EQ(commands->SavePictureTo(dir.filePath("a.png")), QString());
    const QImage picture(dir.filePath("a.png"));
    // The file holds the picture at the shown zoom, two pixels each way for one of the canvas, not
    // the bare canvas.
    ASSERT_EQ(picture.size(), QSize(form_.canvas().Width() * 2, form_.canvas().Height() * 2));
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            wrong += (picture.pixel(x, y) & 0xFFFFFFu) !=
                     ShownColor(form_.canvas().PixelAt(x / 2, y / 2), Theme::Light);
    EXPECT_EQ(wrong, 0);
    // The directory "no" was not created, so saving there has to return a message and leave no
    // file.
    EXPECT_NE(commands->SavePictureTo(dir.filePath("no/a.png")), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath("no/a.png")));
}

// Counts the pictures in a GIF file by decoding all of it, and gives the logical screen size
// through size. Returns -1 if the file cannot be opened, leaving size untouched, or if decoding
// fails, so a truncated recording does not pass as a short one.
int GifPictures(const QString& path, QSize* size) {
    int status = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &status);
    if (gif == nullptr) return -1;
    const int pictures = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    *size = QSize(gif->SWidth, gif->SHeight);
    // Reached whether or not the decoding worked; the sizes and the count are read before it, as
    // closing frees gif.
    DGifCloseFile(gif, &status);
    return pictures;
}

TEST_F(ClassroomViewTest, RecordTakesASecondOrACrossingAndCancelLeavesNoFile) {
    QTemporaryDir dir;
    auto* commands = form_.findChild<FigureCommands*>();
    // SetUp stopped the driver, and a recording takes its pictures from the steps.
    Driver().Start();
    // One second at the default 200 steps a second: every 8th of 200 steps.
    ASSERT_TRUE(commands->StartRecording(dir.filePath("second.gif"), 1));
    EXPECT_NE(form_.findChild<QWidget*>("RecordProgress"), nullptr);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !commands->IsRecording(); }, 60000));
    QSize size;
    EXPECT_EQ(GifPictures(dir.filePath("second.gif"), &size), 25);
    EXPECT_EQ(size, QSize(541, 279));

    // A length of 0 asks for a whole crossing, so the recording is still under way when it is
    // cancelled 100 ms later.
    ASSERT_TRUE(commands->StartRecording(dir.filePath("cancelled.gif"), 0));
    RunEventLoopFor(100);
    commands->CancelRecording();
    EXPECT_FALSE(commands->IsRecording());
    RunEventLoopFor(50);
    EXPECT_FALSE(QFile::exists(dir.filePath("cancelled.gif")));
    // Listing the directory also catches a partial recording left under some other name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"second.gif"});

    // A crossing, from the ship's start to its restart, run as fast as possible at 0.999c.
    form_.SetPace(0);
    // Handed straight to the scene, so the result does not depend on which widget has the keyboard
    // focus.
    form_.scene().FormKeyDown(kKeyHome);
    ASSERT_TRUE(commands->StartRecording(dir.filePath("crossing.gif"), 0));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !commands->IsRecording(); }, 120000));
    const int pictures = GifPictures(dir.filePath("crossing.gif"), &size);
    EXPECT_GT(pictures, 3);
    Driver().Stop();
}

TEST(WindowOptionsTest, CommandLineStartsTheWindowAsAsked) {
    TMainForm form;
    ApplyWindowOptions(form, ParseCommandLine({"--speed", "0.9", "--pace", "max", "--paused",
                                               "--zoom", "3", "--theme", "light"}));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    RunEventLoopFor(30);
    EXPECT_DOUBLE_EQ(form.scene().Velocity / form.scene().LightSpeed, 0.9);
    EXPECT_EQ(form.PanelText(0), "Relative Velocity: 0.9");
    EXPECT_EQ(form.idleDriver().FramesPerSecond(), FramePacer::kAsFastAsPossible);
    EXPECT_TRUE(form.idleDriver().IsPaused());
    EXPECT_TRUE(form.findChild<QAction*>("Pause")->isChecked());
    const auto* view = form.findChild<SceneView*>();
    EXPECT_EQ(view->Zoom(), 3);
    EXPECT_EQ(view->ShownTheme(), Theme::Light);
    EXPECT_TRUE(form.findChild<QAction*>("Zoom3")->isChecked());
    // The window grew to hold the designed scene at zoom 3.
    EXPECT_EQ(form.canvas().Width(), 541);
    EXPECT_EQ(form.canvas().Height(), 279);
    // There is no fixture here to close the window at the end.
    form.close();
}

}  // namespace
}  // namespace velox
