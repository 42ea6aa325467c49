/*
 * Runs the figure writer as a whole: each test fills a CommandLine, lets RunFigures write its
 * files into a temporary folder and reads them back. Most expected values come from a reference
 * scene that the test steps itself, as often and at the same speed as the command line asks, so
 * picture, table and diagram are compared with the scene's own state. The step count and speed of
 * the two must stay equal for a comparison to mean anything.
 */
#include "figure_run.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "diagram_input.h"
#include "diagram_svg.h"
#include "spacetime_diagram.h"
#include "frame_readings.h"
#include "readings.h"
#include "scene_rig.h"
#include "seen_readings.h"
#include "ship_frame_picture.h"

namespace velox {
namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder, deleted with dir_.
// Runs within one test share the file names, and a later run overwrites the files of an earlier
// one.
class FigureRunTest : public ::testing::Test {
  protected:
    // Runs the figures of commandLine with its files in a fresh folder; returns the status.
    int Run(CommandLine& commandLine) {
        commandLine.action = CommandLine::Action::WriteFigures;
        // A path that is not empty only says that this output is wanted; its text is replaced
        // here, in the caller's object. diagramPath is not replaced, so a test that wants a
        // diagram must set a full path itself.
        if (!commandLine.picturePath.isEmpty()) commandLine.picturePath = Path("a.png");
        if (!commandLine.animationPath.isEmpty()) commandLine.animationPath = Path("a.gif");
        if (!commandLine.readingsPath.isEmpty()) commandLine.readingsPath = Path("a.csv");
        return RunFigures(commandLine, stderr);
    }
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
};

// Leaves the speed at the CommandLine's default; tests that need another one set it afterwards.
CommandLine Picture(int frames, Theme theme = Theme::Dark, int zoom = 1) {
    CommandLine commandLine;
    commandLine.frames = frames;
    commandLine.theme = theme;
    commandLine.zoom = zoom;
    commandLine.picturePath = QStringLiteral("set by Run");
    return commandLine;
}

// The picture after 100 steps at 0.6c: the faces' outlines and the pulse dashes sit where the
// scene's layout rules put them in the designed 541 x 279 scene.
TEST_F(FigureRunTest, PictureShowsTheSceneAfterTheStepsInEachTheme) {
    // Neither the rig nor the command line sets a speed here, so the comparison holds only while
    // their defaults agree.
    testing::SceneRig rig;
    rig.Steps(100);
    const TRect& moving = rig.scene.MovingLeft.Face;
    struct Pin {
        int x, y;
        Color scene;
        const char* what;
    };
    // Worked out by hand, so they also catch an error that the writer and the reference scene
    // share. For the dashes 99 x 0.305 = 30.195 is cut to 30: the right-going one covers columns
    // 250 to 254, the left-going one starts at 190. The parked face spans rows 169 to 268, since
    // its bottom, 269, is exclusive.
    const Pin pins[] = {
        {220, 169, kWhite, "top of the left parked face (centre 220, 219, radius 50)"},
        {320, 268, kWhite, "bottom of the right parked face (the last row inside)"},
        {(moving.Left + moving.Right) / 2, 49, kWhite, "top of the rear moving face (y 99 - 50)"},
        {250, 168, kYellow, "first right-going dash: 220 + trunc(99 x 0.305), pulse row 219 - 51"},
        {254, 168, kYellow, "its last pixel, 5 long"},
        {255, 168, kBlack, "past its end"},
        {190, 168, kYellow, "first left-going dash: 220 - 30"},
        {249, 168, kBlack, "between the two"},
    };
    for (Theme theme : {Theme::Dark, Theme::Light}) {
        CommandLine commandLine = Picture(100, theme);
        ASSERT_EQ(Run(commandLine), 0);
        const QImage picture(Path("a.png"));
        ASSERT_EQ(picture.size(), QSize(541, 279));
        for (const Pin& pin : pins)
            EXPECT_EQ(picture.pixel(pin.x, pin.y) & 0xFFFFFFu, ShownColor(pin.scene, theme))
                << pin.what;
        // Counting gives one failure with a total instead of up to 150,939 separate ones.
        int differences = 0;
        for (int y = 0; y < 279; ++y)
            for (int x = 0; x < 541; ++x)
                differences += (picture.pixel(x, y) & 0xFFFFFFu) !=
                               ShownColor(rig.canvas.PixelAt(x, y), theme);
        EXPECT_EQ(differences, 0) << "the picture is the scene after the same steps";
    }
}

TEST_F(FigureRunTest, SameCommandGivesTheSameFileAndZoomGivesBlocks) {
    CommandLine first = Picture(777, Theme::Light);
    ASSERT_EQ(Run(first), 0);
    // Read before the second run overwrites a.png. A file that cannot be opened gives an empty
    // array, which then fails the comparison with the second file.
    const QByteArray firstBytes = [&] {
        QFile file(Path("a.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CommandLine again = Picture(777, Theme::Light);
    ASSERT_EQ(Run(again), 0);
    QFile file(Path("a.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), firstBytes);
    // Loaded into memory now, because the zoomed run writes to the same path.
    const QImage one(Path("a.png"));

    CommandLine zoomed = Picture(777, Theme::Light, 2);
    ASSERT_EQ(Run(zoomed), 0);
    const QImage two(Path("a.png"));
    ASSERT_EQ(two.size(), QSize(1082, 558));
    // The fast transformation takes the nearest pixel, so doubling the size turns each pixel into
    // a 2 x 2 block without blending. The format is matched because QImage treats images of
    // different formats as unequal.
    EXPECT_EQ(two, one.scaled(1082, 558, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(two.format()));
}

// Lets unique_ptr close the GIF also when an ASSERT leaves the test early. DGifCloseFile wants
// somewhere to put its error code, which is not looked at here.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int status = 0;
        DGifCloseFile(gif, &status);
    }
};

TEST_F(FigureRunTest, AnimationHasOnePictureEveryKStepsDelayedByThePace) {
    struct Row {
        int frames, every, pace, zoom, pictures, delay;
    };
    // Pictures are frames / every rounded down, so 41 steps by 10 give 4. The delay counts
    // hundredths of a second, every * 100 / pace: 4 * 100 / 200 = 2 and 10 * 100 / 25 = 40. It is
    // 2 at the least, as for pace 6400, where the quotient is below 1, and for pace 0, where there
    // is none.
    for (const Row& row : {Row{40, 4, 200, 1, 10, 2}, Row{41, 10, 25, 2, 4, 40},
                           Row{5, 5, 0, 1, 1, 2}, Row{9, 1, 6400, 1, 9, 2}}) {
        CommandLine commandLine;
        commandLine.frames = row.frames;
        commandLine.every = row.every;
        commandLine.pace = row.pace;
        commandLine.zoom = row.zoom;
        commandLine.animationPath = QStringLiteral("set by Run");
        ASSERT_EQ(Run(commandLine), 0);
        int status = 0;
        std::unique_ptr<GifFileType, GifCloser> gif(
            DGifOpenFileName(Path("a.gif").toLocal8Bit().constData(), &status));
        ASSERT_NE(gif, nullptr) << GifErrorString(status);
        // Reads the whole file; ImageCount and the saved extension blocks used below are filled in
        // only by this.
        ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
        EXPECT_EQ(gif->ImageCount, row.pictures);
        EXPECT_EQ(gif->SWidth, 541 * row.zoom);
        EXPECT_EQ(gif->SHeight, 279 * row.zoom);
        GraphicsControlBlock control{};
        // The delay is stored with each picture; the last one is checked, which also exists in the
        // row with a single picture.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), gif->ImageCount - 1, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, row.delay);
    }
}

TEST_F(FigureRunTest, ReadingsTableHasARowOfTheScenesReadingsForEveryStep) {
    CommandLine commandLine;
    commandLine.frames = 250;
    commandLine.speed = 0.9;
    commandLine.readingsPath = QStringLiteral("set by Run");
    ASSERT_EQ(Run(commandLine), 0);
    QFile file(Path("a.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The line end after the last row makes split give one more, empty element: 252 in all.
    ASSERT_EQ(lines.size(), 1 + 250 + 1);  // header, rows, nothing after the last line end
    EXPECT_EQ(lines[0].toStdString(),
              "frame,velocity,v_over_c,gamma,parked_clock,rear_clock,front_clock,lag,"
              "ship_length,rear_face_width,front_face_width,parked_left_clock,parked_right_clock,"
              "scene_frame");
    EXPECT_TRUE(lines.back().isEmpty());

    testing::SceneRig rig;
    // The command line takes the speed as a fraction of light speed, the scene as a velocity.
    rig.scene.Velocity = 0.9 * rig.scene.LightSpeed;
    for (int step = 1; step <= 250; ++step) {
        rig.Steps(1);
        const QList<QByteArray> cells = lines[step].split(',');
        const auto fields = ReadingFieldsOf(ReadingsOf(rig.scene));
        // The numbers, then the frame that measured them.
        ASSERT_EQ(cells.size(), static_cast<qsizetype>(fields.size()) + 1) << "step " << step;
        ASSERT_EQ(cells.back(), "parked");
        for (std::size_t i = 0; i < fields.size(); ++i) {
            bool ok = false;
            // The text reads back as exactly the scene's value.
            ASSERT_EQ(cells[static_cast<qsizetype>(i)].toDouble(&ok), fields[i].value)
                << fields[i].name << ", step " << step;
            ASSERT_TRUE(ok);
        }
    }
}


// The step in which the ship leaves the window draws the crossing's last frame and sets the
// counter to 0 for the next crossing. Every output of that step describes the frame drawn: the
// picture, the last CSV row and the diagram.
// --scene-frame ship: the picture is the ship frame's picture of the last step, and every row
// of the table its readings, named as the ship's.
TEST_F(FigureRunTest, InTheShipsFrameThePictureAndTheReadingsAreTheShipFrames) {
    CommandLine commandLine = Picture(900);
    commandLine.speed = 0.8;
    commandLine.sceneFrame = SceneFrame::Ship;
    commandLine.readingsPath = QStringLiteral("set by Run");
    ASSERT_EQ(Run(commandLine), 0);

    testing::SceneRig rig;
    rig.scene.Velocity = 0.8 * rig.scene.LightSpeed;
    rig.Steps(900);
    // The reference is drawn once, on a canvas of its own, from the scene's state after the last
    // step. The written picture can match it only if nothing of earlier frames remains in it.
    PixelCanvas canvas(541, 279);
    ShipFramePicture ship(canvas);
    ship.LayOut(ShipFrameLayoutOf(rig.scene));
    ship.Draw(rig.scene.Shown.Frame, rig.scene.Velocity, rig.scene.LightSpeed);
    const QImage picture(Path("a.png"));
    ASSERT_EQ(picture.size(), QSize(541, 279));
    int differences = 0;
    for (int y = 0; y < 279; ++y)
        for (int x = 0; x < 541; ++x)
            differences += (picture.pixel(x, y) & 0xFFFFFFu) != canvas.PixelAt(x, y);
    // The canvas colours are compared without ShownColor, which works because Picture asks for the
    // dark theme by default.
    EXPECT_EQ(differences, 0);

    QFile file(Path("a.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Trimming removes the final line end, so no empty element follows the last row.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 900);
    EXPECT_EQ(lines.back().toStdString(),
              ReadingsCsvRow(ReadingsIn(rig.scene, SceneFrame::Ship)));
    // Checks the frame's name as literal text, since the comparison above takes it from the same
    // function that could get it wrong.
    EXPECT_TRUE(lines.back().endsWith(",ship"));
}

// --seen: every row adds what an eye at the left parked clock sees, under a header naming the
// seen columns; the rest of each row is the row without it.
TEST_F(FigureRunTest, SeenAddsWhatTheEyeSeesToEveryRow) {
    CommandLine commandLine = Picture(400);
    commandLine.speed = 0.6;
    commandLine.seen = true;
    commandLine.readingsPath = QStringLiteral("set by Run");
    ASSERT_EQ(Run(commandLine), 0);

    testing::SceneRig rig;
    rig.scene.Velocity = 0.6 * rig.scene.LightSpeed;
    rig.Steps(400);
    QFile file(Path("a.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 400);
    EXPECT_EQ(lines.front().toStdString(), ReadingsCsvHeader(true));
    const Readings r = ReadingsOf(rig.scene);
    EXPECT_EQ(lines.back().toStdString(),
              ReadingsCsvRow(WithSeenReadings(r, rig.scene, DefaultEyePlace(rig.scene))));
    // The seen columns come after the complete ordinary row, including its frame name, so readers
    // that go by column position keep working.
    EXPECT_TRUE(lines.back().startsWith(QByteArray::fromStdString(ReadingsCsvRow(r) + ",")));
}

TEST_F(FigureRunTest, TheOutputsOfTheStepThatRestartsTheShipTellOneFrame) {
    testing::SceneRig rig;
    rig.scene.Velocity = 0.9 * rig.scene.LightSpeed;
    int steps = 0;
    // The counter is tested only after a step, so a scene that starts at 0 does not end the loop
    // at once. The limit of 5000 keeps a ship that never leaves from hanging the test.
    do {
        rig.Steps(1);
        ++steps;
    } while (rig.scene.FrameCount != 0 && steps < 5000);
    ASSERT_EQ(rig.scene.FrameCount, 0) << "the ship must have left the window";

    CommandLine commandLine = Picture(steps);
    commandLine.speed = 0.9;
    commandLine.readingsPath = QStringLiteral("set by Run");
    // Given in full because Run replaces only the other three paths.
    commandLine.diagramPath = Path("a.svg");
    ASSERT_EQ(Run(commandLine), 0);

    QFile table(Path("a.csv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = table.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + steps);
    const QList<QByteArray> last = lines.back().split(',');
    // The scene's counter is already 0 here, so this fails if the row is taken from the counter
    // instead of the frame drawn.
    EXPECT_EQ(last[0].toInt(), steps) << "frame";
    EXPECT_EQ(last[4].toDouble(), steps + 1.0) << "parked_clock";
    // ShipT is in seconds, the table in nanoseconds.
    EXPECT_EQ(last[5].toDouble(), rig.scene.MovingLeft.ShipT * 1e9) << "rear_clock";

    const QImage picture(Path("a.png"));
    ASSERT_FALSE(picture.isNull());
    int differences = 0;
    for (int y = 0; y < 279; ++y)
        for (int x = 0; x < 541; ++x)
            differences += (picture.pixel(x, y) & 0xFFFFFFu) != rig.canvas.PixelAt(x, y);
    EXPECT_EQ(differences, 0);

    // The reference scene's counter was reset as well; the input must still carry the number of
    // the frame drawn, or the expected diagram would show the start of the next crossing.
    const DiagramInput frameDrawn = DiagramInputFromScene(rig.scene);
    EXPECT_EQ(frameDrawn.FrameCount, steps);
    SpacetimeDiagram expected;
    BuildDiagram(frameDrawn, DiagramFrame::Parked, expected);
    QFile diagram(Path("a.svg"));
    ASSERT_TRUE(diagram.open(QIODevice::ReadOnly));
    // EXPECT_TRUE keeps two whole SVG texts out of the failure message, which EXPECT_EQ would
    // print.
    EXPECT_TRUE(diagram.readAll().toStdString() == DiagramSvg(expected));
}

}  // namespace
}  // namespace velox
