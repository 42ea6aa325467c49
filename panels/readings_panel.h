#pragma once

#include "docked_panel.h"
#include <array>

#include "elapsed_times.h"
#include "readings.h"
#include "speed_entry.h"

class QLabel;
class QLineEdit;
class QSlider;
class QEvent;
class QFormLayout;
class QScrollArea;

namespace velox {

class ReadingValueLabel;

// The Readings panel: the numbers of the frame on screen in the user's notation, each row named
// with its symbol as a textbook writes it (t, t′, γ...) and each value named for a screen
// reader; a slider over the frames of the current crossing; fields to type the speed as v/c or
// as gamma. Each value has a fixed size, wide enough for any value of its row, so that a new
// value never lays the panel out again; where the panel is narrower than a row, the value goes
// under its name, and a value or name wider than the panel wraps, so that no text is cut at
// its edge. It only shows and asks: what a request does is
// decided by its owner.
class ReadingsPanel final : public DockedPanel {
    Q_OBJECT

  public:
    explicit ReadingsPanel(QWidget* parent = nullptr);

    // Shows r and the times elapsed since the crossing began; the slider spans first..latest
    // (disabled while latest < first). Only what changed is written. With announce (paused,
    // stepped) each changed value is announced to assistive technology; without (running),
    // nothing is, and the slider moves only while no assistive technology listens.
    void ShowReadings(const Readings& r, const ElapsedTimes& elapsed, int first, int latest,
                      bool announce);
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
    void changeEvent(QEvent* event) override;

  private:
    static constexpr std::size_t kRowCount = 16;
    QWidget* CreateReadings();
    QWidget* CreateSpeedFields();
    // Each value's fixed size: the widest text its row can show, in the present font, in one
    // line where the panel's width allows, wrapped where it does not.
    void FixValueSizes();
    // Each value's fixed size in room pixels at most.
    void FitValues(int room);
    std::array<QString, kRowCount> Texts(const Readings& r, const ElapsedTimes& elapsed) const;
    void EnterSpeed(QLineEdit* field, SpeedQuantity quantity);
    // Why entry was refused, in the user's language; empty when it was accepted.
    QString RefusalText(const SpeedEntry& entry, SpeedQuantity quantity) const;

    std::array<ReadingValueLabel*, kRowCount> values_{};
    std::array<QLabel*, kRowCount> names_{};
    bool shipFrame_ = false;  // the readings shown are the ship frame's
    QScrollArea* scroll_ = nullptr;
    QFormLayout* form_ = nullptr;
    int fittedWidth_ = 0;  // the width the values were last fitted into; 0 before any
    QSlider* slider_ = nullptr;
    QLineEdit* ratioField_ = nullptr;
    QLineEdit* gammaField_ = nullptr;
    QLabel* speedMessage_ = nullptr;
    bool showing_ = false;  // the slider is being set, not dragged
};

}  // namespace velox
