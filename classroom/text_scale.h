#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace velox {

// View > Larger text and Smaller text: the panels' and the status bar's text (and, through
// Changed, the diagram's) at 100 % to 300 % of its designed size, kept in the settings
// (velox_settings.h). In full screen, which is where a room watches, the text is at least
// large (200 %); leaving full screen brings the chosen size back. At 100 % nothing differs
// from the designed window.
class TextScale final : public QObject {
    Q_OBJECT

  public:
    // Adds the two entries to menu; scales window's docked panels and status bar.
    TextScale(QMainWindow& window, QMenu& menu);

    // The factor in effect: the chosen one, raised to kPresenting in full screen.
    double Scale() const;
    // The factor the user chose (kept in the settings).
    double Chosen() const { return chosen_; }
    static constexpr double kPresenting = 2.0;

  signals:
    void Changed(double scale);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Choose(int step);
    // fitWindow: a plain window's height follows the status bar's.
    void Apply(bool fitWindow);

    QMainWindow& window_;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    int baseFontPixels_ = 11;
    int baseStatusHeight_ = 0;
    int baseSpeedWidth_ = 0;
    double chosen_ = 1.0;
    double applied_ = 1.0;
    bool presenting_ = false;
};

}  // namespace velox
