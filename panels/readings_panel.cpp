#include "readings_panel.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>
#include <limits>

#include "accessible_role.h"

namespace velox {
namespace {

// Each reading as the panel shows it: its name for the eye and for a screen reader, and the
// name it has in the copied text, which also names its label.
struct Row {
    const char* label;
    const char* field;
};
constexpr std::array<Row, 11> kRows = {{
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Frame"), "frame"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "v/c"), "v_over_c"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Velocity"), "velocity"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "\xCE\xB3 (gamma)"), "gamma"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Parked clocks"), "parked_clock"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Rear moving clock"), "rear_clock"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Front moving clock"), "front_clock"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Lag, rear \xE2\x88\x92 front"), "lag"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Lag, v\xC2\xB7L/c\xC2\xB2 (L = 100 m)"),
     "lag_closed_form"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Ship length"), "ship_length"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Moving face width"), "face_width"},
}};

// The slider's Page Up and Page Down: as many frames as Shift with "." and ",".
constexpr int kSliderPageFrames = 100;

// A limit of the speed fields as the user is told it, to six digits.
QString LimitText(const QLocale& here, double limit) {
    return here.toString(limit, 'g', 6);
}

}  // namespace

ReadingsPanel::ReadingsPanel(QWidget* parent) : QDockWidget(tr("Readings"), parent) {
    setObjectName("ReadingsPanel");
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const QString label = tr(kRows[i].label);
        auto* value = new QLabel(body);
        value->setObjectName(kRows[i].field);
        value->setAccessibleName(label);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values_[i] = value;
        //: A reading's name before its value in the Readings panel.
        auto* name = new QLabel(tr("%1:").arg(label), body);
        name->setBuddy(value);
        form->addRow(name, value);
    }
    column->addLayout(form);

    slider_ = new QSlider(Qt::Horizontal, body);
    slider_->setObjectName("FrameSlider");
    slider_->setAccessibleName(tr("Frame of this crossing"));
    slider_->setEnabled(false);
    slider_->setPageStep(kSliderPageFrames);
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::valueChanged, this, [this](int frame) {
        if (!showing_) emit ScrubRequested(frame);
    });
    auto* sliderLabel = new QLabel(tr("F&rames of this crossing:"), body);
    sliderLabel->setBuddy(slider_);
    column->addWidget(sliderLabel);
    column->addWidget(slider_);
    column->addWidget(CreateSpeedFields());
    column->addStretch(1);
    setWidget(body);
}

QWidget* ReadingsPanel::CreateSpeedFields() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    const QLocale here = locale();
    auto limits = [&](double low, double high) {
        return tr("%1 to %2").arg(LimitText(here, low), LimitText(here, high));
    };
    ratioField_ = new QLineEdit(box);
    ratioField_->setObjectName("SpeedRatioField");
    ratioField_->setPlaceholderText(limits(Scene::kMinSpeedRatio, Scene::kMaxSpeedRatio));
    ratioField_->setAccessibleName(tr("Set v/c"));
    gammaField_ = new QLineEdit(box);
    gammaField_->setObjectName("GammaField");
    gammaField_->setPlaceholderText(limits(kMinGamma, kMaxGamma));
    gammaField_->setAccessibleName(tr("Set gamma"));
    for (QLineEdit* field : {ratioField_, gammaField_}) field->installEventFilter(this);
    speedMessage_ = new QLabel(box);
    speedMessage_->setObjectName("SpeedMessage");
    // A screen reader speaks an alert as it appears: a refused speed is heard, not only shown.
    SetAccessibleRole(*speedMessage_, QAccessible::AlertMessage);
    speedMessage_->setWordWrap(true);
    speedMessage_->hide();
    form->addRow(tr("&Set v/c:"), ratioField_);
    form->addRow(tr("Set \xCE\xB3 (&gamma):"), gammaField_);
    form->addRow(speedMessage_);
    connect(ratioField_, &QLineEdit::returnPressed, this,
            [this] { EnterSpeed(ratioField_, SpeedQuantity::Ratio); });
    connect(gammaField_, &QLineEdit::returnPressed, this,
            [this] { EnterSpeed(gammaField_, SpeedQuantity::Gamma); });
    return box;
}

