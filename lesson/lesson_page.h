#pragma once

#include <string>
#include <string_view>

#include "lesson_session.h"
#include "readings.h"

namespace velox {

// What a page shows of the step on, as JSON, its texts in language (English where the lesson
// has none): {"title", "step" (from 1), "steps", "question", "choices": [...], "number" (a
// number is asked), "unit", "confidence", "revealed", "last", "panels" (the setup's panels,
// "readings" and "diagram", or null), "dial_readings" (true, false or null)}.
std::string LessonStepJson(const LessonSession& session, std::string_view language);

// The reveal of the step on, as JSON: {"answered", "right", "answer" (the right answer's text),
// "explanation", "readings": ["name = value unit", ...]} with the marked readings now (elapsed
// times since atSetup).
std::string LessonRevealJson(const LessonSession& session, std::string_view language,
                             const Readings& now, const Readings& atSetup);

}  // namespace velox
