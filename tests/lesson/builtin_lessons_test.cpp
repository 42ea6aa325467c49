/*
 * Reads the lesson files of one directory and hands each parsed lesson to RehearseLesson(),
 * expecting no complaint. The later tests turn this round: they give RehearseLesson() small
 * lessons that parse but claim something false, and check which field each complaint names.
 * Parsing comes first in both, since a rehearsal needs a Lesson. Both stages report
 * LessonFileError entries, which ErrorsText() turns into readable failure text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lesson_file.h"
#include "lesson_rehearsal.h"

namespace velox::testing {
namespace {

// Looks in the directory itself, not below it, and returns the files in whatever order the file
// system gives, so no check may depend on their order.
std::vector<std::filesystem::path> BuiltInLessonFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VELOX_LESSONS_DIR))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
}

// Gives one line per error and an empty string for an empty list; the rehearsal check of the
// built-in lessons relies on the latter.
std::string ErrorsText(const std::string& where, const std::vector<LessonFileError>& errors) {
    std::string text;
    for (const LessonFileError& error : errors) text += LessonErrorText(where, error) + '\n';
    return text;
}

// Every lesson the program ships reads without a problem, in every language, and each answer
// is what the scene's own readings show at the moment that decides it.
TEST(BuiltInLessons, ReadCleanlyAndTheirAnswersAgreeWithTheScene) {
    const std::vector<std::filesystem::path> files = BuiltInLessonFiles();
    // Without this, an empty directory would pass, as the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const LessonFileResult read = ReadLessonFile(file.string());
        // Ends the whole test at the first unreadable file, because read.lesson is dereferenced
        // next.
        ASSERT_TRUE(read.lesson) << ErrorsText(file.string(), read.errors);
        const Lesson& lesson = *read.lesson;
        EXPECT_EQ(lesson.name + ".json", file.filename().string())
            << "--lesson NAME finds a lesson by its file's name";
        for (const char* language : {"en", "de", "fr", "es"}) {
            // Asks the map itself, because In() falls back to English and would hide a missing
            // translation.
            EXPECT_TRUE(lesson.title.byLanguage.contains(language)) << language;
            for (const LessonStep& step : lesson.steps) {
                EXPECT_TRUE(step.ask.question.byLanguage.contains(language)) << language;
                EXPECT_TRUE(step.reveal.explanation.byLanguage.contains(language)) << language;
                for (const LessonChoice& choice : step.ask.choices) {
                    EXPECT_TRUE(choice.text.byLanguage.contains(language)) << language;
                    EXPECT_TRUE(choice.holds) << "a built-in choice says when it is right";
                }
            }
        }
        // Comparing the text instead of a count puts each complaint into the failure output.
        EXPECT_EQ(ErrorsText(file.string(), RehearseLesson(lesson)), "");
    }
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. A text that
// does not parse is recorded as a failure and yields an empty Lesson, so the caller still runs on.
Lesson LessonFrom(const char* text) {
    const LessonFileResult read = ParseLessonText(text);
    EXPECT_TRUE(read.lesson) << ErrorsText("lesson", read.errors);
    return read.lesson.value_or(Lesson{});
}

TEST(LessonRehearsal, FindsAnAnswerTheSceneContradicts) {
    // At 0.3c the lag is 100.07 ns, not 75.
    const Lesson lesson = LessonFrom(R"({"version": 1, "name": "l", "title": {"en": "L"},
        "steps": [{"setup": {"speed": 0.3, "frame": 50},
                   "ask": {"question": {"en": "?"},
                           "number": {"answer": 75, "tolerance": 1, "reading": "lag"}},
                   "reveal": {"explanation": {"en": "."}}}]})");
    const std::vector<LessonFileError> errors = RehearseLesson(lesson);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "steps[0].ask.number.answer");
    // The lag is 100.069 ns, so these digits match a value printed with three decimals; rounded to
    // two it would read 100.07.
    EXPECT_NE(errors[0].message.find("lag = 100.06"), std::string::npos) << errors[0].message;
}

TEST(LessonRehearsal, FindsAWrongChoiceAndAStatementThatHoldsForAnother) {
    // The ship's clocks run slow; the file claims the parked ones do.
    const Lesson lesson = LessonFrom(R"({"version": 1, "name": "l", "title": {"en": "L"},
        "steps": [{"setup": {"frame": 10},
                   "ask": {"question": {"en": "?"}, "answer": 0, "choices": [
                       {"text": {"en": "parked"}, "holds": {"reading": "parked_elapsed", "less_than": "rear_elapsed"}},
                       {"text": {"en": "ship"}, "holds": {"reading": "rear_elapsed", "less_than": "parked_elapsed"}}]},
                   "reveal": {"frame": 500, "explanation": {"en": "."}}}]})");
    // From frame 10 to frame 500 the parked clocks gain 490 ns and the rear clock less. Choice 0,
    // given as the answer, therefore makes a false statement, and choice 1 a true one without
    // being the answer: one wrong index, two errors.
    const std::vector<LessonFileError> errors = RehearseLesson(lesson);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].field, "steps[0].ask.answer");
    EXPECT_EQ(errors[1].field, "steps[0].ask.choices[1].holds");
}

TEST(LessonRehearsal, FindsAPlaceTheCrossingDoesNotReachAtTheStepsSpeed) {
    // The second step keeps the first one's 0.999c, at which the ship is gone by frame 3000.
    const Lesson lesson = LessonFrom(R"({"version": 1, "name": "l", "title": {"en": "L"},
        "steps": [{"setup": {"speed": 0.999, "frame": 3},
                   "ask": {"question": {"en": "?"}, "number": {"answer": 0.999, "tolerance": 0.001, "reading": "v_over_c"}},
                   "reveal": {"explanation": {"en": "."}}},
                  {"setup": {"frame": 3000},
                   "ask": {"question": {"en": "?"}, "number": {"answer": 1, "tolerance": 1, "reading": "gamma"}},
                   "reveal": {"explanation": {"en": "."}}}]})");
    const std::vector<LessonFileError> errors = RehearseLesson(lesson);
    // The first step's number is right. In the second, gamma at 0.999c is about 22.4, far outside
    // 1 ± 1, yet one error is expected: a step whose place is not reached gets no complaint about
    // its number as well.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "steps[1].setup");
    EXPECT_NE(errors[0].message.find("at 0.999c does not reach frame 3000"), std::string::npos)
        << errors[0].message;
}

}  // namespace
}  // namespace velox::testing
