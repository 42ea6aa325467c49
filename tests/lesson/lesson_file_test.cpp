/*
 * Parses lesson texts and files and checks the LessonFileResult: either a lesson with its fields
 * filled, or errors that each carry a line, a field and a message. Most cases start from
 * kFullLesson, which one test reads whole and others spoil in one or more places through
 * FullLessonWith(). The line numbers they expect are therefore lines of kFullLesson, counted from
 * 1 at its opening brace, and adding or moving a line there shifts them. The checks on oversized
 * and unreadable files go through ReadLessonFile() instead of ParseLessonText().
 */
#include "lesson_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace velox::testing {
namespace {

// A lesson with every field the format has, each on a line of its own.
constexpr const char* kFullLesson = R"({
  "version": 1,
  "name": "full-lesson",
  "title": {"en": "Full", "de": "Voll"},
  "steps": [
    {
      "setup": {"speed": 0.5, "moment": "front-over-right-parked", "panels": ["diagram", "readings"],
                "dial_readings": false, "diagram_frame": "ship"},
      "ask": {
        "question": {"en": "Which?", "fr": "Laquelle ?"},
        "choices": [
          {"text": {"en": "A"}, "holds": {"reading": "lag", "greater_than": 0}},
          {"text": {"en": "B"}, "holds": {"reading": "rear_elapsed", "near": "front_elapsed", "within": 0.5}}
        ],
        "answer": 1,
        "confidence": true
      },
      "reveal": {"frame": 9000, "step": true, "mark": ["lag", "gamma"], "explanation": {"en": "So."}}
    },
    {
      "ask": {"question": {"en": "How many?"},
              "number": {"answer": -2.5, "tolerance": 0.25, "unit": "ns", "reading": "parked_elapsed"}},
      "reveal": {"explanation": {"en": "Thus.", "es": "Así."}}
    }
  ]
})";

TEST(LessonFile, ReadsEveryFieldOfTheFormat) {
    const LessonFileResult result = ParseLessonText(kFullLesson);
    // Checked before the lesson, so that a failure shows the parser's own message. The streamed
    // part is evaluated only when the check fails, and then front() has an error to return.
    ASSERT_TRUE(result.errors.empty())
        << result.errors.front().field << ": " << result.errors.front().message;
    ASSERT_TRUE(result.lesson);
    const Lesson& lesson = *result.lesson;
    EXPECT_EQ(lesson.name, "full-lesson");
    EXPECT_EQ(lesson.title.In("de"), "Voll");
    EXPECT_EQ(lesson.title.In("fr_CA"), "Full")
        << "a language without its text falls back to English";
    // The title has no text for de_AT, so the language part alone decides and gives the German
    // one; fr_CA above finds neither itself nor fr.
    EXPECT_EQ(lesson.title.In("de_AT"), "Voll");
    ASSERT_EQ(lesson.steps.size(), 2u);

    const LessonStep& first = lesson.steps[0];
    EXPECT_EQ(first.setup.speed, 0.5);
    ASSERT_TRUE(first.setup.pausedAt);
    EXPECT_EQ(first.setup.pausedAt->moment, LessonMoment::FrontOverRightParked);
    // A place is given by a moment or by a frame. The file names a moment here, so the frame stays
    // empty; the reveal further down is the opposite case.
    EXPECT_FALSE(first.setup.pausedAt->frame);
    EXPECT_EQ(first.setup.panels,
              (std::vector<SetupPanel>{SetupPanel::Diagram, SetupPanel::Readings}));
    EXPECT_EQ(first.setup.dialReadings, false);
    EXPECT_EQ(first.setup.diagramFrame, LessonDiagramFrame::Ship);
    EXPECT_EQ(first.ask.question.In("fr"), "Laquelle ?");
    ASSERT_EQ(first.ask.choices.size(), 2u);
    EXPECT_EQ(first.ask.answer, 1);
    EXPECT_TRUE(first.ask.confidence);
    ASSERT_TRUE(first.ask.choices[0].holds);
    EXPECT_EQ(first.ask.choices[0].holds->compare, LessonCondition::Compare::Greater);
    // A condition compares with a fixed number or with another reading. The 0 of greater_than
    // lands in value, while the name given to near in the next choice lands in otherReading, and
    // its within becomes the tolerance.
    EXPECT_EQ(first.ask.choices[0].holds->value, 0.0);
    ASSERT_TRUE(first.ask.choices[1].holds);
    EXPECT_EQ(first.ask.choices[1].holds->reading, LessonReading::RearElapsed);
    EXPECT_EQ(first.ask.choices[1].holds->otherReading, LessonReading::FrontElapsed);
    EXPECT_EQ(first.ask.choices[1].holds->tolerance, 0.5);
    ASSERT_TRUE(first.reveal.at);
    EXPECT_EQ(first.reveal.at->frame, 9000);
    EXPECT_TRUE(first.reveal.stepFrames);
    EXPECT_EQ(first.reveal.marked,
              (std::vector<LessonReading>{LessonReading::Lag, LessonReading::Gamma}));

    // This step has no setup at all. What the file leaves out must come back empty and not as some
    // default, so that a step can be told apart from one that sets the value itself.
    const LessonStep& second = lesson.steps[1];
    EXPECT_FALSE(second.setup.speed);
    EXPECT_FALSE(second.setup.pausedAt);
    EXPECT_FALSE(second.setup.panels);
    ASSERT_TRUE(second.ask.number);
    EXPECT_EQ(second.ask.number->answer, -2.5);
    EXPECT_EQ(second.ask.number->tolerance, 0.25);
    EXPECT_EQ(second.ask.number->unit, "ns");
    EXPECT_EQ(second.ask.number->reading, LessonReading::ParkedElapsed);
    EXPECT_FALSE(second.reveal.at);
    EXPECT_EQ(second.reveal.explanation.In("es"), "Así.");
}

