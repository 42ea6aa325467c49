#include "clock_readings.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

#include "clock_face_labels.h"
#include "readings.h"
#include "scene.h"
#include "scene_view.h"

namespace velox {

namespace {

// One turn of a clock's hand is 200 ns.
constexpr double kNanosecondsPerTurn = 200.0;

}  // namespace

ClockReadings::ClockReadings(const Scene& scene, SceneView& view, QMenu& menu, QStatusBar& bar)
    : QObject(&view), scene_(scene) {
    setObjectName("ClockReadings");
    action_ = menu.addAction(tr("&Clock readings"));
    action_->setObjectName("ClockReadings");
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, &ClockReadings::SetShown);

    labels_ = new ClockFaceLabels(scene, view);
    labels_->hide();
    lag_ = new QLabel(&bar);
    lag_->setObjectName("LagPanel");
    lag_->setAccessibleName(tr("Lag of the front clock"));
    bar.addPermanentWidget(lag_);
    lag_->hide();
}

void ClockReadings::SetShown(bool shown) {
    labels_->setVisible(shown);
    lag_->setVisible(shown);
    if (shown) FrameShown();
}

void ClockReadings::FrameShown() {
    if (!action_->isChecked()) return;
    labels_->Follow();
    QLocale here;
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    const double lag = ReadingsOf(scene_).lag;
    //: In the status bar: the front moving clock's lag behind the rear one, in ns and in turns
    //: of the clock's hand (one turn is 200 ns).
    const QString text = tr("Lag %1 ns = %2 turns")
                             .arg(here.toString(lag, 'f', 3),
                                  here.toString(lag / kNanosecondsPerTurn, 'f', 3));
    if (text != lag_->text()) lag_->setText(text);
}

}  // namespace velox
