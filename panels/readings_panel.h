#pragma once

#include <QDockWidget>
#include <array>

#include "readings.h"
#include "speed_entry.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace velox {

// The Readings panel: the numbers of the frame on screen in the user's notation, each value
// named for a screen reader; a slider over the frames of the current crossing; fields to type
// the speed as v/c or as gamma. It only shows and asks: what a request does is decided by its
// owner.
class ReadingsPanel final : public QDockWidget {
    Q_OBJECT

  public:
    explicit ReadingsPanel(QWidget* parent = nullptr);

    // Shows r; the slider spans first..latest (disabled while latest < first).
    void ShowReadings(const Readings& r, int first, int latest);
    // While running, the slider is left where it stands (see ShowReadings).
    void SetRunning(bool running);
    // The text shown for a reading, by its name in the copied text ("gamma", "lag", ...).
    QString ValueText(const QString& name) const;

  signals:
    // The user dragged the slider to frame, or went to an end of the crossing (a frame beyond
    // it, which the timeline clamps).
    void ScrubRequested(int frame);
    // The user entered a valid speed; ratio is v/c.
    void SpeedRequested(double ratio);
    // A key on the slider asks to pause and step frames forward (> 0) or back (< 0).
    void StepRequested(int frames);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* CreateSpeedFields();
    void EnterSpeed(QLineEdit* field, SpeedQuantity quantity);
    // Why entry was refused, in the user's language; empty when it was accepted.
    QString RefusalText(const SpeedEntry& entry, SpeedQuantity quantity) const;

    std::array<QLabel*, 11> values_{};
    QSlider* slider_ = nullptr;
    QLineEdit* ratioField_ = nullptr;
    QLineEdit* gammaField_ = nullptr;
    QLabel* speedMessage_ = nullptr;
    bool showing_ = false;  // the slider is being set, not dragged
    bool running_ = false;
};

}  // namespace velox