// kFullLesson with the first occurrence of what replaced by with.
std::string FullLessonWith(const std::string& what, const std::string& with) {
    // The match is exact, quotes and spaces included, and only the first one is replaced, so what
    // must occur first at the intended place. Replacements without a line break keep the line
    // numbers of kFullLesson valid.
    std::string text = kFullLesson;
    const std::size_t at = text.find(what);
    // If kFullLesson is edited and what no longer occurs, the text would stay a good lesson; this
    // names the piece that was not found.
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// One row of the table: a faulty text and the error it must give. Lines count from 1, and 0 marks
// an error about the file as a whole. The field is empty when the error belongs to the outermost
// object or to no field.
struct BadLesson {
    const char* name;
    std::string text;
    int line;             // of the first error
    const char* field;    // of the first error
    const char* message;  // a part of the first error's message
};

// Adds nothing to the gtest base; it ties the row type to the test below and to the table that
// feeds it.
class BadLessonFile : public ::testing::TestWithParam<BadLesson> {};

TEST_P(BadLessonFile, GivesOneClearErrorWithItsLineAndField) {
    const BadLesson& bad = GetParam();
    const LessonFileResult result = ParseLessonText(bad.text);
    // One error is enough to withhold the lesson, even when the rest of the text reads well.
    EXPECT_FALSE(result.lesson);
    ASSERT_EQ(result.errors.size(), 1u) << LessonErrorText("x", result.errors.front()) << " / "
                                        << LessonErrorText("x", result.errors.back());
    const LessonFileError& error = result.errors.front();
    EXPECT_EQ(error.line, bad.line) << error.message;
    EXPECT_EQ(error.field, bad.field) << error.message;
    EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLessonFile,
    ::testing::Values(
        BadLesson{"BrokenSyntax", FullLessonWith("\"answer\": 1,", "\"answer\": 1,,"), 15, "",
                  "not valid JSON"},
        BadLesson{"NotAnObject", "[1, 2]", 1, "", "must be an object"},
        BadLesson{"Empty", "", 1, "", "not valid JSON"},
        BadLesson{"UnknownKey", FullLessonWith("\"confidence\": true", "\"confidance\": true"), 16,
                  "steps[0].ask.confidance", "unknown field"},
        BadLesson{"SpeedTooHigh", FullLessonWith("\"speed\": 0.5", "\"speed\": 1.0"), 7,
                  "steps[0].setup.speed", "out of range (0.01 to 0.999)"},
        BadLesson{"SpeedNotANumber", FullLessonWith("\"speed\": 0.5", "\"speed\": \"fast\""), 7,
                  "steps[0].setup.speed", "must be a number"},
        BadLesson{"FrameBeyondTheCounter", FullLessonWith("\"frame\": 9000", "\"frame\": 32760"),
                  18, "steps[0].reveal.frame", "from 1 to 32759"},
        BadLesson{"FrameNotWhole", FullLessonWith("\"frame\": 9000", "\"frame\": 9000.5"), 18,
                  "steps[0].reveal.frame", "whole frame"},
        BadLesson{"UnknownMoment", FullLessonWith("front-over-right-parked", "bow-over-stern"), 7,
                  "steps[0].setup.moment", "must be a moment"},
        BadLesson{"MissingEnglish",
                  FullLessonWith("\"title\": {\"en\": \"Full\", ", "\"title\": {"), 4, "title",
                  "lacks the English text"},
        BadLesson{"UnknownLanguage", FullLessonWith("\"fr\": \"Laquelle ?\"", "\"it\": \"Quale?\""),
                  10, "steps[0].ask.question.it", "unknown field"},
        BadLesson{"LaterVersion", FullLessonWith("\"version\": 1", "\"version\": 2"), 2, "version",
                  "later Velox"},
        BadLesson{"AnswerOutOfRange", FullLessonWith("\"answer\": 1,", "\"answer\": 2,"), 15,
                  "steps[0].ask.answer", "0 to 1"},
        BadLesson{
            "ChoicesAndNumber",
            FullLessonWith("\"confidence\": true",
                           "\"number\": {\"answer\": 1, \"tolerance\": 1, \"reading\": \"lag\"}"),
            9, "steps[0].ask", "either"},
        BadLesson{"RevealBeforeSetup",
                  FullLessonWith("\"moment\": \"front-over-right-parked\"", "\"frame\": 9001"), 18,
                  "steps[0].reveal.frame", "before the setup's frame 9001"},
        BadLesson{"RevealPlaceWithoutSetupPlace",
                  FullLessonWith("\"explanation\": {\"en\": \"Thus.\"",
                                 "\"frame\": 5, \"explanation\": {\"en\": \"Thus.\""),
                  23, "steps[1].reveal", "the setup needs one"},
        BadLesson{"DuplicateKey",
                  FullLessonWith("\"name\": \"full-lesson\",",
                                 "\"name\": \"full-lesson\", \"name\": \"x\","),
                  3, "name", "given twice"},
        BadLesson{"NameWithSpaces", FullLessonWith("full-lesson", "Full Lesson"), 3, "name",
                  "lower-case letters"},
        BadLesson{"NearWithoutWithin", FullLessonWith(", \"within\": 0.5", ""), 13,
                  "steps[0].ask.choices[1].holds", "within"},
        BadLesson{"MissingSteps", R"({"version": 1, "name": "a", "title": {"en": "A"}})", 1, "",
                  "lacks the field \"steps\""},
        BadLesson{"TooLarge", std::string(kMaxLessonFileBytes + 1, ' '), 0, "", "larger than"}),
    [](const ::testing::TestParamInfo<BadLesson>& row) { return row.param.name; });

TEST(LessonFile, ReportsEveryProblemNotOnlyTheFirst) {
    // Three independent faults: speed 0 is below 0.01, answer 7 is beyond the two choices, and
    // steps is no field of a reveal.
    std::string text = FullLessonWith("\"speed\": 0.5", "\"speed\": 0");
    // 12 is the length of each searched text, counting quotes, the space and, here, the comma. If
    // a text is not found, replace() throws and the test fails.
    text.replace(text.find("\"answer\": 1,"), 12, "\"answer\": 7,");
    text.replace(text.find("\"step\": true"), 12, "\"steps\": true");
    const LessonFileResult result = ParseLessonText(text);
    ASSERT_EQ(result.errors.size(), 3u);
    EXPECT_EQ(result.errors[0].field, "steps[0].setup.speed");
    EXPECT_EQ(result.errors[1].field, "steps[0].ask.answer");
    EXPECT_EQ(result.errors[2].field, "steps[0].reveal.steps");
    EXPECT_LT(result.errors[0].line, result.errors[1].line) << "in the order of the file";
}

TEST(LessonFile, RefusesAFileTooLargeWithoutReadingIt) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "velox-lesson-test-large.json";
    {
        // The inner block closes the stream, so the file has its full size before ReadLessonFile()
        // opens it.
        std::ofstream out(path, std::ios::binary);
        // Writing a single byte at this offset makes the file exactly 10 MiB long, ten times the
        // limit of 1024 KiB, without producing the bytes before it.
        out.seekp(10 * 1024 * 1024 - 1);
        out.put('}');
    }
    const LessonFileResult result = ReadLessonFile(path.string());
    // Done before the first ASSERT, which would leave the test at once and the large file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].message.find("larger than a lesson file can be"), std::string::npos);
    // The text goes straight from the file's name to the message, with no line or field, because
    // the error concerns the whole file.
    EXPECT_EQ(LessonErrorText("big.json", result.errors[0]),
              "big.json: is larger than a lesson file can be (1024 KiB)");
}

// A file that cannot be opened is reported as an entry in errors, the same way as faulty text, so
// a caller has one place to look.
TEST(LessonFile, NamesAFileThatCannotBeRead) {
    const LessonFileResult result = ReadLessonFile("/nonexistent/velox/lesson.json");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].message.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace velox::testing
