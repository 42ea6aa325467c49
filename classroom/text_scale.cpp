/*
 * Scales the text of the window's dock panels and status bar in fixed steps. The menu commands
 * move the chosen step and store it; entering or leaving full screen changes the scale in effect
 * without touching that choice. Both paths end in Apply, which computes sizes from the bases taken
 * in the constructor and signals a change.
 */
#include "text_scale.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <cmath>

#include "velox_settings.h"
#include "window_fit.h"

namespace velox {

namespace {

constexpr std::array<double, 7> kSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
const QString kScaleKey = QStringLiteral("text/scale");

// Rounds to the nearest whole pixel: 13 at 1.25 is 16.25, so 16.
int Scaled(int size, double scale) {
    return static_cast<int>(std::lround(size * scale));
}

// The step nearest to scale, so that a hand-edited setting still lands on one.
int StepOf(double scale) {
    // The strict comparison keeps the lower step on a tie: 2.25 gives 2.0, not 2.5. A setting that
    // is no number reads as 0 and lands on 1.0.
    int best = 0;
    for (int i = 1; i < static_cast<int>(kSteps.size()); ++i)
        if (std::abs(kSteps[i] - scale) < std::abs(kSteps[best] - scale)) best = i;
    return best;
}

}  // namespace

TextScale::TextScale(QMainWindow& window, QMenu& menu) : QObject(&window), window_(window) {
    setObjectName("TextScale");
    // The unscaled sizes must be read before the first Apply; later sizes are computed from them,
    // so repeated steps do not compound.
    baseFontPixels_ = std::max(1, window.font().pixelSize());
    baseStatusHeight_ = window.statusBar()->maximumHeight();
    if (const auto* speed = window.statusBar()->findChild<QLabel*>("Panel0"))
        baseSpeedWidth_ = speed->minimumWidth();

    // Ctrl+Plus and Ctrl+Minus set the pace; Alt keeps these apart from them on every layout.
    larger_ = menu.addAction(tr("Lar&ger text"));
    larger_->setObjectName("LargerText");
    larger_->setShortcuts({QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Plus),
                           QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Equal)});
    connect(larger_, &QAction::triggered, this, [this] { Choose(+1); });
    smaller_ = menu.addAction(tr("S&maller text"));
    smaller_->setObjectName("SmallerText");
    smaller_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Minus));
    connect(smaller_, &QAction::triggered, this, [this] { Choose(-1); });

    chosen_ = kSteps[StepOf(OpenSettings()->value(kScaleKey, 1.0).toDouble())];
    presenting_ = window.isFullScreen();
    window.installEventFilter(this);
    Apply(false);
}

// Full screen raises a smaller choice to kPresenting; chosen_ itself stays, so leaving full screen
// returns to it.
double TextScale::Scale() const {
    return presenting_ ? std::max(chosen_, kPresenting) : chosen_;
}

void TextScale::Choose(int step) {
    const int at = std::clamp(StepOf(chosen_) + step, 0, static_cast<int>(kSteps.size()) - 1);
    chosen_ = kSteps[at];
    const auto settings = OpenSettings();
    settings->setValue(kScaleKey, chosen_);
    settings->sync();
    Apply(true);
}

void TextScale::Apply(bool fitWindow) {
    // Set before the early return: in full screen a choice below kPresenting can change while the
    // scale does not.
    larger_->setEnabled(chosen_ < kSteps.back());
    smaller_->setEnabled(chosen_ > kSteps.front());
    const double scale = Scale();
    if (scale == applied_) return;
    QFont font = window_.font();
    font.setPixelSize(Scaled(baseFontPixels_, scale));
    for (QDockWidget* panel : window_.findChildren<QDockWidget*>()) panel->setFont(font);

    QStatusBar* bar = window_.statusBar();
    // Taken before the bar is resized, since the window grows by the difference: from 24 to 36
    // adds 12.
    const int barBefore = bar->height();
    bar->setFont(font);
    bar->setFixedHeight(Scaled(baseStatusHeight_, scale));
    if (auto* speed = bar->findChild<QLabel*>("Panel0"))
        speed->setFixedWidth(Scaled(baseSpeedWidth_, scale));
    // A plain window grows with its status bar, so the scene keeps its size; but leaving full
    // screen gives the window back the size it had, its status bar included.
    if (fitWindow && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        window_.isVisible())
        FitWindowToScreen(window_, window_.size() + QSize(0, bar->height() - barBefore));
    applied_ = scale;
    emit Changed(scale);
}

bool TextScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.isFullScreen() != presenting_) {
        // Scale() reads this, so it must be set before Apply.
        presenting_ = window_.isFullScreen();
        Apply(false);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velox
