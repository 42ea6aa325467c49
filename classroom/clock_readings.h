#pragma once

#include "frame_readings.h"

#include <QObject>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace velox {

class ClockFaceLabels;
class Scene;
class SceneView;

// View > Clock readings (off at start): under each clock of the scene its reading in ns, t for
// the parked clocks and t′ for the moving ones, in the scene's colours at the scene's zoom, so
// that the front clock's lag can be read at any speed (at 0.6c it is almost exactly one turn
// of the dial, and the two moving hands look alike); the status bar then also shows the lag in
// ns and in turns of the dial (200 ns). The readings are drawn by a widget of their own over
// the scene view: switched off, the scene's pixels are exactly as without them.
class ClockReadings final : public QObject {
    Q_OBJECT

  public:
    ClockReadings(const Scene& scene, SceneView& view, QMenu& menu, QStatusBar& bar);

    QAction* Action() const { return action_; }
    // The readings and their places follow the frame the scene is shown in.
    void SetSceneFrame(SceneFrame frame);

  public slots:
    // The frame on screen changed (TMainForm::FrameShown).
    void FrameShown();

  private:
    void SetShown(bool shown);

    const Scene& scene_;
    SceneFrame frame_ = SceneFrame::Parked;
    QAction* action_ = nullptr;
    ClockFaceLabels* labels_ = nullptr;
    QLabel* lag_ = nullptr;
};

}  // namespace velox
