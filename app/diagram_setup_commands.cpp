/*
 * Saves the setup on screen to a JSON file and puts a saved one back. The two menu actions wait
 * until no step is running, ask for a path and hand it on to SaveTo or OpenFrom, which return an
 * empty string or a message for the callers here to show in a box. OpenFrom parses and checks
 * everything first, then pauses, stages the scene, presents it and sets up the diagram, in that
 * order.
 */
#include "diagram_setup_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "file_name_bytes.h"
#include "frame_controls.h"
#include "lesson_stage.h"
#include "output_file.h"
#include "scene.h"
#include "spacetime_diagram_panel.h"
#include "timeline.h"

namespace velox {

DiagramSetupCommands::DiagramSetupCommands(QWidget& window, Scene& scene, Timeline& timeline,
                                           Window hooks, FrameControls& frames,
                                           SpacetimeDiagramPanel& diagram, QMenu& menu,
                                           QAction* before)
    : QObject(&window),
      window_(window),
      scene_(scene),
      timeline_(timeline),
      hooks_(std::move(hooks)),
      frames_(frames),
      diagram_(diagram) {
    open_ = new QAction(tr("&Open diagram setup\u2026"), &window);
    open_->setObjectName("OpenDiagramSetup");
    open_->setStatusTip(tr("Open the diagram's frame, your events, the speed and the frame "
                           "number from a setup file"));
    save_ = new QAction(tr("Sa&ve diagram setup\u2026"), &window);
    save_->setObjectName("SaveDiagramSetup");
    save_->setStatusTip(tr("Save the diagram's frame, your events, the speed and the frame "
                           "number to a setup file"));
    // Both go in ahead of the same action, so the menu reads Open, then Save.
    menu.insertAction(before, open_);
    menu.insertAction(before, save_);
    // Dialogs open once no animation step is on the stack: a modal window inside a step stops
    // the steps.
    connect(open_, &QAction::triggered, this,
            [this] { frames_.OutsideStep([this] { OpenClick(); }); });
    connect(save_, &QAction::triggered, this,
            [this] { frames_.OutsideStep([this] { SaveClick(); }); });
}

DiagramSetup DiagramSetupCommands::Current() const {
    DiagramSetup setup;
    setup.frameBeta = diagram_.FrameBeta();
    // The speed is kept as a fraction of the scene's light speed: a Velocity of 3 with a
    // LightSpeed of 5 is saved as 0.6.
    setup.speed = scene_.Velocity / scene_.LightSpeed;
    // While Shown is not valid its Frame is not used; the scene's own counter stands in.
    setup.frame = scene_.Shown.Valid ? scene_.Shown.Frame : scene_.FrameCount;
    setup.events = diagram_.Events().All();
    return setup;
}

QString DiagramSetupCommands::SaveTo(const QString& path) const {
    const std::string text = DiagramSetupText(Current());
    OutputFile file(path);
    if (WriteWholeFile(file, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
        return {};
    return file.WindowMessage();
}

QString DiagramSetupCommands::OpenFrom(const QString& path) {
    const DiagramSetupResult read = ReadDiagramSetupFile(EncodeFileName(path).toStdString());
    if (!read.ok)
        return QString::fromStdString(
            DiagramSetupErrorText(QFileInfo(path).fileName().toStdString(), read));
    // The events are checked before the scene moves, so that a refused file changes nothing.
    OwnEvents check;
    if (!check.Assign(read.setup.events)) return tr("The setup's events cannot be placed.");
    // Paused first, so that running steps do not carry the scene on from the frame staged below.
    hooks_.setPaused(true);
    LessonSetup staged;
    staged.speed = read.setup.speed;
    // Frame 0 leaves pausedAt empty, so StageSetup is given the speed alone; frame 120 goes in as
    // a place with a frame and no moment.
    if (read.setup.frame > 0) staged.pausedAt = LessonPlace{read.setup.frame, std::nullopt};
    StageSetup(scene_, timeline_, staged);
    hooks_.present();
    diagram_.ApplySetup(read.setup.frameBeta, read.setup.events);
    return {};
}

void DiagramSetupCommands::SaveClick() {
    QString path = QFileDialog::getSaveFileName(
        &window_, tr("Save diagram setup"),
        //: The file name first offered.
        tr("diagram-setup.json"), tr("Diagram setup (*.json)"));
    if (path.isEmpty()) return;
    // A bare name gets the ending: "run1" becomes "run1.json", while "run1.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
    const QString error = SaveTo(path);
    if (!error.isEmpty()) QMessageBox::warning(&window_, tr("Save diagram setup"), error);
}

void DiagramSetupCommands::OpenClick() {
    const QString path = QFileDialog::getOpenFileName(
        &window_, tr("Open diagram setup"), QString(), tr("Diagram setup (*.json)"));
    if (!path.isEmpty()) Open(path);
}

// The warning opens right here, without OutsideStep, so a caller must not be inside an animation
// step.
void DiagramSetupCommands::Open(const QString& path) {
    const QString error = OpenFrom(path);
    if (!error.isEmpty()) QMessageBox::warning(&window_, tr("Open diagram setup"), error);
}

}  // namespace velox
