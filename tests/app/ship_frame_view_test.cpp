#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <vector>

#include "app_test_support.h"
#include "clock_face_labels.h"
#include "frame_readings.h"
#include "readings_panel.h"
#include "ship_frame_picture.h"

namespace velox {
namespace {

class ShipFrameViewTest : public MainFormTest {
  protected:
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
    ReadingsPanel& Panel() { return *form_.findChild<ReadingsPanel*>("ReadingsPanel"); }
    void Key(int key) { QTest::keyClick(form_.windowHandle(), static_cast<Qt::Key>(key)); }
    QString Copied() {
        Action("CopyReadings").trigger();
        return QGuiApplication::clipboard()->text();
    }
    static std::vector<std::uint32_t> PixelsOf(const PixelCanvas& canvas) {
        return {canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height()};
    }
    // The ship frame's picture of the frame on screen, drawn afresh on a cleared canvas.
    std::vector<std::uint32_t> ShipPictureOfShownFrame() {
        const Scene& scene = form_.scene();
        PixelCanvas canvas(scene.SceneWidth, scene.SceneHeight);
        ShipFramePicture picture(canvas);
        picture.LayOut(ShipFrameLayoutOf(scene));
        picture.Draw(scene.Shown.Frame, scene.Shown.FrontVelocity, scene.LightSpeed);
        return PixelsOf(canvas);
    }
};

// F7 shows the crossing as the ship measures it, on screen and in the readings, frame by frame
// with the parked scene underneath; F7 again brings the parked frame back as it was.
TEST_F(ShipFrameViewTest, F7ShowsTheShipFrameAndItsReadingsAndF7AgainTheParkedFrame) {
    EXPECT_EQ(form_.sceneFrame(), SceneFrame::Parked);
    EXPECT_EQ(&form_.shownCanvas(), &form_.canvas());
    Action("Readings").trigger();
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount > 300; }));
    Key(Qt::Key_F7);
    EXPECT_EQ(form_.sceneFrame(), SceneFrame::Ship);
    EXPECT_TRUE(Action("SceneShipFrame").isChecked());
    EXPECT_NE(&form_.shownCanvas(), &form_.canvas());
    ASSERT_TRUE(RunEventLoopUntil([&] { return form_.scene().FrameCount > 600; }));
    Key(Qt::Key_P);
    ASSERT_TRUE(Driver().IsPaused());
    RunEventLoopFor(100);

    EXPECT_EQ(PixelsOf(form_.shownCanvas()), ShipPictureOfShownFrame());
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    const QString copied = Copied();
    EXPECT_EQ(copied.toStdString(), ReadingsAsText(ReadingsIn(form_.scene(), SceneFrame::Ship)));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("scene_frame\tship\t\n")));
    EXPECT_EQ(Panel().ValueText(QStringLiteral("scene_frame")), QStringLiteral("the ship's frame"));

    // The readings on the dials are the ship frame's: the parked clocks disagree, the ship's
    // agree, each under its clock as drawn.
    Action("ClockReadings").setChecked(true);
    RunEventLoopFor(50);
    const ClockFaceLabels& labels = *form_.findChild<ClockFaceLabels*>();
    EXPECT_NE(labels.Text(0), labels.Text(1));
    EXPECT_EQ(labels.Text(2), labels.Text(3));
    const ClockCentres centres = ClockCentresIn(form_.scene(), SceneFrame::Ship);
    EXPECT_NEAR(labels.Box(2).center().x(), centres.x[2], 1);
    EXPECT_NEAR(labels.Box(3).center().x(), centres.x[3], 1);
    // Drawn over the scene, they would differ from the canvas on screen.
    Action("ClockReadings").setChecked(false);

    // A step follows in the ship's frame too.
    Key(Qt::Key_Period);
    RunEventLoopFor(100);
    EXPECT_EQ(PixelsOf(form_.shownCanvas()), ShipPictureOfShownFrame());
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);

    Key(Qt::Key_F7);
    RunEventLoopFor(100);
    EXPECT_EQ(form_.sceneFrame(), SceneFrame::Parked);
    EXPECT_EQ(&form_.shownCanvas(), &form_.canvas());
    EXPECT_EQ(ShownPixelsDifferingFromCanvas(), 0);
    EXPECT_EQ(Copied().toStdString(), ReadingsAsText(ReadingsOf(form_.scene())));
    EXPECT_EQ(Panel().ValueText(QStringLiteral("scene_frame")), QStringLiteral("the parked frame"));
    Action("ClockReadings").setChecked(true);
    RunEventLoopFor(50);
    EXPECT_EQ(labels.Text(0), labels.Text(1)) << "the parked clocks agree in their frame";
}

}  // namespace
}  // namespace velox
