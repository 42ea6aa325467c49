#include "readings_panel.h"

#include <QAccessible>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <limits>

#include "accessible_role.h"

#include "panel_scroll_area.h"
#include "reading_text.h"
#include "reading_value_label.h"

namespace velox {
namespace {

// Each reading as the panel shows it: its name for the eye and for a screen reader, the name it
// has in the copied text, which also names its label, and what it means where the name alone
// may mislead.
struct Row {
    const char* label;
    const char* field;
    const char* note;
};
constexpr std::array<Row, 16> kRows = {{
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Measured in"), "scene_frame",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel",
                       "The frame of reference whose measurements the scene and these readings "
                       "show")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Animation frame"), "frame",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel",
                       "The animation's step since the crossing began, not a frame of "
                       "reference. Each step is 1 ns of parked time and shows the clocks at "
                       "its end: step N shows t = N + 1 ns.")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "v/c"), "v_over_c", nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "v"), "velocity",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel", "The ship's speed in the parked frame")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "\xCE\xB3"), "gamma",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel", "The Lorentz factor, 1/\xE2\x88\x9A(1 \xE2\x88\x92 v\xC2\xB2/c\xC2\xB2)")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "t, parked clocks"), "parked_clock",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel", "The time both parked clocks show")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "t\xE2\x80\xB2 rear"), "rear_clock",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel", "The proper time the ship's rear clock shows")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "t\xE2\x80\xB2 front"), "front_clock",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel", "The proper time the ship's front clock shows")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "\xCE\x94t\xE2\x80\xB2/\xCE\x94t = 1/\xCE\xB3"), "elapsed_ratio",
     QT_TRANSLATE_NOOP("velox::ReadingsPanel",
                       "Time elapsed since the crossing began on the rear clock (\xCE\x94t\xE2\x80\xB2) "
                       "and on the parked clocks (\xCE\x94t), and their ratio: time dilation")},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Lag, t\xE2\x80\xB2 rear \xE2\x88\x92 t\xE2\x80\xB2 front"), "lag",
     nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Lag, v\xC2\xB7L/c\xC2\xB2 (L = 100 m)"),
     "lag_closed_form", nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Ship length"), "ship_length", nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Rear moving face width"), "rear_face_width",
     nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "Front moving face width"), "front_face_width",
     nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "t, left parked clock"), "parked_left_clock",
     nullptr},
    {QT_TRANSLATE_NOOP("velox::ReadingsPanel", "t, right parked clock"), "parked_right_clock",
     nullptr},
}};

// The row of the elapsed times, whose name says which way their ratio goes.
constexpr std::size_t kElapsedRow = 8;
static_assert(std::string_view(kRows[kElapsedRow].field) == "elapsed_ratio");

// The slider's Page Up and Page Down: as many frames as Shift with "." and ",".
constexpr int kSliderPageFrames = 100;
// Readings as wide as any the scene can show (the frame counter wraps at 32760; the speed
// stays below c; clocks run to a few ns below zero at the start of a crossing), for sizing.
Readings WidestReadings() {
    Readings r;
    r.frame = 88888;
    r.velocity = 8.8888e8;
    r.v_over_c = 0.8888;
    r.gamma = 88.88888;
    r.parked_clock = -88888.888;
    r.rear_clock = -88888.888;
    r.front_clock = -88888.888;
    r.lag = -8888.888;
    r.lag_closed_form = 8888.888;
    r.ship_length = 888.88;
    r.rear_face_width = 8888;
    r.front_face_width = 8888;
    r.parked_left_clock = -88888.888;
    r.parked_right_clock = -88888.888;
    return r;
}

// A limit of the speed fields as the user is told it: all the digits it has (the gamma limits
// are the reachable range rounded inward, to seven and nine digits).
QString LimitText(const QLocale& here, double limit) {
    return here.toString(limit, 'g', QLocale::FloatingPointShortest);
}


