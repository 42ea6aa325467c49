#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>

#include "idle_driver.h"
#include "main_form.h"

class QWidget;

namespace velox {

// Runs the event loop (idle steps included) for ms milliseconds.
void RunEventLoopFor(int ms);
// Runs the event loop until done() holds or timeoutMs have passed; returns done().
bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Every visible top-level widget's class name, for reporting leftovers.
QString VisibleTopLevels();

// Calls act once from inside an animation step, i.e. from a handler dispatched by one of the
// step's event pumps, where nearly every real click and key lands.
class InsideStep : public QObject {
  public:
    InsideStep(const IdleDriver& driver, std::function<void()> act);
    bool Done() const { return done_; }

  private:
    void Poll();

    const IdleDriver& driver_;
    std::function<void()> act_;
    QTimer poll_;
    bool done_ = false;
};

// A clock for an idle driver that stands still until the test moves it, so that pace tests
// count steps against time that passes exactly as they say, however busy the machine is.
class HandClock {
  public:
    explicit HandClock(IdleDriver& driver) : driver_(driver) {
        driver_.SetClock([this] { return now_; });
    }
    ~HandClock() { driver_.SetClock({}); }
    HandClock(const HandClock&) = delete;
    HandClock& operator=(const HandClock&) = delete;

    void Advance(FramePacer::Duration by) { now_ += by; }

  private:
    IdleDriver& driver_;
    FramePacer::Duration now_{0};
};

// A shown main window, animating; afterwards it must be closed and no top-level window left.
class MainFormTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    IdleDriver& Driver() { return *form_.findChild<IdleDriver*>(); }
    QWidget& View() { return *form_.findChild<QWidget*>("SceneView"); }
    double SpeedRatio() { return form_.scene().Velocity / form_.scene().LightSpeed; }

    // How many of the scene's pixels the screen shows otherwise than the canvas holds them.
    int ShownPixelsDifferingFromCanvas();
    // A white mark on the canvas on row 3, where no step ever draws; only a layout pass
    // removes it.
    void Mark();
    // How many pixels of the mark between columns x0 and x1 are left on the canvas.
    int MarkedPixels(int x0, int x1);
    // Damage from the window system to sceneRect, in the scene's coordinates.
    void Expose(const QRect& sceneRect);

    TMainForm form_;
};

}  // namespace velox
