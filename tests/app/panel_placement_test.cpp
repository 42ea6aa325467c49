#include <gtest/gtest.h>

#include <QAction>
#include <cstdio>
#include <QDockWidget>
#include <QFile>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app_test_support.h"
#include "readings_panel.h"
#include "scene_view.h"
#include "spacetime_diagram_panel.h"

// Run once per screen (see CMakeLists.txt: sizes and scale factors given to the offscreen
// platform): wherever the window is, the panels it opens stay clear of each other, of the
// scene and of the screen's edge.
namespace velox {
namespace {

enum class WindowState { Plain, Maximised, FullScreen };
enum class Open { Readings, Diagram, Both };

struct PlacementCase {
    WindowState state;
    Open open;
};

std::string Name(const PlacementCase& c) {
    const char* states[] = {"Plain", "Maximised", "FullScreen"};
    const char* panels[] = {"Readings", "Diagram", "Both"};
    return std::string(states[static_cast<int>(c.state)]) + panels[static_cast<int>(c.open)];
}

class PanelPlacementTest : public MainFormTest,
                           public ::testing::WithParamInterface<PlacementCase> {
  protected:
    QRect OnScreen(const QWidget& widget) {
        return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    }
    QList<QDockWidget*> Opened() {
        QList<QDockWidget*> opened;
        for (QDockWidget* panel : form_.findChildren<QDockWidget*>())
            if (panel->isVisible()) opened.append(panel);
        return opened;
    }
    QAction& ReadingsAction() { return *form_.findChild<QAction*>("Readings"); }
    QAction& DiagramAction() {
        return *form_.findChild<SpacetimeDiagramPanel*>()->toggleViewAction();
    }
    // A panel that scrolls does not show all of its body.
    static bool Scrolls(const QDockWidget& panel) {
        for (const QScrollArea* area : panel.findChildren<QScrollArea*>())
            if (area->verticalScrollBar()->isVisible()) return true;
        return false;
    }
    // The canvas's pixels, a copy.
    QImage Canvas() {
        const PixelCanvas& canvas = form_.canvas();
        return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(),
                      canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32)
            .copy();
    }
    // Pixels of the canvas that differ from before other than as a star does: the window
    // system's damage to the scene (the window grew) is repaired with stars scattered afresh.
    int DifferingBeyondStars(const QImage& before) {
        const QImage now = Canvas();
        if (now.size() != before.size()) return -1;
        int differing = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const QRgb a = now.pixel(x, y) & 0xFFFFFF;
                const QRgb b = before.pixel(x, y) & 0xFFFFFF;
                const bool star = (a == kWhite && b == kBlack) || (a == kBlack && b == kWhite);
                differing += a != b && !star ? 1 : 0;
            }
        }
        return differing;
    }
};

TEST_P(PanelPlacementTest, PanelsCoverNeitherEachOtherNorTheSceneNorLeaveTheScreen) {
    const PlacementCase c = GetParam();
    if (c.state == WindowState::Maximised) form_.showMaximized();
    if (c.state == WindowState::FullScreen) form_.findChild<QAction*>("FullScreen")->trigger();
    RunEventLoopFor(50);
    if (c.open != Open::Diagram) form_.findChild<QAction*>("Readings")->trigger();
    if (c.open != Open::Readings) form_.findChild<SpacetimeDiagramPanel*>()->toggleViewAction()->trigger();
    RunEventLoopFor(100);

    const QRect screen = form_.screen()->availableGeometry();
    // The screen of the table's row (CMakeLists.txt), in device pixels.
    const QSize device = form_.screen()->geometry().size() * form_.screen()->devicePixelRatio();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(device.width()).arg(device.height()),
              qEnvironmentVariable("VELOX_TEST_SCREEN"));
    const QRect scene = OnScreen(View());
    const QList<QDockWidget*> opened = Opened();
    ASSERT_EQ(opened.size(), c.open == Open::Both ? 2 : 1);
    EXPECT_TRUE(screen.contains(form_.frameGeometry()))
        << "screen " << screen.width() << "x" << screen.height() << ", window "
        << form_.frameGeometry().width() << "x" << form_.frameGeometry().height();
    EXPECT_GT(scene.width(), 0);
    EXPECT_GT(scene.height(), 0);
    for (QDockWidget* panel : opened) {
        SCOPED_TRACE(panel->objectName().toStdString());
        const QRect shown = OnScreen(*panel);
        EXPECT_FALSE(panel->isFloating());
        EXPECT_TRUE(screen.contains(shown));
        EXPECT_FALSE(shown.intersects(scene));
        for (QDockWidget* other : opened) {
            if (other == panel) continue;
            EXPECT_FALSE(shown.intersects(OnScreen(*other)));
        }
    }
    // A plain window grows by the panels' room where the screen has it: the scene keeps its size.
    if (c.state == WindowState::Plain && form_.frameGeometry().width() < screen.width()) {
        EXPECT_EQ(scene.width(), 541);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacementTest,
    ::testing::Values(PlacementCase{WindowState::Plain, Open::Readings},
                      PlacementCase{WindowState::Plain, Open::Diagram},
                      PlacementCase{WindowState::Plain, Open::Both},
                      PlacementCase{WindowState::Maximised, Open::Both},
                      PlacementCase{WindowState::FullScreen, Open::Readings},
                      PlacementCase{WindowState::FullScreen, Open::Both}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return Name(param.param); });

