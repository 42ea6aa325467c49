#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "frame_boost.h"

class QDoubleSpinBox;
class QKeyEvent;
class QSlider;

namespace velox {

// The diagram's frame as a velocity from −0.999c to 0.999c: a slider, with the parked and the
// ship frame as stops it snaps to, and a typed β. Every change glides there, one step per
// refresh, and reports each step.
class FrameBoostControl final : public QWidget {
    Q_OBJECT

  public:
    explicit FrameBoostControl(QWidget* parent = nullptr);

    double Beta() const { return glide_.Current(); }
    double Target() const { return glide_.Target(); }
    // The ship frame's stop; the parked frame's is 0.
    void SetShipBeta(double beta);
    // Goes to beta at once, without telling: the frame was chosen elsewhere.
    void JumpTo(double beta);
    // Glides to beta.
    void GlideTo(double beta);
    // "[" and "]" move the frame by 0.01c, with Shift ("{" and "}") by 0.1c; true when key was
    // one of them.
    bool HandleKey(const QKeyEvent& key);

  signals:
    // The frame moved to beta (a step of a glide, or its end).
    void Moved(double beta);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Step();
    void ShowTarget();
    // A slider position near a stop lands on it.
    double Snapped(double beta) const;

    QSlider* slider_ = nullptr;
    QDoubleSpinBox* typed_ = nullptr;
    FrameGlide glide_;
    double shipBeta_ = 0.0;
    QTimer refresh_;
    QElapsedTimer sinceStep_;
};

}  // namespace velox
