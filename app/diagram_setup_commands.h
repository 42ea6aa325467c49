#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "diagram_setup.h"

class QAction;
class QMenu;
class QWidget;

namespace velox {

class FrameControls;
class Scene;
class SpacetimeDiagramPanel;
class Timeline;

// File > Save diagram setup… and Open diagram setup…: the diagram's frame, the student's events,
// the speed and the frame number in a small JSON file (diagram_setup.h).
class DiagramSetupCommands final : public QObject {
    Q_OBJECT

  public:
    struct Window {
        std::function<void(bool)> setPaused;
        std::function<void()> present;  // shows what was drawn
    };
    // Adds the two entries to menu before `before` (nullptr: at its end).
    DiagramSetupCommands(QWidget& window, Scene& scene, Timeline& timeline, Window hooks,
                         FrameControls& frames, SpacetimeDiagramPanel& diagram, QMenu& menu,
                         QAction* before);

    // The setup shown now.
    DiagramSetup Current() const;
    // Writes the setup shown to path; an empty string, or the message to show.
    QString SaveTo(const QString& path) const;
    // Opens the setup at path: the scene at its speed and frame, paused, the diagram in its frame
    // with its events. An empty string, or the message to show, and then nothing changed.
    QString OpenFrom(const QString& path);

    // OpenFrom, and a refusal shown in one message box.
    void Open(const QString& path);

    QAction* SaveAction() const { return save_; }
    QAction* OpenAction() const { return open_; }

  private:
    void SaveClick();
    void OpenClick();

    QWidget& window_;
    Scene& scene_;
    Timeline& timeline_;
    Window hooks_;
    FrameControls& frames_;
    SpacetimeDiagramPanel& diagram_;
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
};

}  // namespace velox
