#include "lesson_rehearsal.h"

#include <string>

#include "decimal_text.h"
#include "json_key_lines.h"
#include "lesson_scene.h"
#include "pixel_canvas.h"
#include "quiet_host.h"
#include "readings.h"
#include "scene.h"

namespace velox {
namespace {

// Needs a place with frame or moment set, which ReadPlace ensures; the moment is read without a
// test.
std::string PlaceText(const LessonPlace& place) {
    if (place.frame) return "frame " + std::to_string(*place.frame);
    return "the moment " + std::string(MomentName(*place.moment));
}

std::string ReadingText(LessonReading reading, const Readings& now, const Readings& atSetup) {
    return std::string(ReadingName(reading)) + " = " +
           ShortestDecimal(LessonReadingValue(reading, now, atSetup));
}

std::string ConditionReadings(const LessonCondition& condition, const Readings& now,
                              const Readings& atSetup) {
    std::string text = ReadingText(condition.reading, now, atSetup);
    if (condition.otherReading) text += ", " + ReadingText(*condition.otherReading, now, atSetup);
    return text;
}

}  // namespace

std::vector<LessonFileError> RehearseLesson(const Lesson& lesson) {
    std::vector<LessonFileError> errors;
    double speed = kRehearsalStartSpeed;
    for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
        const LessonStep& step = lesson.steps[i];
        const std::string path = ElementPath("steps", i);
        // speed lives outside the loop, so a step without its own keeps the last one given: after
        // 0.5 in step 0, step 1 is rehearsed at 0.5 too.
        if (step.setup.speed) speed = *step.setup.speed;

        PixelCanvas canvas(kRehearsalWidth, kRehearsalHeight);
        QuietHost host;
        Scene scene(canvas, host, ".");
        scene.Velocity = speed * scene.LightSpeed;
        scene.FormResize(kRehearsalWidth, kRehearsalHeight);
        const auto advance = [&scene] { scene.AdvanceFrame(); };
        const std::string atSpeed = " at " + ShortestDecimal(speed) + "c";

        if (step.setup.pausedAt) {
            if (!StepToPlace(scene, *step.setup.pausedAt, false, advance)) {
                errors.push_back({0, ChildPath(path, "setup"),
                                  "the crossing" + atSpeed + " does not reach " +
                                      PlaceText(*step.setup.pausedAt)});
                // Readings from a place that was not reached would say nothing about the answer,
                // so the step ends with this one error.
                continue;
            }
        } else {
            advance();
        }
        // With no place in the reveal the scene stays where it is, and the second readings are
        // taken at the same frame as these.
        const Readings atSetup = ReadingsOf(scene);
        if (step.reveal.at && !StepToPlace(scene, *step.reveal.at, true, advance)) {
            errors.push_back({0, ChildPath(path, "reveal"),
                              "the crossing" + atSpeed + " does not reach " +
                                  PlaceText(*step.reveal.at) + " after the setup's"});
            continue;
        }
        const Readings now = ReadingsOf(scene);

        const LessonAsk& ask = step.ask;
        if (ask.number) {
            const double measured = LessonReadingValue(ask.number->reading, now, atSetup);
            if (!NumberIsRight(*ask.number, measured)) {
                errors.push_back({0, ChildPath(path, "ask.number.answer"),
                                  "is " + ShortestDecimal(ask.number->answer) +
                                      ", but the scene reads " +
                                      ReadingText(ask.number->reading, now, atSetup) +
                                      " at the deciding moment"});
            }
            continue;
        }
        // The statement of the answer must be true and those of the other choices false. With
        // answer 1, a true statement on choice 0 is an error at its "holds" field. Choices without
        // a statement are passed over.
        for (std::size_t c = 0; c < ask.choices.size(); ++c) {
            const LessonChoice& choice = ask.choices[c];
            if (!choice.holds) continue;
            const bool holds = LessonConditionHolds(*choice.holds, now, atSetup);
            const bool isAnswer = static_cast<int>(c) == ask.answer;
            if (isAnswer && !holds) {
                errors.push_back({0, ChildPath(path, "ask.answer"),
                                  "names choice " + std::to_string(c) +
                                      ", whose statement is false at the deciding moment (" +
                                      ConditionReadings(*choice.holds, now, atSetup) + ")"});
            } else if (!isAnswer && holds) {
                errors.push_back({0, ElementPath(ChildPath(path, "ask.choices"), c) + ".holds",
                                  "is true at the deciding moment (" +
                                      ConditionReadings(*choice.holds, now, atSetup) +
                                      "), but the choice is not the answer"});
            }
        }
    }
    return errors;
}

}  // namespace velox
