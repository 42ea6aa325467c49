#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "lesson.h"
#include "readings.h"

class QAction;
class QMainWindow;
class QMenu;

namespace velox {

class FrameControls;
class LessonPanel;
class PanelDocking;
class Scene;
class SpacetimeDiagramPanel;
class Timeline;

// Lessons in the window: the Lesson panel (View > Lesson, F5), Help > Lessons with the built-in
// lessons, File > Save answers, and what a lesson's steps do to the scene: the setup (speed,
// paused at a frame or moment of a crossing, panels, clock readings, the diagram's frame) and
// the reveal (the scene runs, or steps, to the deciding moment and stops there). Until a lesson
// is started none of it touches the scene.
class LessonCommands final : public QObject {
    Q_OBJECT

  public:
    struct Window {
        std::function<void(bool)> setPaused;
        std::function<void()> present;  // shows what was drawn
    };
    LessonCommands(QMainWindow& window, Scene& scene, Timeline& timeline, Window hooks,
                   FrameControls& frames, SpacetimeDiagramPanel& diagram, QAction& clockReadings,
                   PanelDocking& docking, QMenu& file, QMenu& view, QMenu& help);

    // The Lesson panel, or null until a lesson is started or the panel opened (F5).
    LessonPanel* Panel() const { return panel_; }
    // Starts the built-in lesson or lesson file; false, after a message box, when it has a
    // problem (the lesson on, if any, goes on).
    bool Start(const QString& nameOrFile);
    // Writes the answers so far as CSV; an empty string or the reason it failed.
    QString SaveAnswersTo(const QString& path);

    // To be called after every animation step: a reveal that runs stops at its moment.
    void OnStep();

  private:
    void EnsurePanel();
    void StartBuiltIn(const QString& name);
    void SetUp(const LessonStep& step);
    void Reveal(const LessonStep& step);
    void Arrived();
    void SaveAnswersClick();
    QString DecidingReadings(const LessonStep& step) const;

    QMainWindow& window_;
    PanelDocking& docking_;
    Scene& scene_;
    Timeline& timeline_;
    Window hooks_;
    FrameControls& frames_;
    SpacetimeDiagramPanel& diagram_;
    QAction& clockReadings_;
    LessonPanel* panel_ = nullptr;
    QAction* show_ = nullptr;
    QAction* saveAnswers_ = nullptr;
    Readings atSetup_;
    std::optional<LessonPlace> runningTo_;  // a reveal running to this place
};

}  // namespace velox
