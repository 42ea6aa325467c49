#pragma once

#include <QMainWindow>
#include <QString>
#include <string_view>

#include "frame_readings.h"
#include "pixel_canvas.h"
#include "scene.h"
#include "ship_frame_picture.h"
#include "scene_host.h"
#include "timeline.h"
#include "touch_recorder.h"

class QLabel;
class QRegion;
class QTimer;

namespace velox {

class ClassroomView;
class ClockReadings;
class FramePresenter;
class FrameControls;
class ElidedLabel;
class IdleDriver;
class LessonCommands;
class SceneView;
class SpacetimeDiagramPanel;

// The main window: the scene above a two-panel status bar, the File and Help menus, the hint
// timer, and the idle driver that runs one animation step whenever the event loop is free.
class TMainForm final : public QMainWindow, public SceneHost {
    Q_OBJECT

  public:
    explicit TMainForm(QWidget* parent = nullptr);

    velox::Scene& scene() { return scene_; }
    PixelCanvas& canvas() { return canvas_; }
    const PixelCanvas& canvas() const { return canvas_; }
    const IdleDriver& idleDriver() const { return *idle_; }
    // The frames of the current crossing that can be shown again (First() to Latest()).
    const Timeline& timeline() const { return timeline_; }
    // The frame the scene is drawn in and its readings measured by; the parked one at start.
    SceneFrame sceneFrame() const { return sceneFrame_; }
    void SetSceneFrame(SceneFrame frame);
    // The canvas on screen: canvas(), or the ship frame's picture.
    const PixelCanvas& shownCanvas() const;
    // Lessons: the Lesson panel and what a lesson does to the scene.
    LessonCommands& lessons() const { return *lessons_; }
    // The text of status panel 0 (the speed) or 1 (copyright notice, then the key hint).
    QString PanelText(int panel) const;

    // Steps per second, clamped to the View menu's range; FramePacer::kAsFastAsPossible for none.
    void SetPace(int framesPerSecond);

    void PumpEvents() override;
    void SetSpeedText(std::string_view text) override;
    void RequestClose() override;

  signals:
    // The one point to follow the frame on screen: emitted once per present that changed the
    // picture (the steps of a refresh, a key, a layout pass, a frame step, a scrub, a speed
    // typed in), never while a frame is half drawn, and at every change of pause. scene() then
    // holds the frame shown; idleDriver().IsPaused() tells whether the animation runs.
    void FrameShown();
    // An animation step has been run: the canvas holds its whole frame, which goes to the
    // screen with the other steps of its refresh.
    void Stepped();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    static constexpr int kStatusBarHeight = 19;

    void CreateActions();
    void CreateViewActions();
    // Brings the ship frame's picture up to the frame on screen, and has it presented.
    void DrawShipFrame();
    void CreateFrameControls();
    void CreateMenus();
    void CreateStatusBar();
    // Panel docking, clock readings and text size: what a lecture room needs.
    void CreateRoomAids();
    void CreateTimer();
    void FormCreate();

    void AppIdle();
    void FormResize(int width, int height);
    void RepairDamage(const QRegion& windowRegion);
    // Hands the canvas's new drawing to the window system: when the screen's next refresh
    // comes, or at once for damage and layout.
    void PresentDrawing(bool atOnce = false);
    void ExitClick();
    void ReadmeClick();
    void KeysClick();
    void AboutClick();
    void SaveDiagramClick();
    void TimerTimer();
    void SetPaused(bool paused);
    // Shows the pace in the View menu and enables what can still change it.
    void ShowPace();
    // While paused nothing advances, but a key or a layout pass must leave the frame whole.
    void RedrawIfPaused();
    // True if the caller must not open a modal window now; it is then called again later.
    bool DeferWhileInStep(void (TMainForm::*handler)());

    PixelCanvas canvas_;
    TouchRecorder drawing_{canvas_};  // what the scene draws goes through it onto canvas_
    velox::Scene scene_;
    Timeline timeline_{scene_, canvas_};
    // The ship frame's picture, drawn from the parked scene's frame on screen; no memory while
    // the parked frame is shown.
    PixelCanvas shipCanvas_{0, 0};
    TouchRecorder shipDrawing_{shipCanvas_};
    ShipFramePicture shipPicture_{shipDrawing_};
    SceneFrame sceneFrame_ = SceneFrame::Parked;
    QAction* shipFrameAction_ = nullptr;
    SceneView* view_ = nullptr;
    IdleDriver* idle_ = nullptr;
    FramePresenter* presenter_ = nullptr;
    FrameControls* frameControls_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* readmeAction_ = nullptr;
    QAction* keysAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* saveDiagramAction_ = nullptr;
    SpacetimeDiagramPanel* diagram_ = nullptr;
    ClassroomView* classroom_ = nullptr;
    ClockReadings* clockReadings_ = nullptr;
    LessonCommands* lessons_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* paceAction_ = nullptr;  // shows the pace; not a command
    QAction* slowerAction_ = nullptr;
    QAction* fasterAction_ = nullptr;
    QAction* fastestAction_ = nullptr;
    QAction* pauseAction_ = nullptr;
    QLabel* speedPanel_ = nullptr;
    ElidedLabel* hintPanel_ = nullptr;
    QTimer* timer_ = nullptr;
    bool inAnimateStep_ = false;   // AnimateStep is on the stack
    bool closeAfterStep_ = false;  // a close came while it was
    bool watchingWindow_ = false;
};

}  // namespace velox
