#include "readings_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

namespace velox {
namespace {

// Each reading as the panel shows it: its name for the eye and for a screen reader, and the
// name it has in the copied text, which also names its label.
struct Row {
    const char* label;
    const char* field;
};
constexpr std::array<Row, 12> kRows = {{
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
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Rear moving face width"), "rear_face_width"},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Front moving face width"), "front_face_width"},
}};

// A limit of the speed fields as the user is told it: all the digits it has (the gamma limits
// are the reachable range rounded inward, to seven and nine digits).
QString LimitText(const QLocale& here, double limit) {
    return here.toString(limit, 'g', QLocale::FloatingPointShortest);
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
    connect(slider_, &QSlider::valueChanged, this, [this](int frame) {
        if (!showing_) emit ScrubRequested(frame);
    });
    column->addWidget(new QLabel(tr("Frames of this crossing:"), body));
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
    speedMessage_ = new QLabel(box);
    speedMessage_->setObjectName("SpeedMessage");
    speedMessage_->setAccessibleName(tr("Speed entry message"));
    speedMessage_->setWordWrap(true);
    form->addRow(tr("Set v/c:"), ratioField_);
    form->addRow(tr("Set \xCE\xB3:"), gammaField_);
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
    speedMessage_->setText(RefusalText(entry, quantity));
    if (entry.accepted) emit SpeedRequested(entry.ratio);
}

void ReadingsPanel::ShowReadings(const Readings& r, int first, int latest) {
    QLocale here = locale();
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    auto fixed = [&](double value, int decimals, const QString& unit) {
        return here.toString(value, 'f', decimals) + unit;
    };
    const QString ns = QStringLiteral(" ns");
    const QString px = QStringLiteral(" px");
    const std::array<QString, kRows.size()> texts = {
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
        here.toString(r.rear_face_width) + px,
        here.toString(r.front_face_width) + px,
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (values_[i]->text() != texts[i]) values_[i]->setText(texts[i]);

    showing_ = true;
    slider_->setEnabled(latest >= first);
    slider_->setRange(first, std::max(first, latest));
    slider_->setValue(r.frame);
    showing_ = false;
}

QString ReadingsPanel::ValueText(const QString& name) const {
    const auto* label = findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString();
}

}  // namespace velox
