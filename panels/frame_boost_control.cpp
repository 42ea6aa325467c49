/*
 * Turns slider moves, typed numbers and bracket keys into a target velocity and glides the
 * diagram's frame towards it. These inputs meet in GlideTo, which sets the target, writes it into
 * both widgets and starts the timer; Step then advances the glide until it comes to rest. The
 * widgets therefore show where the frame is going, while Moved carries where it is now.
 */
#include "frame_boost_control.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace velox {
namespace {

// The slider counts thousandths of c.
constexpr int kSliderScale = 1000;
// A refresh of the display: the glide takes a step each.
constexpr int kRefreshMs = 16;
constexpr double kSmallStep = 0.01;
constexpr double kLargeStep = 0.1;

}  // namespace

FrameBoostControl::FrameBoostControl(QWidget* parent) : QWidget(parent) {
    setObjectName("FrameBoost");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 2);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("FrameBoostSlider");
    // From -999 to 999, so the slider ends at 0.999c and cannot reach c.
    slider_->setRange(-kSliderScale + 1, kSliderScale - 1);
    slider_->setSingleStep(10);
    slider_->setPageStep(100);
    slider_->setAccessibleName(tr("Velocity of the diagram's frame"));
    typed_ = new QDoubleSpinBox(this);
    typed_->setObjectName("FrameBoostValue");
    typed_->setRange(-kMostFrameBeta, kMostFrameBeta);
    typed_->setDecimals(3);
    typed_->setSingleStep(kSmallStep);
    typed_->setSuffix(QStringLiteral(" c"));
    typed_->setAccessibleName(tr("Velocity of the diagram's frame, in c"));
    // The field inside takes the keyboard, and a screen reader names what has the focus.
    if (auto* field = typed_->findChild<QLineEdit*>())
        field->setAccessibleName(typed_->accessibleName());
    typed_->setKeyboardTracking(false);  // a typed number counts once it is complete
    //: The diagram's frame as a velocity, beside its slider and its typed value.
    auto* label = new QLabel(tr("Fra&me \u03b2:"), this);
    label->setBuddy(typed_);
    row->addWidget(label);
    row->addWidget(slider_, 1);
    row->addWidget(typed_);
    // Only the slider snaps; a typed value is passed on as it stands, so a velocity close to a
    // stop can still be typed.
    connect(slider_, &QSlider::valueChanged, this,
            [this](int value) { GlideTo(Snapped(static_cast<double>(value) / kSliderScale)); });
    connect(typed_, &QDoubleSpinBox::valueChanged, this, [this](double value) { GlideTo(value); });
    for (QWidget* w : {static_cast<QWidget*>(slider_), static_cast<QWidget*>(typed_)})
        w->installEventFilter(this);
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &FrameBoostControl::Step);
}

void FrameBoostControl::SetShipBeta(double beta) {
    shipBeta_ = ClampFrameBeta(beta);
}

double FrameBoostControl::Snapped(double beta) const {
    return SnappedFrameBeta(beta, shipBeta_);
}

void FrameBoostControl::JumpTo(double beta) {
    refresh_.stop();
    glide_.JumpTo(beta);
    ShowTarget();
}

void FrameBoostControl::GlideTo(double beta) {
    // Compared after clamping, so asking again for the current target starts no new glide.
    if (ClampFrameBeta(beta) == glide_.Target()) return;
    glide_.SetTarget(beta);
    ShowTarget();
    // In mid-glide the running timer simply picks up the new target. Otherwise the clock must
    // start before Step reads it, and the first step comes at once, not a refresh later.
    if (!refresh_.isActive()) {
        sinceStep_.start();
        refresh_.start();
        Step();
    }
}

void FrameBoostControl::Step() {
    const double seconds = static_cast<double>(sinceStep_.restart()) / 1000.0;
    // The first step of a glide moves by a refresh's worth, not by nothing.
    glide_.Advance(seconds > 0 ? seconds : kRefreshMs / 1000.0);
    // Stopped before the signal goes out, so a slot that calls GlideTo finds the timer idle and
    // can start it again.
    if (!glide_.Moving()) refresh_.stop();
    emit Moved(glide_.Current());
}

void FrameBoostControl::ShowTarget() {
    // Unblocked, setValue would come back through GlideTo with a rounded value: a target of 0.8666
    // puts the slider at 867, which reads as 0.867.
    const QSignalBlocker quietSlider(slider_);
    const QSignalBlocker quietTyped(typed_);
    slider_->setValue(static_cast<int>(std::lround(glide_.Target() * kSliderScale)));
    typed_->setValue(glide_.Target());
}

bool FrameBoostControl::HandleKey(const QKeyEvent& key) {
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    double step = 0.0;
    switch (key.key()) {
        case Qt::Key_BracketLeft: step = shift ? -kLargeStep : -kSmallStep; break;
        case Qt::Key_BracketRight: step = shift ? kLargeStep : kSmallStep; break;
        case Qt::Key_BraceLeft: step = -kLargeStep; break;
        case Qt::Key_BraceRight: step = kLargeStep; break;
        default: return false;
    }
    // Counted from the target, not the current value, so a press in mid-glide builds on the one
    // before.
    GlideTo(KeyStepFrameBeta(glide_.Target(), step));
    return true;
}

bool FrameBoostControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace velox
