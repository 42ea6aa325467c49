#pragma once

#include <memory>

#include "docked_panel.h"
#include "lesson_session.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velox {

// The Lesson panel: a lesson's question, the student's answer (a choice or a number, and how
// sure), then the verdict and the explanation once the scene has reached the deciding moment.
// Keyboard only works throughout; each new question, and the verdict with the explanation, take
// the focus, so that a screen reader reads them out. In class mode the question is large and
// the answer is not asked: the class votes, and Reveal (a key press) shows the result. It only
// shows and asks: setting the scene up and running it is its owner's (the signals).
class LessonPanel final : public DockedPanel {
    Q_OBJECT

  public:
    explicit LessonPanel(QWidget* parent = nullptr);
    ~LessonPanel() override;

    // Starts lesson at its first step (replacing a lesson on), and asks for the setup.
    void Start(Lesson lesson);
    // The session on, or null before the first lesson.
    const LessonSession* Session() const { return session_.get(); }

    // The owner has shown the deciding moment: show the verdict and the explanation, with the
    // deciding readings' text (name = value lines) after it.
    void ShowReveal(const QString& decidingReadings);
    // The scene could not be set up for the step (a place the crossing does not reach in this
    // window): say so where the verdict goes.
    void ShowSceneProblem(const QString& text);

    void SetClassMode(bool on);
    bool ClassMode() const;

  signals:
    // The step on begins: set the scene up for it.
    void SetUpRequested(const LessonStep& step);
    // Take the scene to the step's deciding moment, then call ShowReveal.
    void RevealRequested(const LessonStep& step);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowStep();
    void Answer();
    void Reveal();
    void NextStep();
    void ApplyTextSize();
    QString Localized(const LessonText& text) const;

    std::unique_ptr<LessonSession> session_;
    QLabel* title_ = nullptr;
    QLabel* question_ = nullptr;
    QWidget* choices_ = nullptr;
    QButtonGroup* choiceGroup_ = nullptr;
    QWidget* numberRow_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLabel* unit_ = nullptr;
    QWidget* confidenceRow_ = nullptr;
    QComboBox* confidence_ = nullptr;
    QPushButton* answer_ = nullptr;
    QPushButton* reveal_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* explanation_ = nullptr;
    QCheckBox* classMode_ = nullptr;
    QString verdictText_;  // right, wrong or no answer, for the reveal
};

}  // namespace velox
