#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "gif_delays.h"
#include "gif_encoder_thread.h"
#include "shown_picture_file.h"

class QMenu;
class QProgressDialog;
class QWidget;

namespace velox {

class IdleDriver;
class PixelCanvas;
class Scene;
class SceneView;

// File > Save picture… (a PNG of the scene as shown) and File > Record… (a GIF of the next
// crossing of the ship, or of a chosen number of seconds, taken from the steps the window runs,
// with a progress window that can cancel it).
class FigureCommands final : public QObject {
    Q_OBJECT

  public:
    // Adds the entries to the top of menu. window owns the commands and their dialogs; the
    // scene draws onto canvas in the steps idle runs, and view shows it.
    FigureCommands(QWidget& window, const Scene& scene, const PixelCanvas& canvas,
                   const IdleDriver& idle, SceneView& view, QMenu& menu);

    // To be called after every step the window runs.
    void OnStep();

    // Writes the scene as shown now; returns an empty string or the reason it failed.
    QString SavePictureTo(const QString& path);
    // Starts recording into path: seconds of steps at the window's pace, or with 0 the next
    // crossing of the ship from its start at the left edge to its restart.
    bool StartRecording(const QString& path, int seconds);
    bool IsRecording() const { return recording_; }
    // Ends a recording early and leaves no file.
    void CancelRecording();

  private:
    void SavePictureClick();
    void RecordClick();
    void FinishRecording();
    void CloseProgress();
    // Shows message once no step is on the stack (a modal box inside a step stops the steps).
    void ReportLater(const QString& message);
    void ShowPendingMessage();
    bool DeferWhileInStep(void (FigureCommands::*handler)());

    QWidget& window_;
    const Scene& scene_;
    const PixelCanvas& canvas_;
    const IdleDriver& idle_;
    SceneView& view_;
    ShownPicture shown_;
    GifEncoderThread encoder_;
    QPointer<QProgressDialog> progress_;
    bool recording_ = false;
    bool waitingForStart_ = false;  // a crossing is recorded from the ship's next start
    int stepsTaken_ = 0;
    int stepsWanted_ = 0;  // 0 for a crossing
    int every_ = 1;
    GifDelays delays_{1, 0};
    int recordWidth_ = 0;  // the GIF's size, the scene as shown when the recording started
    int recordHeight_ = 0;
    QString pendingMessage_;
};

}  // namespace velox
