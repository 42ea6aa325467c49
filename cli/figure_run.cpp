#include "figure_run.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSaveFile>
#include <optional>

#include "diagram_file.h"
#include "gif_recorder.h"
#include "pixel_canvas.h"
#include "quiet_host.h"
#include "readings_table.h"
#include "scene.h"
#include "shown_picture_file.h"
#include "translations.h"

namespace velox {

namespace {

int CannotWrite(std::FILE* err, const QString& path, const QString& reason) {
    std::fprintf(err, "velox: cannot write '%s': %s\n", path.toLocal8Bit().constData(),
                 reason.toLocal8Bit().constData());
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

    // Every output is opened before the first step, so that an unwritable one stops the run
    // before anything is computed or written.
    QSaveFile picture(commandLine.picturePath);
    if (!commandLine.picturePath.isEmpty() && !picture.open(QIODevice::WriteOnly))
        return CannotWrite(err, commandLine.picturePath, picture.errorString());
    ShownPicture shown;
    GifRecorder animation;
    const int zoom = commandLine.zoom;
    if (!commandLine.animationPath.isEmpty() &&
        !animation.Open(commandLine.animationPath, commandLine.width * zoom,
                        commandLine.height * zoom, commandLine.theme))
        return CannotWrite(err, commandLine.animationPath, animation.Error());
    ReadingsTable readings;
    if (!commandLine.readingsPath.isEmpty() && !readings.Open(commandLine.readingsPath))
        return CannotWrite(err, commandLine.readingsPath, readings.Error());
    const int delay = GifDelayCentiseconds(commandLine.every, commandLine.pace);

    for (int step = 1; step <= commandLine.frames; ++step) {
        scene.AnimateStep();
        if (!commandLine.readingsPath.isEmpty() && !readings.AddRow(scene))
            return CannotWrite(err, commandLine.readingsPath, readings.Error());
        if (!commandLine.animationPath.isEmpty() && step % commandLine.every == 0) {
            shown.Render(canvas, commandLine.theme, zoom);
            if (!animation.AddPicture(shown.Pixels(), delay))
                return CannotWrite(err, commandLine.animationPath, animation.Error());
        }
    }

    // Before anything is committed, so that a diagram that cannot be written leaves no file.
    if (!commandLine.diagramPath.isEmpty()) {
        DiagramLook look;
        look.transparent = commandLine.diagramTransparent;
        look.blank = commandLine.diagramBlank;
        const QString problem = SaveDiagram(commandLine.diagramPath, DiagramInputFromScene(scene),
                                            commandLine.diagramFrame, look);
        if (!problem.isEmpty()) {
            std::fprintf(err, "velox: %s\n", problem.toLocal8Bit().constData());
            return 1;
        }
    }
    if (!commandLine.picturePath.isEmpty()) {
        shown.Render(canvas, commandLine.theme, zoom);
        if (!shown.Image().save(&picture, "PNG"))
            return CannotWrite(err, commandLine.picturePath, picture.errorString());
    }
    if (!commandLine.animationPath.isEmpty() && !animation.Commit())
        return CannotWrite(err, commandLine.animationPath, animation.Error());
    if (!commandLine.readingsPath.isEmpty() && !readings.Commit())
        return CannotWrite(err, commandLine.readingsPath, readings.Error());
    if (!commandLine.picturePath.isEmpty() && !picture.commit())
        return CannotWrite(err, commandLine.picturePath, picture.errorString());
    return 0;
}

int RunWithoutWindow(const CommandLine& commandLine) {
    switch (commandLine.action) {
        case CommandLine::Action::PrintHelp:
        case CommandLine::Action::PrintVersion:
            std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::UsageError:
            std::fprintf(stderr, "%s\n", commandLine.text.toLocal8Bit().constData());
            return kUsageStatus;
        case CommandLine::Action::WriteFigures: {
            // The diagram's PNG draws text, which needs a Gui application (the offscreen
            // platform needs no display); its texts, in either form, need the translations.
            std::optional<QGuiApplication> gui;
            std::optional<Translations> translations;
            if (!commandLine.diagramPath.isEmpty()) {
                static char program[] = "velox";
                static char platformOption[] = "-platform";
                static char platform[] = "offscreen";
                static char* arguments[] = {program, platformOption, platform, nullptr};
                static int count = 3;
                // Qt's start-up notes (a missing runtime folder, say) are no business of a
                // command that writes files; its errors still show.
                qInstallMessageHandler(
                    [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                        if (type == QtCriticalMsg || type == QtFatalMsg)
                            std::fprintf(stderr, "%s\n",
                                         qUtf8Printable(qFormatLogMessage(type, context, message)));
                    });
                gui.emplace(count, arguments);
                translations.emplace();
            }
            return RunFigures(commandLine, stderr);
        }
        case CommandLine::Action::ShowWindow:
            break;
    }
    return 0;
}

}  // namespace velox
