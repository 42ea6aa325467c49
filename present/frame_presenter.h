#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <utility>

#include "present_scheduler.h"

namespace velox {

class IdleDriver;
class SceneView;
class TouchRecorder;

// Hands what was drawn (collected from the touch recorder by the scene view) to the window
// system when the present scheduler lets it, on the idle driver's clock and pace, and only ever as
// a whole frame: while a step is half drawn nothing goes out, and the step's end presents instead.
// A present that waits for the refresh is made by a timer unless a step's end comes first. While
// the idle driver wakes once per refresh, the present after its steps goes out at once: the wake-up
// is the refresh.
class FramePresenter final : public QObject {
    Q_OBJECT

  public:
    // midStep tells whether a step is half drawn. Presents after the steps of each of the
    // driver's wake-ups.
    FramePresenter(SceneView& view, TouchRecorder& drawing, IdleDriver& driver,
                   std::function<bool()> midStep, QObject* parent);

    // Presents what was collected as soon as the refresh allows.
    void Present() { PresentWhenAllowed(false); }
    // Presents what was collected now, whatever the refresh: window-system damage and a new
    // layout do not wait.
    void PresentAtOnce() { PresentWhenAllowed(true); }
    // Called at each present once the canvas holds a whole frame, before what was drawn is
    // looked at: a picture drawn from the frame (the ship's frame's) catches up with it there.
    void SetBeforePresent(std::function<void()> before) { beforePresent_ = std::move(before); }
  signals:
    // A new picture went to the window system (at most one per present, none when nothing
    // had changed).
    void Presented();

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    void PresentWhenAllowed(bool atOnce);

    SceneView& view_;
    TouchRecorder& drawing_;
    IdleDriver& driver_;
    std::function<bool()> midStep_;
    std::function<void()> beforePresent_;
    PresentScheduler scheduler_;
    // Single shot. A basic timer: stopping it at every present reads no object of its own.
    QBasicTimer timer_;
    bool atOnceAfterStep_ = false;
};

}  // namespace velox
