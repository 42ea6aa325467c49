/*
 * Leads a student through a lesson's steps: session_ holds the current step and its phase, and
 * ShowStep derives from them what is visible. Start and NextStep clear the inputs, show the step
 * and ask the owner to set up the scene. Answer records a choice or a number and goes on to
 * Reveal, which asks the owner to run the scene. The owner then calls ShowReveal, which fills in
 * the verdict and the explanation. verdictText_ carries the judgement from Reveal to ShowReveal,
 * so Reveal has to come first.
 */
#include "lesson_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "panel_scroll_area.h"

namespace velox {
namespace {

// The question in class mode, for the back of a lecture room.
constexpr double kClassQuestionScale = 2.0;

QLabel* WrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Setting these flags also resets the label's focus policy, so the policy has to be set after
    // them.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // In the Tab order, so that a screen reader reads it when it takes the focus.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

}  // namespace

LessonPanel::LessonPanel(QWidget* parent) : DockedPanel(tr("Lesson"), parent) {
    setObjectName("LessonPanel");
    auto* scroll = new PanelScrollArea(this);
    auto* body = new QWidget(scroll);
    auto* layout = new QVBoxLayout(body);

    title_ = new QLabel(body);
    title_->setObjectName("LessonTitle");
    title_->setWordWrap(true);
    layout->addWidget(title_);

    question_ = WrappingLabel(body);
    question_->setObjectName("LessonQuestion");
    layout->addWidget(question_);

    choices_ = new QWidget(body);
    choices_->setLayout(new QVBoxLayout);
    choices_->layout()->setContentsMargins(0, 0, 0, 0);
    choiceGroup_ = new QButtonGroup(this);
    layout->addWidget(choices_);

    numberRow_ = new QWidget(body);
    auto* numberLayout = new QHBoxLayout(numberRow_);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    auto* numberLabel = new QLabel(tr("Your ans&wer:"), numberRow_);
    number_ = new QLineEdit(numberRow_);
    number_->setObjectName("LessonNumber");
    numberLabel->setBuddy(number_);
    unit_ = new QLabel(numberRow_);
    numberLayout->addWidget(numberLabel);
    numberLayout->addWidget(number_, 1);
    numberLayout->addWidget(unit_);
    connect(number_, &QLineEdit::returnPressed, this, &LessonPanel::Answer);
    layout->addWidget(numberRow_);

    confidenceRow_ = new QWidget(body);
    auto* confidenceLayout = new QHBoxLayout(confidenceRow_);
    confidenceLayout->setContentsMargins(0, 0, 0, 0);
    auto* confidenceLabel = new QLabel(tr("How s&ure are you?"), confidenceRow_);
    confidence_ = new QComboBox(confidenceRow_);
    confidence_->setObjectName("LessonConfidence");
    // The order of the items matters: Answer takes index 0 as no confidence given and casts any
    // other index to LessonSession::Confidence, so "Guessing" becomes the value 1.
    confidence_->addItem(tr("Not said"));
    confidence_->addItem(tr("Guessing"));
    confidence_->addItem(tr("Fairly sure"));
    confidence_->addItem(tr("Sure"));
    confidenceLabel->setBuddy(confidence_);
    confidenceLayout->addWidget(confidenceLabel);
    confidenceLayout->addWidget(confidence_, 1);
    layout->addWidget(confidenceRow_);

    auto* buttons = new QHBoxLayout;
    answer_ = new QPushButton(tr("A&nswer"), body);
    answer_->setObjectName("LessonAnswer");
    reveal_ = new QPushButton(tr("Revea&l"), body);
    reveal_->setObjectName("LessonReveal");
    next_ = new QPushButton(tr("Ne&xt step"), body);
    next_->setObjectName("LessonNext");
    // With auto default on, Enter presses the focused button as Space does; outside a dialog it is
    // off unless set.
    for (QPushButton* button : {answer_, reveal_, next_}) {
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    connect(answer_, &QPushButton::clicked, this, &LessonPanel::Answer);
    connect(reveal_, &QPushButton::clicked, this, &LessonPanel::Reveal);
    connect(next_, &QPushButton::clicked, this, &LessonPanel::NextStep);
    layout->addLayout(buttons);

    verdict_ = WrappingLabel(body);
    verdict_->setObjectName("LessonVerdict");
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    layout->addWidget(verdict_);
    explanation_ = WrappingLabel(body);
    explanation_->setObjectName("LessonExplanation");
    layout->addWidget(explanation_);

    classMode_ = new QCheckBox(tr("&Class mode: the question large, no answer asked"), body);
    classMode_->setObjectName("LessonClassMode");
    connect(classMode_, &QCheckBox::toggled, this, [this] {
        ApplyTextSize();
        if (session_) ShowStep();
    });
    layout->addWidget(classMode_);
    layout->addStretch(1);

    scroll->setWidget(body);
    setWidget(scroll);
    // There is no session yet, so this shows the "No lesson" title and hides the question, the
    // inputs and the buttons.
    ShowStep();
}

LessonPanel::~LessonPanel() = default;

void LessonPanel::Start(Lesson lesson) {
    session_ = std::make_unique<LessonSession>(std::move(lesson));
    number_->clear();
    confidence_->setCurrentIndex(0);
    verdict_->clear();
    explanation_->clear();
    ShowStep();
    emit SetUpRequested(session_->Step());
    // The focus comes last: before the first lesson the question is hidden, and ShowStep is what
    // makes it visible.
    question_->setFocus(Qt::OtherFocusReason);
}

QString LessonPanel::Localized(const LessonText& text) const {
    // The locale's name joins language and territory, as in "de_DE", so In() is given both.
    return QString::fromStdString(text.In(QLocale().name().toStdString()));
}

// Can be called after any change, since it works everything out anew. While a step is asked in
// class mode, only the question and Reveal show; once it is revealed, the choices and the verdict
// appear, with Next step unless this is the last one. ask is null without a session, so each use
// of it is guarded by on.
void LessonPanel::ShowStep() {
    const bool on = session_ != nullptr;
    const bool asking = on && session_->GetPhase() == LessonSession::Phase::Asking;
    const bool classMode = classMode_->isChecked();
    const LessonAsk* ask = on ? &session_->Step().ask : nullptr;

    title_->setText(on ? tr("%1 \u2014 step %2 of %3")
                             .arg(Localized(session_->GetLesson().title))
                             .arg(session_->StepIndex() + 1)
                             .arg(session_->GetLesson().steps.size())
                       : tr("No lesson. Help > Lessons lists the built-in ones."));
    question_->setText(on ? Localized(ask->question) : QString());
    question_->setVisible(on);

    // The choices are made anew for each step: their number and texts change.
    for (QAbstractButton* button : choiceGroup_->buttons()) {
        // buttons() returns a copy of the list, so removing from the group does not disturb the
        // loop. Deleting the button also takes it out of the layout at once.
        choiceGroup_->removeButton(button);
        delete button;
    }
    if (on) {
        for (std::size_t i = 0; i < ask->choices.size(); ++i) {
            //: A choice of a lesson's question, with its number: "1. The ship's clocks'".
            auto* choice = new QRadioButton(
                tr("&%1. %2").arg(i + 1).arg(Localized(ask->choices[i].text)), choices_);
            choice->setEnabled(asking);
            // The id is the choice's index from 0, while its label counts from 1: index 0 reads
            // "1." and has Alt+1 as its shortcut. Answer and ShowReveal depend on this id.
            choiceGroup_->addButton(choice, static_cast<int>(i));
            choices_->layout()->addWidget(choice);
        }
        // New widgets go to the end of the Tab order; the choices belong after the question.
        QWidget* before = question_;
        for (QAbstractButton* choice : choiceGroup_->buttons()) {
            setTabOrder(before, choice);
            before = choice;
        }
        // Ends the chain: Tab goes from the last choice, or from the question if there are no
        // choices, to the number field.
        setTabOrder(before, number_);
    }
    const bool asksAnswer = on && asking && !classMode;
    choices_->setVisible(on && !ask->choices.empty() && (!classMode || !asking));
    numberRow_->setVisible(asksAnswer && ask->number.has_value());
    if (on && ask->number) unit_->setText(QString::fromStdString(ask->number->unit));
    number_->setEnabled(asking);
    confidenceRow_->setVisible(asksAnswer && ask->confidence);
    answer_->setVisible(asksAnswer);
    reveal_->setVisible(on && asking);
    next_->setVisible(on && !asking && !session_->IsLastStep());
    verdict_->setVisible(on && !asking);
    // Until the scene has reached the deciding moment, the verdict says it is on its way.
    explanation_->setVisible(on && !asking && !explanation_->text().isEmpty());
    ApplyTextSize();
}

// Both the Answer button and Enter in the number field lead here. Input that cannot be used leaves
// the phase at Asking, so the student can try again.
void LessonPanel::Answer() {
    if (!session_ || session_->GetPhase() != LessonSession::Phase::Asking) return;
    const LessonAsk& ask = session_->Step().ask;
    std::optional<LessonSession::Confidence> confidence;
    if (ask.confidence && confidence_->currentIndex() > 0)
        confidence = static_cast<LessonSession::Confidence>(confidence_->currentIndex());
    if (ask.number) {
        bool ok = false;
        double value = QLocale().toDouble(number_->text().trimmed(), &ok);
        // The locale's notation is tried first, then the plain one. In German "1234,56" is read at
        // once and "1234.56" only here; "1.234" already counts as 1234 there, because the point
        // groups digits.
        if (!ok) value = QLocale::c().toDouble(number_->text().trimmed(), &ok);
        if (!ok) {
            // The prompt borrows the verdict label, which ShowStep has hidden while the step is
            // asking, so it must be made visible here.
            verdict_->setText(tr("Type a number, then press Enter."));
            verdict_->setVisible(true);
            number_->setFocus();
            return;
        }
        session_->AnswerNumber(value, number_->text().trimmed().toStdString(), confidence);
    } else {
        // checkedId() is -1 while no button of the group is checked.
        if (choiceGroup_->checkedId() < 0) {
            verdict_->setText(tr("Choose an answer first (the arrow keys move between them)."));
            verdict_->setVisible(true);
            if (!choiceGroup_->buttons().isEmpty()) choiceGroup_->buttons().first()->setFocus();
            return;
        }
        session_->AnswerChoice(choiceGroup_->checkedId(), confidence);
    }
    // Reveal returns early unless the phase is still Asking, so recording the answer must not
    // change the phase.
    Reveal();
}

// Comes from Answer or straight from the button. In the second case there may be no answer for the
// step, and the verdict then opens with "The answer:" instead of a judgement. That wording waits
// in verdictText_ while the label reports that the scene is running.
void LessonPanel::Reveal() {
    if (!session_ || session_->GetPhase() != LessonSession::Phase::Asking) return;
    session_->Reveal();
    const LessonSession::Answer* given = session_->AnswerOfStep();
    verdictText_ = given == nullptr ? tr("The answer:")
                   : given->right   ? tr("Right.")
                                    : tr("Not quite.");
    verdict_->setText(tr("Running the scene to the moment that decides\u2026"));
    ShowStep();
    // The signal goes last: an owner already at the deciding moment may call ShowReveal from
    // inside it, and later changes here would overwrite the result.
    emit RevealRequested(session_->Step());
}

void LessonPanel::ShowReveal(const QString& decidingReadings) {
    if (!session_) return;
    const LessonStep& step = session_->Step();
    QString answer;
    if (step.ask.number) {
        // trimmed() removes the space that is left over when the number has no unit.
        answer = tr("%1 %2")
                     .arg(QLocale().toString(step.ask.number->answer))
                     .arg(QString::fromStdString(step.ask.number->unit))
                     .trimmed();
    } else if (!step.ask.choices.empty()) {
        // ask.answer counts from 0 and must be a valid index into choices: 2 is shown as "3." with
        // the third choice's text.
        const auto index = static_cast<std::size_t>(step.ask.answer);
        answer = tr("%1. %2").arg(index + 1).arg(Localized(step.ask.choices[index].text));
        if (QAbstractButton* right = choiceGroup_->button(step.ask.answer)) right->setChecked(true);
    }
    verdict_->setText(verdictText_ + QLatin1Char(' ') + answer);
    QString explanation = Localized(step.reveal.explanation);
    if (!decidingReadings.isEmpty()) explanation += QStringLiteral("\n\n") + decidingReadings;
    explanation_->setText(explanation);
    // A screen reader reads the focused verdict with the explanation as its description.
    verdict_->setAccessibleDescription(explanation);
    // ShowStep shows the explanation only if it has text, so the text is set before this call. The
    // verdict takes the focus after it, once it is visible.
    ShowStep();
    verdict_->setFocus(Qt::OtherFocusReason);
}

// SetUpRequested is emitted after ShowStep, so a problem reported from inside that signal stays
// visible until the next ShowStep.
void LessonPanel::ShowSceneProblem(const QString& text) {
    verdict_->setText(text);
    verdict_->setVisible(true);
}

void LessonPanel::NextStep() {
    // When Next() returns false nothing is cleared, and the result stays on screen.
    if (!session_ || !session_->Next()) return;
    number_->clear();
    confidence_->setCurrentIndex(0);
    verdict_->clear();
    explanation_->clear();
    verdict_->setAccessibleDescription(QString());
    ShowStep();
    emit SetUpRequested(session_->Step());
    question_->setFocus(Qt::OtherFocusReason);
}

void LessonPanel::SetClassMode(bool on) {
    // The checkbox holds the mode, and its toggled signal updates the panel; setting the state it
    // already has changes nothing.
    classMode_->setChecked(on);
}

bool LessonPanel::ClassMode() const {
    return classMode_->isChecked();
}

void LessonPanel::ApplyTextSize() {
    // The question follows the panel's own font (the window's text size), and doubles in class
    // mode.
    QFont font = this->font();
    // The size is worked out from the panel's font, not from the question's own, so repeated calls
    // do not add up: 12 points become 24 each time, and 12 again when class mode ends.
    if (classMode_->isChecked()) {
        // A font may be sized in points or in pixels; the other size is then unset.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * kClassQuestionScale);
        else
            font.setPixelSize(qRound(font.pixelSize() * kClassQuestionScale));
    }
    question_->setFont(font);
}

void LessonPanel::changeEvent(QEvent* event) {
    DockedPanel::changeEvent(event);
    // The question has a font size set on it and would not follow the panel's new size by itself.
    if (event->type() == QEvent::FontChange) ApplyTextSize();
}

}  // namespace velox
