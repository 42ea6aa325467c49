#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "app_test_support.h"
#include "frame_boost_control.h"
#include "own_events.h"
#include "spacetime_diagram_panel.h"

namespace velox {
namespace {

class DiagramLabTest : public MainFormTest {
  protected:
    SpacetimeDiagramPanel& Panel() { return *form_.findChild<SpacetimeDiagramPanel*>(); }
    QWidget& Canvas() { return *form_.findChild<QWidget*>("SpacetimeDiagramCanvas"); }
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
    QImage Picture() { return Canvas().grab().toImage(); }
    QString OwnReadout() { return Panel().findChild<QLabel*>("OwnEventReadout")->text(); }
    // Pauses once the crossing has run for a while (at the window's 0.6c) and opens the panel on
    // the paused frame, the keyboard on its drawing.
    void OpenPaused() {
        ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount > 400; }));
        Action("Pause").trigger();
        Panel().show();
        ASSERT_TRUE(RunEventLoopUntil([&] { return Panel().isVisible(); }));
        RunEventLoopFor(200);
        Canvas().setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(RunEventLoopUntil([&] { return Canvas().hasFocus(); }));
        Canvas().repaint();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(&Canvas(), static_cast<Qt::Key>(key), modifiers);
        Canvas().repaint();
    }
    // Until the frame control's glide has landed.
    bool Settled() {
        return RunEventLoopUntil([&] {
            const FrameBoostControl& c = Panel().BoostControl();
            return c.Beta() == c.Target();
        });
    }
};

TEST_F(DiagramLabTest, TheFrameKeysAndATypedBetaGlideThroughBoostedFramesToTheStops) {
    OpenPaused();
    SpacetimeDiagramPanel& panel = Panel();
    const QImage parked = Picture();
    QSignalSpy steps(&panel.BoostControl(), &FrameBoostControl::Moved);

    Key(Qt::Key_BracketRight);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(panel.Boosted());
    EXPECT_DOUBLE_EQ(panel.FrameBeta(), 0.01);
    EXPECT_TRUE(panel.Diagram().boosted);
    EXPECT_NE(Picture(), parked);
    Key(Qt::Key_BracketRight, Qt::ShiftModifier);
    Key(Qt::Key_BraceRight);
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(panel.FrameBeta(), 0.21, 1e-12);
    Key(Qt::Key_BracketLeft, Qt::NoModifier, 21);
    ASSERT_TRUE(Settled());
    // Back at the parked stop: the parked frame's own diagram, as before.
    EXPECT_FALSE(panel.Boosted());
    EXPECT_EQ(panel.Frame(), DiagramFrame::Parked);
    EXPECT_EQ(Picture(), parked);

    // A typed β glides there over several refreshes; the ship's is its stop.
    steps.clear();
    auto* typed = panel.findChild<QDoubleSpinBox*>("FrameBoostValue");
    ASSERT_NE(typed, nullptr);
    typed->setValue(0.6);
    ASSERT_TRUE(Settled());
    EXPECT_GT(steps.count(), 4);
    EXPECT_FALSE(panel.Boosted());
    EXPECT_EQ(panel.Frame(), DiagramFrame::Ship);
    EXPECT_TRUE(Action("ShipFrame").isChecked());
    const QImage glided = Picture();
    Action("ParkedFrame").trigger();
    Action("ShipFrame").trigger();
    EXPECT_EQ(Picture(), glided);
    EXPECT_EQ(panel.BoostControl().Target(), 0.6);

    typed->setValue(1.5);  // held to the range
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel.FrameBeta(), kMostFrameBeta);
}

