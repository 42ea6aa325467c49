#include <gtest/gtest.h>

#include <QAction>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "app_test_support.h"
#include "scene_view.h"

// Run on a small projector's screen (CMakeLists.txt), too small for the scene at twice its size:
// full screen shows it at a fractional factor, each scene pixel a sharp block.
namespace velox {
namespace {

// Every widget area the scene view paints.
class PaintLog : public QObject {
  public:
    explicit PaintLog(QWidget& view) { view.installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The scene pixel shown at screen position p of an axis of shown pixels showing n scene pixels:
// the blocks are laid end to end, block i ending before floor((i + 1) shown / n).
int SceneAt(int p, int n, int shown) {
    int i = 0;
    while ((i + 1) * shown / n <= p) ++i;
    return i;
}

class FullScreenBlocksTest : public MainFormTest {
  protected:
    SceneView& Scene() { return *form_.findChild<SceneView*>(); }
    void Key(Qt::Key key) { QTest::keyClick(form_.windowHandle(), key); }
    QImage ShownScene() {
        const QPoint origin = View().mapTo(&form_, QPoint(0, 0));
        return form_.screen()
            ->grabWindow(form_.winId(), origin.x(), origin.y(), View().width(), View().height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Shown pixels that are not the canvas's pixel of their block.
    int PixelsOffTheirBlock(const QImage& shown) {
        const PixelCanvas& canvas = form_.canvas();
        int off = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const int sceneY = SceneAt(y, canvas.Height(), shown.height());
            for (int x = 0; x < shown.width(); ++x) {
                const int sceneX = SceneAt(x, canvas.Width(), shown.width());
                off += (shown.pixel(x, y) & 0xFFFFFF) != canvas.PixelAt(sceneX, sceneY) ? 1 : 0;
            }
        }
        return off;
    }
};

TEST_F(FullScreenBlocksTest, TheSceneFillsTheScreenInSharpBlocksAndAMovingFrameRedrawsItsBlocks) {
    const QSize screen = form_.screen()->geometry().size();
    ASSERT_EQ(screen, QSize(1024, 600));
    form_.findChild<QAction*>("FullScreen")->trigger();
    ASSERT_TRUE(RunEventLoopUntil([&] { return View().width() == screen.width(); }));
    RunEventLoopFor(50);
    Key(Qt::Key_P);
    RunEventLoopFor(20);

    // The designed scene's width fills the screen's; the height between the menu bar and the
    // status bar takes about the same factor and is filled too.
    EXPECT_TRUE(Scene().FractionalFit());
    EXPECT_EQ(Scene().Zoom(), 1);
    const int height = View().height();
    EXPECT_EQ(form_.canvas().Width(), 541);
    EXPECT_EQ(form_.canvas().Height(), height * 541 / 1024);
    const QImage shown = ShownScene();
    ASSERT_EQ(shown.size(), QSize(1024, height));
    EXPECT_EQ(PixelsOffTheirBlock(shown), 0);
    // Blocks of one or two screen pixels, never a blend.
    const double scale = Scene().Scale();
    EXPECT_GT(scale, 1.8);
    EXPECT_LT(scale, 2.0);

    // One frame on: only the blocks of what moved are painted again, and they are right.
    PaintLog log(View());
    const std::vector<std::uint32_t> before(
        form_.canvas().Pixels(), form_.canvas().Pixels() + 541 * form_.canvas().Height());
    Key(Qt::Key_Period);
    RunEventLoopFor(20);
    QRegion changed;
    for (int y = 0; y < form_.canvas().Height(); ++y) {
        for (int x = 0; x < 541; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * 541 + x);
            if (before[at] != form_.canvas().Pixels()[at])
                changed +=
                    QRect(Scene().ToWidget(x, y), Scene().ToWidget(x + 1, y + 1) - QPoint(1, 1));
        }
    }
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(changed.subtracted(log.painted).isEmpty());
    qint64 area = 0;
    for (const QRect& r : log.painted) area += qint64(r.width()) * r.height();
    EXPECT_LT(area, qint64(screen.width()) * height / 4);
    EXPECT_EQ(PixelsOffTheirBlock(ShownScene()), 0);

    // Light theme: the same blocks in its colours.
    form_.findChild<QAction*>("LightTheme")->trigger();
    RunEventLoopFor(20);
    const QImage light = ShownScene();
    EXPECT_EQ(light.pixel(0, 0) & 0xFFFFFF, ShownColor(form_.canvas().PixelAt(0, 0), Theme::Light));
    form_.findChild<QAction*>("LightTheme")->trigger();

    // Esc: the plain window shows whole scene pixels again.
    Key(Qt::Key_Escape);
    RunEventLoopFor(50);
    EXPECT_FALSE(form_.isFullScreen());
    EXPECT_FALSE(Scene().FractionalFit());
    EXPECT_EQ(View().size(), QSize(541, 279));
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
}

}  // namespace
}  // namespace velox