// The readings' body asks for the room its rows take side by side, each value in one line, until
// the panel has been given a width; from then on, for no more than that width, into which its
// values have been fitted: a panel given less than it asked for wraps its values rather than
// claiming the room again from the scene beside it.
class ReadingsBody final : public QWidget {
  public:
    using QWidget::QWidget;
    void SetFitted(int width) { fitted_ = width; }
    QSize sizeHint() const override {
        const QSize laid = QWidget::sizeHint();
        return fitted_ > 0 ? QSize(std::min(laid.width(), fitted_), laid.height()) : laid;
    }

  private:
    int fitted_ = 0;
};

}  // namespace

ReadingsPanel::ReadingsPanel(QWidget* parent) : DockedPanel(tr("Readings"), parent) {
    setObjectName("ReadingsPanel");
    scroll_ = new PanelScrollArea(this);
    scroll_->setWidget(CreateReadings());
    setWidget(scroll_);
    scroll_->viewport()->installEventFilter(this);
    FixValueSizes();
}

QWidget* ReadingsPanel::CreateReadings() {
    auto* body = new ReadingsBody(this);
    auto* column = new QVBoxLayout(body);
    auto* form = form_ = new QFormLayout;
    // A row too wide for the panel puts its value under its name.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const QString label = tr(kRows[i].label);
        auto* value = new ReadingValueLabel(label, body);
        value->setObjectName(kRows[i].field);
        values_[i] = value;
        //: A reading's name before its value in the Readings panel.
        auto* name = new QLabel(tr("%1:").arg(label), body);
        names_[i] = name;
        name->setBuddy(value);
        if (kRows[i].note != nullptr) {
            const QString note = tr(kRows[i].note);
            for (QLabel* part : {name, static_cast<QLabel*>(value)}) part->setToolTip(note);
            // The value's own description is the value (reading_value_label.h).
            name->setAccessibleDescription(note);
        }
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
    sliderLabel->setWordWrap(true);
    sliderLabel->setBuddy(slider_);
    column->addWidget(sliderLabel);
    column->addWidget(slider_);
    column->addWidget(CreateSpeedFields());
    column->addStretch(1);
    return body;
}

QWidget* ReadingsPanel::CreateSpeedFields() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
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

std::array<QString, ReadingsPanel::kRowCount> ReadingsPanel::Texts(
    const Readings& r, const ElapsedTimes& elapsed) const {
    QLocale here = locale();
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    auto fixed = [&](double value, int decimals, const QString& unit) {
        return here.toString(value, 'f', decimals) + unit;
    };
    const QString ns = QStringLiteral(" ns");
    //: Elapsed ship time and parked time since the crossing began, then their ratio.
    const QString ratio = tr("%1 / %2 = %3")
                              .arg(fixed(elapsed.ship_ns, 3, ns), fixed(elapsed.parked_ns, 3, ns),
                                   fixed(elapsed.ratio, 5, {}));
    const QString px = QStringLiteral(" px");
    return {
        r.scene_frame == "ship" ? tr("the ship's frame") : tr("the parked frame"),
        here.toString(r.frame),
        fixed(r.v_over_c, 4, {}),
        ScientificText(here, r.velocity, 4) + QStringLiteral(" m/s"),
        fixed(r.gamma, 5, {}),
        fixed(r.parked_clock, 3, ns),
        fixed(r.rear_clock, 3, ns),
        fixed(r.front_clock, 3, ns),
        ratio,
        fixed(r.lag, 3, ns),
        fixed(r.lag_closed_form, 3, ns),
        fixed(r.ship_length, 2, tr(" m (200 m at rest)")),
        here.toString(r.rear_face_width) + px,
        here.toString(r.front_face_width) + px,
        fixed(r.parked_left_clock, 3, ns),
        fixed(r.parked_right_clock, 3, ns),
    };
}

