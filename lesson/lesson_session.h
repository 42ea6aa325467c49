#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson.h"

namespace velox {

// A lesson being taken: which step is on, whether its answer is revealed, and what the student
// answered. Only the student's own answers are kept, and only here (answers CSV on request).
class LessonSession {
  public:
    enum class Phase {
        Asking,    // the question is shown; the scene stands at the setup
        Revealed,  // the deciding moment, the marked readings and the explanation are shown
    };
    // How sure the student is, when the step asks.
    enum class Confidence { Guessing = 1, FairlySure = 2, Sure = 3 };

    struct Answer {
        std::size_t step = 0;
        std::string given;  // the choice's English text, or the number as typed
        std::optional<Confidence> confidence;
        bool right = false;
    };

    explicit LessonSession(Lesson lesson);

    const Lesson& GetLesson() const { return lesson_; }
    std::size_t StepIndex() const { return step_; }
    const LessonStep& Step() const { return lesson_.steps[step_]; }
    bool IsLastStep() const { return step_ + 1 == lesson_.steps.size(); }
    Phase GetPhase() const { return phase_; }

    // The student's answer to the step on, while asking; returns whether it is right. The answer
    // of a step answered again replaces the first.
    bool AnswerChoice(int choice, std::optional<Confidence> confidence);
    bool AnswerNumber(double value, std::string_view typed, std::optional<Confidence> confidence);
    // The answer given to the step on, if any.
    const Answer* AnswerOfStep() const;
    // Shows the answer: with or without one given (a class that voted by hand).
    void Reveal() { phase_ = Phase::Revealed; }
    // On to the next step, asking; false (and nothing changes) after the last.
    bool Next();

    const std::vector<Answer>& Answers() const { return answers_; }

  private:
    void Record(Answer answer);

    Lesson lesson_;
    std::size_t step_ = 0;
    Phase phase_ = Phase::Asking;
    std::vector<Answer> answers_;
};

// The answers as CSV (RFC 4180, UTF-8, CRLF line ends as the RFC has them): a header line, then
// one row per answered step: lesson, step (from 1), question, answer, confidence (1 to 3 or
// empty), verdict (right or wrong). Questions in English, so that a class's files compare.
std::string LessonAnswersCsv(const LessonSession& session);

}  // namespace velox
