#include "figure_run.h"

#include <QGuiApplication>
#include <optional>
#include <vector>

#include "diagram_file.h"
#include "gif_delays.h"
#include "gif_recorder.h"
#include "lesson_lookup.h"
#include "output_file.h"
#include "pixel_canvas.h"
#include "progress_line.h"
#include "quiet_host.h"
#include "readings_table.h"
#include "scene.h"
#include "ship_frame_picture.h"
#include "shown_picture_file.h"
#include "temporary_files.h"
#include "translations.h"

namespace velox {

namespace {

// The message on a line of its own, after the progress line if one is shown.
int CannotWrite(std::FILE* err, const OutputFile& file, ProgressLine* progress = nullptr) {
    if (progress != nullptr) progress->End();
    PrintLine(err, file.CommandLineMessage());
    return 1;
}

}  // namespace

int RunFigures(const CommandLine& commandLine, std::FILE* err) {
    PixelCanvas canvas(commandLine.width, commandLine.height);
    QuietHost host;
    // Figures use the point as decimal separator whatever the user's locale, so that the same
    // command gives the same files everywhere.
    Scene scene(canvas, host, ".");
    scene.Velocity = scene.LightSpeed * commandLine.speed;
    scene.FormResize(commandLine.width, commandLine.height);
    // In the ship's frame its picture is drawn on a canvas of its own after each step, from the
    // frame the parked scene drew.
    const bool inShipFrame = commandLine.sceneFrame == SceneFrame::Ship;
    PixelCanvas shipCanvas(inShipFrame ? commandLine.width : 0,
                           inShipFrame ? commandLine.height : 0);
    ShipFramePicture shipPicture(shipCanvas);
    if (inShipFrame) shipPicture.LayOut(ShipFrameLayoutOf(scene));
    const PixelCanvas& shownCanvas = inShipFrame ? shipCanvas : canvas;

    // Every output is opened before the first step, so that an unwritable one stops the run
    // before anything is computed or written.
    const bool wantsPicture = !commandLine.picturePath.isEmpty();
    const bool wantsAnimation = !commandLine.animationPath.isEmpty();
    const bool wantsReadings = !commandLine.readingsPath.isEmpty();
    const bool wantsDiagram = !commandLine.diagramPath.isEmpty();
    OutputFile picture(commandLine.picturePath);
    if (wantsPicture && !picture.Open()) return CannotWrite(err, picture);
    OutputFile diagram(commandLine.diagramPath);
    if (wantsDiagram && !diagram.Open()) return CannotWrite(err, diagram);
    ShownPicture shown;
    GifRecorder animation;
    const int zoom = commandLine.zoom;
    if (wantsAnimation && !animation.Open(commandLine.animationPath, commandLine.width * zoom,
                                          commandLine.height * zoom, commandLine.theme))
        return CannotWrite(err, animation.Output());
    ReadingsTable readings;
    const std::optional<EyePlace> eye =
        commandLine.seen ? std::optional(DefaultEyePlace(scene)) : std::nullopt;
    if (wantsReadings && !readings.Open(commandLine.readingsPath, eye))
        return CannotWrite(err, readings.Output());
    GifDelays delays(commandLine.every, commandLine.pace);

    {
        ProgressLine progress(err, commandLine.frames);
        for (int step = 1; step <= commandLine.frames; ++step) {
            scene.AnimateStep();
            if (inShipFrame)
                shipPicture.Draw(scene.Shown.Frame, scene.Shown.FrontVelocity, scene.LightSpeed);
            if (wantsReadings && !readings.AddRow(scene, commandLine.sceneFrame))
                return CannotWrite(err, readings.Output(), &progress);
            if (wantsAnimation && step % commandLine.every == 0) {
                shown.Render(shownCanvas, commandLine.theme, zoom);
                if (!animation.AddPicture(shown.Pixels(), delays.Next()))
                    return CannotWrite(err, animation.Output(), &progress);
            }
            progress.Show(step);
        }
    }

    // Everything is written and synced before anything is put in place, so that one output
    // that fails leaves the others' targets as they were too; only the renames come after.
    DiagramLook look;
    look.transparent = commandLine.diagramTransparent;
    look.blank = commandLine.diagramBlank;
    look.calibration = commandLine.diagramGrid;
    if (wantsDiagram && !WriteDiagram(diagram, DiagramInputFromScene(scene),
                                      commandLine.diagramFrame, /*commit=*/false, look,
                                      commandLine.diagramSetup ? &*commandLine.diagramSetup
                                                               : nullptr))
        return CannotWrite(err, diagram);
    if (wantsPicture) {
        shown.Render(shownCanvas, commandLine.theme, zoom);
        if (!WritePng(shown.Image(), picture, /*commit=*/false)) return CannotWrite(err, picture);
    }
    if (wantsAnimation && !animation.Finish()) return CannotWrite(err, animation.Output());
    std::vector<OutputFile*> written;
    if (wantsReadings) written.push_back(&readings.Output());
    if (wantsPicture) written.push_back(&picture);
    if (wantsDiagram) written.push_back(&diagram);
    for (OutputFile* file : written)
        if (!file->Finish()) return CannotWrite(err, *file);
    if (wantsAnimation) written.push_back(&animation.Output());
    for (OutputFile* file : written)
        if (!file->PutInPlace()) return CannotWrite(err, *file);
    return 0;
}

int RunWithoutWindow(const CommandLine& commandLine) {
    switch (commandLine.action) {
        case CommandLine::Action::PrintHelp:
        case CommandLine::Action::PrintVersion:
            std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::UsageError:
            PrintLine(stderr, commandLine.text);
            return kUsageStatus;
        case CommandLine::Action::WriteFigures: {
            static char program[] = "velox";
            static char platformOption[] = "-platform";
            static char platform[] = "offscreen";
            static char* arguments[] = {program, platformOption, platform, nullptr};
            static int count = 3;
            // The diagram's PNG draws text, which needs a Gui application; the offscreen
            // platform needs no display. Anything else needs only the messages' translations.
            std::optional<QGuiApplication> gui;
            std::optional<QCoreApplication> core;
            if (commandLine.diagramPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
                // Qt's start-up notes (a missing runtime folder, say) are no business of a
                // command that writes files; its errors still show.
                qInstallMessageHandler(
                    [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                        if (type == QtCriticalMsg || type == QtFatalMsg)
                            std::fprintf(stderr, "%s\n",
                                         qUtf8Printable(qFormatLogMessage(type, context, message)));
                    });
                gui.emplace(count, arguments);
            } else {
                core.emplace(count, arguments);
            }
            const Translations translations;
            ReportClosedPipes();
            return RunFigures(commandLine, stderr);
        }
        case CommandLine::Action::CheckLesson: {
            // The built-in lessons are resources, and the messages need the translations.
            static char program[] = "velox";
            static char* arguments[] = {program, nullptr};
            static int count = 1;
            const QCoreApplication core(count, arguments);
            const Translations translations;
            const FoundLesson found = FindLesson(commandLine.lesson);
            const QStringList problems = LessonProblems(found);
            for (const QString& problem : problems) PrintLine(stderr, problem);
            if (!problems.isEmpty()) return 1;
            PrintLine(stdout, CommandLine::tr("%1: no problem found; every answer agrees with "
                                              "the scene")
                                  .arg(found.where));
            return 0;
        }
        case CommandLine::Action::ShowWindow:
            break;
    }
    return 0;
}

}  // namespace velox
