#include "window_options.h"

#include <QAction>

#include "classroom_view.h"
#include "main_form.h"
#include "scene_view.h"

namespace velox {

namespace {

// The readings panel is a checkable action named "Readings" of the main window; until the
// window has one, --readings shows nothing.
void ShowReadingsPanelAtStart(TMainForm& form) {
    auto* readings = form.findChild<QAction*>(QStringLiteral("Readings"));
    if (readings != nullptr && readings->isCheckable() && !readings->isChecked())
        readings->trigger();
}

}  // namespace

void ApplyWindowOptions(TMainForm& form, const CommandLine& commandLine) {
    if (commandLine.speedGiven) {
        Scene& scene = form.scene();
        scene.Velocity = scene.LightSpeed * commandLine.speed;
        // Key code 0 changes no speed: it only writes the speed text for the new one.
        scene.FormKeyDown(0);
    }
    if (commandLine.paceGiven) form.SetPace(commandLine.pace);
    if (commandLine.paused) form.findChild<QAction*>(QStringLiteral("Pause"))->setChecked(true);
    auto* classroom = form.findChild<ClassroomView*>();
    if (commandLine.zoomGiven) {
        // The window grows with the zoom, so that it still shows the designed scene.
        const int grow = commandLine.zoom - 1;
        form.resize(form.width() + grow * kDesignedSceneWidth,
                    form.height() + grow * kDesignedSceneHeight);
        classroom->SetZoom(commandLine.zoom);
    }
    classroom->SetTheme(commandLine.theme);
    if (commandLine.fullScreen) classroom->SetFullScreen(true);
    if (commandLine.showReadings) ShowReadingsPanelAtStart(form);
}

}  // namespace velox
