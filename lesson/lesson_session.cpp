/*
 * Carries a student through a lesson, marking answers and listing them as a table. Both answer
 * methods mark against the current step and hand the result to Record, which keeps one answer per
 * step index; LessonAnswersCsv uses that index to find the question again. Answers are taken only
 * while asking, the phase Next restores. The lesson needs at least one step, since Step() indexes
 * without a check.
 */
#include "lesson_session.h"

#include <algorithm>
#include <utility>

#include "lesson_scene.h"

namespace velox {
namespace {

// A field quoted when it holds a comma, a quote or a line end, its quotes doubled.
std::string CsvField(std::string_view text) {
    // A text without these characters goes out as it is; say "hi" becomes "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

LessonSession::LessonSession(Lesson lesson) : lesson_(std::move(lesson)) {}

// False means wrong or refused alike, but a refused answer is not recorded. The range check also
// refuses a question without choices, before the index below is used.
bool LessonSession::AnswerChoice(int choice, std::optional<Confidence> confidence) {
    const LessonAsk& ask = Step().ask;
    if (phase_ != Phase::Asking || choice < 0 || choice >= static_cast<int>(ask.choices.size()))
        return false;
    const bool right = ChoiceIsRight(ask, choice);
    Record({step_, ask.choices[static_cast<std::size_t>(choice)].text.In("en"), confidence, right});
    return right;
}

bool LessonSession::AnswerNumber(double value, std::string_view typed,
                                 std::optional<Confidence> confidence) {
    const LessonAsk& ask = Step().ask;
    if (phase_ != Phase::Asking || !ask.number) return false;
    const bool right = NumberIsRight(*ask.number, value);
    Record({step_, std::string(typed), confidence, right});
    return right;
}

const LessonSession::Answer* LessonSession::AnswerOfStep() const {
    // The pointer returned goes into answers_, so a later first answer to another step can make it
    // dangle.
    const auto found = std::find_if(answers_.begin(), answers_.end(),
                                    [this](const Answer& a) { return a.step == step_; });
    return found == answers_.end() ? nullptr : &*found;
}

bool LessonSession::Next() {
    if (IsLastStep()) return false;
    ++step_;
    phase_ = Phase::Asking;
    return true;
}

void LessonSession::Record(Answer answer) {
    const auto found = std::find_if(answers_.begin(), answers_.end(),
                                    [&](const Answer& a) { return a.step == answer.step; });
    // Replacing in place keeps the rows in the order the steps were first answered.
    if (found != answers_.end())
        *found = std::move(answer);
    else
        answers_.push_back(std::move(answer));
}

std::string LessonAnswersCsv(const LessonSession& session) {
    std::string csv = "lesson,step,question,answer,confidence,verdict\r\n";
    for (const LessonSession::Answer& answer : session.Answers()) {
        const LessonStep& step = session.GetLesson().steps[answer.step];
        csv += CsvField(session.GetLesson().name) + ',' + std::to_string(answer.step + 1) + ',' +
               CsvField(step.ask.question.In("en")) + ',' + CsvField(answer.given) + ',' +
               (answer.confidence ? std::to_string(static_cast<int>(*answer.confidence)) : "") +
               ',' + (answer.right ? "right" : "wrong") + "\r\n";
    }
    return csv;
}

}  // namespace velox