// A plain window grows taller for the panels, so that they show whole where the screen has the
// room, and gives the height back when they close, in either order. The scene keeps its layout
// all along: a paused moment stays on the screen as it was, with background below it.
TEST_F(PanelPlacementTest, PanelsShowWholeInATallerWindowThatKeepsAPausedMoment) {
    RunEventLoopFor(50);
    form_.findChild<QAction*>("Pause")->trigger();
    RunEventLoopFor(20);
    const int frame = form_.scene().FrameCount;
    const QImage canvas = Canvas();
    QSignalSpy laidOut(form_.findChild<SceneView*>(), &SceneView::Resized);
    const QSize window = form_.size();
    const QRect screen = form_.screen()->availableGeometry();
    const int frameHeight = form_.frameGeometry().height() - form_.height();

    for (bool readingsFirst : {true, false}) {
        SCOPED_TRACE(readingsFirst ? "Readings closed first" : "diagram closed first");
        ReadingsAction().trigger();
        DiagramAction().trigger();
        RunEventLoopFor(100);
        EXPECT_TRUE(screen.contains(form_.frameGeometry()));
        EXPECT_GT(form_.height(), window.height());
        // Where the screen did not hold the window back, nothing scrolls.
        if (form_.frameGeometry().height() < screen.height()) {
            for (QDockWidget* panel : Opened())
                EXPECT_FALSE(Scrolls(*panel)) << panel->objectName().toStdString();
        } else {
            EXPECT_EQ(form_.height(), screen.height() - frameHeight);
        }
        EXPECT_EQ(form_.scene().FrameCount, frame);
        EXPECT_EQ(laidOut.count(), 0);
        EXPECT_EQ(DifferingBeyondStars(canvas), 0);
        // Screen pixels are read where they are the scene's (not at scale factor 2).
        const bool readable = form_.devicePixelRatio() == 1;
        if (readable) {
            EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
        }
        // Below the scene, the scene's background.
        const QPoint below = View().mapTo(&form_, QPoint(0, canvas.height()));
        const QImage rest = form_.screen()
                                ->grabWindow(form_.winId(), below.x(), below.y(), View().width(),
                                             View().height() - canvas.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        if (readable) {
            ASSERT_FALSE(rest.isNull());
            EXPECT_EQ(rest.pixel(0, 0) & 0xFFFFFF, kBlack);
            EXPECT_EQ(rest.pixel(rest.width() - 1, rest.height() - 1) & 0xFFFFFF, kBlack);
        }

        (readingsFirst ? ReadingsAction() : DiagramAction()).trigger();
        RunEventLoopFor(100);
        (readingsFirst ? DiagramAction() : ReadingsAction()).trigger();
        RunEventLoopFor(100);
        EXPECT_EQ(form_.size(), window);
        EXPECT_EQ(View().size(), QSize(541, 279));
        EXPECT_EQ(form_.scene().FrameCount, frame);
        EXPECT_EQ(laidOut.count(), 0);
        EXPECT_EQ(DifferingBeyondStars(canvas), 0);
        if (readable) {
            EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
        }
    }
}

// F2, F3, F11, Esc: the window comes back exactly as it was before full screen, on the screen,
// and what the panels added to it is not added again.
TEST_F(PanelPlacementTest, LeavingFullScreenGivesBackThePlainWindowAsItWas) {
    const QSize original = form_.size();
    form_.findChild<QAction*>("Readings")->trigger();
    form_.findChild<SpacetimeDiagramPanel*>()->toggleViewAction()->trigger();
    RunEventLoopFor(100);
    const QRect before = form_.geometry();
    const QRect frameBefore = form_.frameGeometry();
    const int sceneHeightBefore = View().height();
    auto* fullScreen = form_.findChild<QAction*>("FullScreen");
    fullScreen->trigger();
    RunEventLoopFor(100);
    ASSERT_TRUE(form_.isFullScreen());
    EXPECT_EQ(form_.geometry(), form_.screen()->geometry());
    fullScreen->trigger();
    RunEventLoopFor(100);
    EXPECT_FALSE(form_.isFullScreen());
    // Where it was and as large as it was, or as its panels' contents now need at the least.
    EXPECT_EQ(form_.geometry().topLeft(), before.topLeft());
    // Where the panels had room beside the scene (the existing placement test's condition).
    if (frameBefore.width() < form_.screen()->availableGeometry().width()) {
        EXPECT_EQ(form_.size(), before.size().expandedTo(form_.layout()->totalMinimumSize()));
        EXPECT_TRUE(form_.screen()->availableGeometry().contains(form_.frameGeometry()));
    }
    EXPECT_EQ(View().height(), sceneHeightBefore);
    EXPECT_EQ(Opened().size(), 2);
    EXPECT_GT(View().width(), 0);
    // Closed afterwards, the panels give back all they added, the height below the scene too.
    ReadingsAction().trigger();
    RunEventLoopFor(100);
    DiagramAction().trigger();
    RunEventLoopFor(100);
    EXPECT_EQ(form_.size(), original);
}

// Tests that move panels as a user would; each leaves no remembered placement behind.
class PanelMemoryTest : public MainFormTest {
  protected:
    void TearDown() override {
        MainFormTest::TearDown();
        QFile::remove(qEnvironmentVariable("VELOX_SETTINGS"));
    }
};

TEST_F(PanelMemoryTest, ClosingAPanelGivesBackWhatItsOpeningAdded) {
    const QSize before = form_.size();
    auto* readings = form_.findChild<QAction*>("Readings");
    readings->trigger();
    RunEventLoopFor(50);
    readings->trigger();
    RunEventLoopFor(50);
    EXPECT_EQ(form_.size(), before);
    EXPECT_EQ(View().size(), QSize(541, 279));
}

TEST_F(PanelMemoryTest, AFloatingPanelIsDockedInsideFullScreenAndFloatsAgainAfter) {
    auto* panel = form_.findChild<ReadingsPanel*>();
    form_.findChild<QAction*>("Readings")->trigger();
    panel->setFloating(true);
    RunEventLoopFor(50);
    EXPECT_TRUE(form_.screen()->availableGeometry().contains(panel->frameGeometry()));
    auto* fullScreen = form_.findChild<QAction*>("FullScreen");
    fullScreen->trigger();
    RunEventLoopFor(50);
    EXPECT_FALSE(panel->isFloating());
    EXPECT_TRUE(panel->isVisible());
    fullScreen->trigger();
    RunEventLoopFor(50);
    EXPECT_TRUE(panel->isFloating());
}

TEST_F(PanelMemoryTest, WhereTheUserPutAPanelIsWhereItOpensNextTime) {
    auto* panel = form_.findChild<ReadingsPanel*>();
    form_.findChild<QAction*>("Readings")->trigger();
    RunEventLoopFor(20);
    // As dragging it to the window's left edge does.
    form_.addDockWidget(Qt::LeftDockWidgetArea, panel);
    RunEventLoopFor(20);
    form_.close();
    TMainForm next;
    auto* remembered = next.findChild<ReadingsPanel*>();
    EXPECT_EQ(next.dockWidgetArea(remembered), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(remembered->isHidden());
    next.show();
    RunEventLoopFor(20);
    EXPECT_FALSE(remembered->isVisible());
    next.close();
}

}  // namespace
}  // namespace velox