QString ReadingsPanel::RefusalText(const SpeedEntry& entry, SpeedQuantity quantity) const {
    const bool gamma = quantity == SpeedQuantity::Gamma;
    const QString name = gamma ? QStringLiteral("\u03b3") : QStringLiteral("v/c");
    const QLocale here = locale();
    switch (entry.refusal) {
        case SpeedRefusal::None: return {};
        case SpeedRefusal::Empty: return tr("Type a value for %1.").arg(name);
        case SpeedRefusal::NotANumber:
            return tr("\"%1\" is not a number.").arg(QString::fromStdString(entry.entered));
        case SpeedRefusal::OutOfRange:
            return tr("%1 must be from %2 to %3.")
                .arg(name, LimitText(here, gamma ? kMinGamma : Scene::kMinSpeedRatio),
                     LimitText(here, gamma ? kMaxGamma : Scene::kMaxSpeedRatio));
    }
    return {};
}

void ReadingsPanel::EnterSpeed(QLineEdit* field, SpeedQuantity quantity) {
    const SpeedEntry entry = ParseSpeedEntry(field->text().toStdString(), quantity,
                                             locale().decimalPoint().toStdString());
    const QString refusal = RefusalText(entry, quantity);
    speedMessage_->setText(refusal);
    // Shown afresh for every refusal, the same one again included: a screen reader announces
    // an alert as it appears.
    speedMessage_->hide();
    if (!refusal.isEmpty()) {
        speedMessage_->show();
        AnnounceAlert(*speedMessage_);
    }
    if (entry.accepted) emit SpeedRequested(entry.ratio);
}

void ReadingsPanel::ShowReadings(const Readings& r, int first, int latest) {
    QLocale here = locale();
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    auto fixed = [&](double value, int decimals, const QString& unit) {
        return here.toString(value, 'f', decimals) + unit;
    };
    const QString ns = QStringLiteral(" ns");
    const std::array<QString, 11> texts = {
        here.toString(r.frame),
        fixed(r.v_over_c, 4, {}),
        fixed(r.velocity, 0, QStringLiteral(" m/s")),
        fixed(r.gamma, 5, {}),
        fixed(r.parked_clock, 3, ns),
        fixed(r.rear_clock, 3, ns),
        fixed(r.front_clock, 3, ns),
        fixed(r.lag, 3, ns),
        fixed(r.lag_closed_form, 3, ns),
        fixed(r.ship_length, 2, tr(" m (200 m at rest)")),
        here.toString(r.face_width) + QStringLiteral(" px"),
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (values_[i]->text() != texts[i]) values_[i]->setText(texts[i]);

    slider_->setEnabled(latest >= first);
    // While the animation runs the slider holds still: it would otherwise tell a screen reader
    // of a new value twenty times a second. It catches up when the animation stops.
    if (running_) return;
    showing_ = true;
    slider_->setRange(first, std::max(first, latest));
    slider_->setValue(r.frame);
    showing_ = false;
}

void ReadingsPanel::SetRunning(bool running) {
    running_ = running;
}

bool ReadingsPanel::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ratioField_ || watched == gammaField_) &&
        event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !static_cast<QLineEdit*>(watched)->hasSelectedText()) {
        // With nothing selected to copy, Ctrl+C stays Copy readings, as everywhere else.
        event->ignore();
        return true;
    }
    if (watched != slider_ || event->type() != QEvent::KeyPress)
        return QDockWidget::eventFilter(watched, event);
    // The slider's keys step through the crossing as "." and "," do: pausing first, from the
    // frame on screen rather than from where the slider last stood.
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down: emit StepRequested(-1); return true;
        case Qt::Key_Right:
        case Qt::Key_Up: emit StepRequested(1); return true;
        case Qt::Key_PageDown: emit StepRequested(-kSliderPageFrames); return true;
        case Qt::Key_PageUp: emit StepRequested(kSliderPageFrames); return true;
        // The crossing's ends as the timeline knows them now: the slider may lag behind.
        case Qt::Key_Home: emit ScrubRequested(std::numeric_limits<int>::min()); return true;
        case Qt::Key_End: emit ScrubRequested(std::numeric_limits<int>::max()); return true;
        default: return QDockWidget::eventFilter(watched, event);
    }
}

QString ReadingsPanel::ValueText(const QString& name) const {
    const auto* label = findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString();
}

}  // namespace velox
