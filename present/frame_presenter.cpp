#include "frame_presenter.h"

#include <QScreen>
#include <QTimerEvent>
#include <chrono>
#include <utility>

#include "idle_driver.h"
#include "scene_view.h"
#include "touch_recorder.h"

namespace velox {

FramePresenter::FramePresenter(SceneView& view, TouchRecorder& drawing, IdleDriver& driver,
                               std::function<bool()> midStep, QObject* parent)
    : QObject(parent),
      view_(view),
      drawing_(drawing),
      driver_(driver),
      midStep_(std::move(midStep)) {
    view_.SetDrawingInProgress(midStep_);
    // While the driver wakes once per refresh, the wake-up is the refresh: its steps go out at
    // once.
    driver_.SetAfterSteps([this] { PresentWhenAllowed(driver_.WakesAtRefresh()); });
}

void FramePresenter::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    timer_.stop();
    Present();
}

void FramePresenter::PresentWhenAllowed(bool atOnce) {
    view_.Collect(drawing_);
    if (midStep_()) {
        // Called from an event pump inside a step (a key, damage, the timer): the canvas holds
        // half a frame. The step presents when it is over.
        atOnceAfterStep_ = atOnceAfterStep_ || atOnce;
        return;
    }
    atOnce = atOnce || std::exchange(atOnceAfterStep_, false);
    if (beforePresent_) beforePresent_();
    if (!view_.HasCollected()) return;

    if (const QScreen* screen = view_.screen()) {
        scheduler_.SetRefreshRate(screen->refreshRate());
        driver_.SetRefreshRate(screen->refreshRate());
    }
    const FramePacer::Duration now = driver_.Now();
    if (!atOnce) {
        scheduler_.SetPace(driver_.FramesPerSecond(), driver_.IsPaused());
        const auto wait = scheduler_.TimeToPresent(now);
        if (wait > FramePacer::Duration::zero()) {
            // A running step's end presents when it finds the refresh come; the timer is for
            // when no step follows (paused or stopped), so it waits a step longer than that and
            // does not wake the loop in between.
            const int pace = driver_.FramesPerSecond();
            const FramePacer::Duration stepPeriod =
                pace > 0 ? FramePacer::Duration(std::chrono::seconds(1)) / pace
                         : FramePacer::Duration::zero();
            if (!timer_.isActive()) {
                timer_.start(
                    static_cast<int>(
                        std::chrono::ceil<std::chrono::milliseconds>(wait + stepPeriod).count()),
                    Qt::PreciseTimer, this);
            }
            return;
        }
    }
    timer_.stop();
    const bool changed = view_.PrepareCollected();
    scheduler_.Presented(now);
    // Told before the scene is painted: where Qt paints the scene, the panels' new values are
    // painted with it and handed to the window system in the same flush.
    if (changed) emit Presented();
    view_.PaintPrepared();
}

}  // namespace velox
