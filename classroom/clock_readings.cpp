/*
 * Keeps two displays of the same readings in step with one checkable action: the labels over the
 * scene and the lag in the status bar. Toggling the action runs SetShown; a changed picture or
 * scene frame ends in FrameShown, which refreshes both.
 */
#include "clock_readings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "clock_face_labels.h"
#include "clock_labels.h"
#include "qt_wording.h"
#include "readings.h"
#include "scene.h"
#include "scene_view.h"

namespace velox {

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

void ClockReadings::SetSceneFrame(SceneFrame frame) {
    frame_ = frame;
    // The labels keep their own copy of the frame; both copies are set before the refresh, so that
    // labels and lag describe the same one.
    labels_->SetSceneFrame(frame);
    FrameShown();
}

void ClockReadings::FrameShown() {
    // Nothing is followed while switched off, which is why SetShown calls this when switching on.
    if (!action_->isChecked()) return;
    labels_->Follow();
    const QString text =
        ToQString(LagText(MovingClocksLag(ReadingsIn(scene_, frame_)), QtWording()));
    if (text != lag_->text()) lag_->setText(text);
}

}  // namespace velox
