/*
 * Adds a menu command that checks the clock readings action and then passes a fixed speed ratio to
 * the callback.
 */
#include "show_the_lag.h"

#include <QAction>
#include <QMenu>

namespace velox {

ShowTheLag::ShowTheLag(QMenu& menu, QAction& clockReadings, std::function<void(double)> setSpeed)
    : QObject(&menu) {
    setObjectName("ShowTheLag");
    action_ = menu.addAction(tr("Sho&w the lag"));
    action_->setObjectName("ShowTheLag");
    // The action is captured by reference, so it must outlive this connection.
    connect(action_, &QAction::triggered, this,
            [&clockReadings, setSpeed = std::move(setSpeed)] {
                clockReadings.setChecked(true);
                setSpeed(kSpeedRatio);
            });
}

}  // namespace velox