void ReadingsPanel::FixValueSizes() {
    auto* body = static_cast<ReadingsBody*>(scroll_->widget());
    if (fittedWidth_ <= 0) {
        FitValues(QWIDGETSIZE_MAX);
        return;
    }
    // The body's width beside a scroll bar, which the scroll area adds to what the body asks.
    body->SetFitted(scroll_->width() - scroll_->verticalScrollBar()->sizeHint().width());
    // The room a value has when it stands under its name: the panel's width inside the margins.
    const QMargins outer = body->layout()->contentsMargins();
    const QMargins inner = form_->contentsMargins();
    const int room = fittedWidth_ - outer.left() - outer.right() - inner.left() - inner.right();
    FitValues(room);
    // The style may add spacing of its own around a row put under its name.
    form_->invalidate();
    body->layout()->invalidate();
    const int excess = body->minimumSizeHint().width() - fittedWidth_;
    if (excess > 0) FitValues(room - excess);
}

void ReadingsPanel::FitValues(int room) {
    const ElapsedTimes widestElapsed{-88888.888, -88888.888, -8.88888};
    auto widest = Texts(WidestReadings(), widestElapsed);
    // The frame's name is as wide as the wider of the two.
    Readings ship = WidestReadings();
    ship.scene_frame = "ship";
    const QString shipFrame = Texts(ship, widestElapsed)[0];
    if (QFontMetrics(values_[0]->font()).horizontalAdvance(shipFrame) >
        QFontMetrics(values_[0]->font()).horizontalAdvance(widest[0]))
        widest[0] = shipFrame;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const QFontMetrics metrics(values_[i]->font());
        const int whole = metrics.horizontalAdvance(widest[i]) + metrics.averageCharWidth();
        // A fixed size both ways: a label of fixed size asks for no new layout when its text
        // changes. Where even the widest value does not fit in one line, it wraps, at the same
        // spaces as any other value of its row, into as many lines as the widest needs.
        const int width = std::max(metrics.averageCharWidth(), std::min(whole, room));
        const int height =
            metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap, widest[i])
                .height();
        values_[i]->setWordWrap(width < whole);
        values_[i]->setFixedSize(width, std::max(height, metrics.height()));
        // A name wider than the panel wraps too; the others keep their own size.
        QLabel& name = *names_[i];
        const QFontMetrics nameMetrics(name.font());
        const int nameWidth = nameMetrics.horizontalAdvance(name.text()) + 1;
        name.setWordWrap(nameWidth > room);
        if (nameWidth > room) {
            name.setFixedSize(room, nameMetrics
                                        .boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX),
                                                      Qt::TextWordWrap, name.text())
                                        .height());
        } else {
            name.setMinimumSize(0, 0);
            name.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
}

void ReadingsPanel::changeEvent(QEvent* event) {
    DockedPanel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        FixValueSizes();
}

void ReadingsPanel::ShowReadings(const Readings& r, const ElapsedTimes& elapsed, int first,
                                 int latest, bool announce) {
    const bool shipFrame = r.scene_frame == "ship";
    if (shipFrame != shipFrame_) {
        // The ship's frame finds the ship's clocks gaining gamma times the parked ones'.
        shipFrame_ = shipFrame;
        const QString label =
            shipFrame ? tr("\xCE\x94t\xE2\x80\xB2/\xCE\x94t = \xCE\xB3") : tr(kRows[kElapsedRow].label);
        names_[kElapsedRow]->setText(tr("%1:").arg(label));
        values_[kElapsedRow]->setAccessibleName(label);
        FixValueSizes();
    }
    const auto texts = Texts(r, elapsed);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        values_[i]->SetHeld(announce);
        if (values_[i]->text() == texts[i]) continue;
        values_[i]->setText(texts[i]);
        if (announce) values_[i]->Announce();
    }
    slider_->setEnabled(latest >= first);
    // While the animation runs the slider holds still: a slider that moves raises an
    // accessibility event each time, and a screen reader would talk without end. It catches up
    // when the animation stops.
    if (!announce) return;
    showing_ = true;
    if (slider_->minimum() != first || slider_->maximum() != std::max(first, latest))
        slider_->setRange(first, std::max(first, latest));
    if (slider_->value() != r.frame) slider_->setValue(r.frame);
    showing_ = false;
}

bool ReadingsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        const int width = scroll_->viewport()->width();
        if (width != fittedWidth_) {
            fittedWidth_ = width;
            FixValueSizes();
        }
        return false;
    }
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
