#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app_test_support.h"
#include "scene_view.h"
#include "shown_picture.h"

namespace velox {
namespace {

class ClassroomViewTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Driver().Stop();
        RunEventLoopFor(30);
    }
    SceneView& Scene() { return *form_.findChild<SceneView*>(); }
    void Trigger(const char* name) {
        form_.findChild<QAction*>(QLatin1String(name))->trigger();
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
        if (shown.size() != QSize(canvas.Width() * zoom, canvas.Height() * zoom)) return -1;
        int wrong = 0;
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
    EXPECT_EQ(form_.canvas().Width(), 541 / 2);
    EXPECT_EQ(form_.canvas().Height(), 279 / 2);
    EXPECT_EQ(BlocksShownWrong(Theme::Dark), 0);

    Trigger("LightTheme");
    EXPECT_EQ(BlocksShownWrong(Theme::Light), 0);
    Driver().Start();  // a few steps presented in the light theme
    RunEventLoopFor(100);
    Driver().Stop();
    RunEventLoopFor(50);
    EXPECT_EQ(BlocksShownWrong(Theme::Light), 0);

    Trigger("Zoom1");
    Trigger("LightTheme");
    EXPECT_EQ(form_.canvas().Width(), 541);
    EXPECT_EQ(BlocksShownWrong(Theme::Dark), 0);
}

TEST_F(ClassroomViewTest, FitKeepsTheDesignedSceneAndFullScreenFitsUntilLeft) {
    Trigger("Zoom3");
    Trigger("ZoomFit");
    EXPECT_EQ(Scene().Zoom(), 1);
    const QSize frame = form_.size() - Scene().size();
    form_.resize(QSize(2 * 541 + 1, 2 * 279 + 1) + frame);
    RunEventLoopFor(50);
    EXPECT_EQ(Scene().Zoom(), 2);
    EXPECT_EQ(form_.canvas().Width(), 541);
    EXPECT_EQ(form_.canvas().Height(), 279);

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

}  // namespace
}  // namespace velox
