/*
 * Builds the two JSON texts from which a page shows a lesson. LessonStepJson describes the step
 * the session is on without marking the right answer, and LessonRevealJson gives that answer, how
 * the user's own one fared and the marked readings. Both only read the session, so it is the
 * caller who moves it on and chooses when to ask for the reveal.
 */
#include "lesson_page.h"

#include <nlohmann/json.hpp>

#include "decimal_text.h"
#include "lesson_scene.h"

namespace velox {

std::string LessonStepJson(const LessonSession& session, std::string_view language) {
    const Lesson& lesson = session.GetLesson();
    const LessonAsk& ask = session.Step().ask;
    nlohmann::json step;
    step["title"] = lesson.title.In(language);
    step["step"] = session.StepIndex() + 1;
    step["steps"] = lesson.steps.size();
    step["question"] = ask.question.In(language);
    step["choices"] = nlohmann::json::array();
    for (const LessonChoice& choice : ask.choices)
        step["choices"].push_back(choice.text.In(language));
    step["number"] = ask.number.has_value();
    step["unit"] = ask.number ? ask.number->unit : "";
    step["confidence"] = ask.confidence;
    step["revealed"] = session.GetPhase() == LessonSession::Phase::Revealed;
    step["last"] = session.IsLastStep();
    const LessonSetup& setup = session.Step().setup;
    // null stands for a setup that says nothing about panels, while an empty list stands for one
    // that names none.
    step["panels"] = nullptr;
    if (setup.panels) {
        step["panels"] = nlohmann::json::array();
        for (SetupPanel panel : *setup.panels)
            step["panels"].push_back(panel == SetupPanel::Readings ? "readings" : "diagram");
    }
    step["dial_readings"] = setup.dialReadings ? nlohmann::json(*setup.dialReadings) : nullptr;
    return step.dump();
}

std::string LessonRevealJson(const LessonSession& session, std::string_view language,
                             const Readings& now, const Readings& atSetup) {
    const LessonStep& step = session.Step();
    nlohmann::json reveal;
    const LessonSession::Answer* given = session.AnswerOfStep();
    reveal["answered"] = given != nullptr;
    // The pointer is null for a step without an answer, so it is tested before right is read; such
    // a step comes out as not right.
    reveal["right"] = given != nullptr && given->right;
    if (step.ask.number) {
        reveal["answer"] = ShortestDecimal(step.ask.number->answer) +
                           (step.ask.number->unit.empty() ? "" : " " + step.ask.number->unit);
    } else {
        // Relies on ReadAsk having checked that answer is an index into choices. It counts from 0
        // and the page from 1, so an answer of 1 shows as "2. " and the text of the second choice.
        const auto index = static_cast<std::size_t>(step.ask.answer);
        reveal["answer"] =
            std::to_string(index + 1) + ". " + step.ask.choices[index].text.In(language);
    }
    reveal["explanation"] = step.reveal.explanation.In(language);
    reveal["readings"] = nlohmann::json::array();
    for (LessonReading reading : step.reveal.marked) {
        const std::string unit(LessonReadingUnit(reading));
        std::string line = std::string(ReadingName(reading)) + " = " +
                           ShortestDecimal(LessonReadingValue(reading, now, atSetup));
        if (!unit.empty()) line += " " + unit;
        reveal["readings"].push_back(line);
    }
    return reveal.dump();
}

}  // namespace velox
