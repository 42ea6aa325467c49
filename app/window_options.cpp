#include "window_options.h"

#include <QAction>
#include <QTimer>

#include "classroom_view.h"
#include "frame_controls.h"
#include "lesson_commands.h"
#include "main_form.h"
#include "scene_view.h"

namespace velox {

namespace {

// The readings panel is shown by the main window's checkable action named "Readings" (View >
// Readings). It is placed beside the window, so it is shown once the window is: from the event
// loop's first pass. A window without the action shows nothing.
void ShowReadingsPanelAtStart(TMainForm& form) {
    auto* readings = form.findChild<QAction*>(QStringLiteral("Readings"));
    if (readings == nullptr || !readings->isCheckable()) return;
    QTimer::singleShot(0, readings, [readings] {
        if (!readings->isChecked()) readings->trigger();
    });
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
    form.SetSceneFrame(commandLine.sceneFrame);
    if (commandLine.seen) form.findChild<FrameControls*>()->SetSeenView(true);
    // Like the panels, the lesson starts once the window is shown; main has checked it.
    if (!commandLine.lesson.isEmpty()) {
        QTimer::singleShot(0, &form,
                           [&form, lesson = commandLine.lesson] { form.lessons().Start(lesson); });
    }
}

}  // namespace velox