namespace velox {
namespace {

// F4 shows the diagram large over the screen: its plot takes most of the drawing, at the
// lecture-hall sizes 1024×600 and 1920×1080 and larger; Esc gives the panel back.
TEST_F(MainFormTest, TheLargeDiagramsPlotTakesMostOfItsDrawing) {
    auto* panel = form_.findChild<SpacetimeDiagramPanel*>();
    QTest::keyClick(form_.windowHandle(), Qt::Key_F4);
    ASSERT_TRUE(RunEventLoopUntil([&] { return panel->Large(); }));
    RunEventLoopFor(200);
    QWidget& canvas = panel->Canvas();
    canvas.repaint();
    const LabelBox plot = panel->Layout().plot;
    const double share = plot.width * plot.height / (canvas.width() * canvas.height());
    const QRect screen = form_.screen()->availableGeometry();
    std::printf("screen %dx%d: drawing %dx%d, plot %.0fx%.0f, %.1f %%\n", screen.width(),
                screen.height(), canvas.width(), canvas.height(), plot.width, plot.height,
                100 * share);
    // Narrower than a lecture hall's screens, the readouts' column leaves the drawing less.
    if (screen.width() >= 1024) {
        EXPECT_GE(share, 0.70);
    }
    // The readouts stay beside it.
    EXPECT_TRUE(form_.findChild<QWidget*>("EventReadout")->isVisible());
    QWidget* large = form_.findChild<QWidget*>("LargeDiagram");
    ASSERT_NE(large, nullptr);
    QTest::keyClick(large->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !panel->Large(); }));
    EXPECT_NE(panel->widget(), nullptr);
    EXPECT_TRUE(panel->widget()->isAncestorOf(&canvas));
    EXPECT_FALSE(panel->isVisible());  // as before F4
}

}  // namespace
}  // namespace velox