TEST_F(DiagramLabTest, EventsPlacedByKeyboardReadTheirIntervalInEveryFrameAndDeleteRemoves) {
    OpenPaused();
    SpacetimeDiagramPanel& panel = Panel();
    const QImage before = Picture();
    Key(Qt::Key_Right);  // shows the cursor in the middle of the plot
    ASSERT_TRUE(panel.CursorShown());
    Key(Qt::Key_Return);
    ASSERT_EQ(panel.Events().All().size(), 1u);
    EXPECT_NE(Picture(), before);
    EXPECT_TRUE(OwnReadout().startsWith(QStringLiteral("A: c\u00b7t = "))) << OwnReadout().toStdString();

    // Four steps right and four up: along a light line, whatever the scale.
    Key(Qt::Key_Right, Qt::NoModifier, 4);
    Key(Qt::Key_Up, Qt::NoModifier, 4);
    Key(Qt::Key_Enter);
    ASSERT_EQ(panel.Events().All().size(), 2u);
    EXPECT_EQ(panel.ChosenOwnEvents(), (std::array<char, 2>{'A', 'B'}));
    EXPECT_TRUE(OwnReadout().contains(QStringLiteral("= 0 m\u00b2 in every frame: lightlike")))
        << OwnReadout().toStdString();
    EXPECT_TRUE(QString::fromStdString(panel.EventReadings()).contains("own_interval\t0\t"))
        << panel.EventReadings();
    const DiagramPoint parkedA = panel.Events().All()[0].parked;

    // Boosted, the events stay where they are and their pair stays lightlike.
    Key(Qt::Key_BracketRight, Qt::ShiftModifier, 4);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel.Events().All()[0].parked.x, parkedA.x);
    EXPECT_EQ(panel.Events().All()[0].parked.ct, parkedA.ct);
    EXPECT_TRUE(OwnReadout().contains(QStringLiteral("A: c\u00b7t\u2033 = ")));
    EXPECT_TRUE(OwnReadout().contains(QStringLiteral("lightlike")));

    // One more step right, moved there with Shift+Enter: no longer on the light line.
    Key(Qt::Key_Right);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(OwnReadout().contains(QStringLiteral("spacelike"))) << OwnReadout().toStdString();
    EXPECT_TRUE(OwnReadout().contains(QStringLiteral("proper length")));

    Key(Qt::Key_A);  // chosen again: the pair stays
    Key(Qt::Key_Delete);  // the last chosen, B, goes
    ASSERT_EQ(panel.Events().All().size(), 1u);
    EXPECT_EQ(panel.Events().All()[0].name, 'A');
    EXPECT_FALSE(OwnReadout().contains(QStringLiteral("interval")));
    Key(Qt::Key_Delete);
    EXPECT_TRUE(panel.Events().All().empty());
    EXPECT_FALSE(panel.findChild<QLabel*>("OwnEventReadout")->isVisible());
}

TEST_F(DiagramLabTest, AClickPlacesAnEventAndADragMovesIt) {
    OpenPaused();
    SpacetimeDiagramPanel& panel = Panel();
    const LabelBox plot = panel.Layout().plot;
    // The plot's top left corner: no event of the crossing there.
    const QPoint at(static_cast<int>(plot.left + 6), static_cast<int>(plot.top + 6));
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, at);
    ASSERT_EQ(panel.Events().All().size(), 1u);
    const DiagramMap& map = panel.Layout().map;
    EXPECT_NEAR(panel.Events().All()[0].parked.x, map.FromX(at.x()), 1e-9);
    EXPECT_NEAR(panel.Events().All()[0].parked.ct, map.FromY(at.y()), 1e-9);

    const QPointF to(at.x() + 30, at.y() + 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), Canvas().mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent move(QEvent::MouseMove, to, Canvas().mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, to, Canvas().mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(&Canvas(), &press);
    QApplication::sendEvent(&Canvas(), &move);
    QApplication::sendEvent(&Canvas(), &release);
    ASSERT_EQ(panel.Events().All().size(), 1u);  // moved, not a second one
    EXPECT_NEAR(panel.Events().All()[0].parked.x, map.FromX(to.x()), 1e-9);
    EXPECT_NEAR(panel.Events().All()[0].parked.ct, map.FromY(to.y()), 1e-9);
    // Outside the plot a click places nothing.
    EXPECT_EQ(panel.PlaceEventAt(QPointF(-10, -10)), '\0');
}

// The reddish purple of the other frame's axes and its paler grid: red and blue above green.
int OtherFramePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.green() + 20 && c.blue() > c.green() + 10) ++n;
        }
    return n;
}

TEST_F(DiagramLabTest, TheCalibrationGridIsOffAtFirstAndTurningItOffRestoresThePicture) {
    OpenPaused();
    QAction& grid = Action("CalibrationGrid");
    EXPECT_TRUE(grid.isCheckable());
    EXPECT_FALSE(grid.isChecked());
    const QImage off = Picture();
    grid.trigger();
    Canvas().repaint();
    const QImage on = Picture();
    ASSERT_EQ(on.size(), off.size());
    int changed = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) changed += on.pixel(x, y) != off.pixel(x, y);
    EXPECT_GT(changed, 1000);
    // Lines of the other frame's colour across the plot, not only its two axes.
    EXPECT_GT(OtherFramePixels(on), 2 * OtherFramePixels(off));
    grid.trigger();
    Canvas().repaint();
    EXPECT_EQ(Picture(), off);
}

}  // namespace
}  // namespace velox
