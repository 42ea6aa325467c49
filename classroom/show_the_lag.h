#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;

namespace velox {

// View > Show the lag: the ship at 0.3c, with Clock readings on. At the default 0.6c the front
// clock lags the rear one by 200.138 ns, almost exactly one turn of the hand, and the two moving
// dials look alike; at 0.3c the lag is 100.069 ns, half a turn, and the front hand points the
// other way, plain to see across a lecture hall, while the moving clocks still run visibly
// slow and the ship is still shorter. The readings under the clocks give the numbers. The
// default speed stays 0.6c.
class ShowTheLag final : public QObject {
    Q_OBJECT

  public:
    static constexpr double kSpeedRatio = 0.3;

    // setSpeed sets v/c as a typed speed does; clockReadings is View > Clock readings.
    ShowTheLag(QMenu& menu, QAction& clockReadings, std::function<void(double)> setSpeed);

    QAction* Action() const { return action_; }

  private:
    QAction* action_ = nullptr;
};

}  // namespace velox
