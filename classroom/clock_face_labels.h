#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>

#include "frame_readings.h"
#include "shown_picture.h"

namespace velox {

class Scene;
class SceneView;

// The text under each of the scene's four clocks, drawn over the scene view (its child, as
// large as it, transparent to the mouse). It repaints only the labels whose text or place
// changed.
class ClockFaceLabels final : public QWidget {
    Q_OBJECT

  public:
    ClockFaceLabels(const Scene& scene, SceneView& view);

    // Follows the frame the scene drew last, in the view's zoom and theme.
    void Follow();
    // The readings and places of frame's picture from the next Follow on.
    void SetSceneFrame(SceneFrame frame) { frame_ = frame; }
    // What the label under clock i shows: 0 and 1 the parked clocks (left, right), 2 and 3 the
    // moving ones (rear, front); and where, in the view's pixels.
    QString Text(int i) const { return labels_[i].text; }
    QRect Box(int i) const { return labels_[i].box; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Label {
        QString text;
        QRect box;
        bool parked = false;
    };

    const Scene& scene_;
    SceneView& view_;
    SceneFrame frame_ = SceneFrame::Parked;
    std::array<Label, 4> labels_;
    QFont parkedFont_;
    QFont movingFont_;
    Theme theme_ = Theme::Dark;
};

}  // namespace velox
