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
    // The text shown for a reading, by its name in the copied text ("gamma", "lag", ...).
    QString ValueText(const QString& name) const;

  signals:
    // The user dragged the slider to frame.
    void ScrubRequested(int frame);
    // The user entered a valid speed; ratio is v/c.
    void SpeedRequested(double ratio);

  private:
    QWidget* CreateSpeedFields();
    void EnterSpeed(QLineEdit* field, SpeedQuantity quantity);
    // Why entry was refused, in the user's language; empty when it was accepted.
    QString RefusalText(const SpeedEntry& entry, SpeedQuantity quantity) const;

    std::array<QLabel*, 12> values_{};
    QSlider* slider_ = nullptr;
    QLineEdit* ratioField_ = nullptr;
    QLineEdit* gammaField_ = nullptr;
    QLabel* speedMessage_ = nullptr;
    bool showing_ = false;  // the slider is being set, not dragged
};

}  // namespace velox
