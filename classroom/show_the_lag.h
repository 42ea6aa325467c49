#pragma once

#include <QObject>
#include <functional>

#include "clock_labels.h"

class QAction;
class QMenu;

namespace velox {

// View > Show the lag: the ship at kShowTheLagRatio (clock_labels.h), with Clock readings on.
// The readings under the clocks give the numbers. The default speed stays 0.6c.
class ShowTheLag final : public QObject {
    Q_OBJECT

  public:
    static constexpr double kSpeedRatio = kShowTheLagRatio;

    // setSpeed sets v/c as a typed speed does; clockReadings is View > Clock readings.
    ShowTheLag(QMenu& menu, QAction& clockReadings, std::function<void(double)> setSpeed);

    QAction* Action() const { return action_; }

  private:
    QAction* action_ = nullptr;
};

}  // namespace velox
