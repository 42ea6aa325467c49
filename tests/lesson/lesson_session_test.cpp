/*
 * Drives a lesson session through a two-step lesson parsed from JSON text, then checks the
 * collected answers as CSV. Each test builds its own session from the same lesson, whose first
 * step takes a choice and whose second takes a number within a tolerance. Order matters: an answer
 * counts only before the reveal, and moving on opens the next step unanswered.
 */
#include "lesson_session.h"

#include <gtest/gtest.h>

#include "lesson_file.h"

namespace velox::testing {
namespace {

Lesson TwoSteps() {
    const LessonFileResult read = ParseLessonText(R"({"version": 1, "name": "two",
        "title": {"en": "Two"},
        "steps": [{"ask": {"question": {"en": "Which, \"really\"?"}, "answer": 1,
                           "choices": [{"text": {"en": "A"}}, {"text": {"en": "B, or C"}}]},
                   "reveal": {"explanation": {"en": "."}}},
                  {"ask": {"question": {"en": "How many?"},
                           "number": {"answer": 100.07, "tolerance": 1, "reading": "lag"}},
                   "reveal": {"explanation": {"en": "."}}}]})");
    // A failed parse is only recorded here and does not stop the test, so the next line falls back
    // to a default Lesson instead of reading an empty optional.
    EXPECT_TRUE(read.lesson);
    return read.lesson.value_or(Lesson{});
}

TEST(LessonSession, GoesThroughTheStepsAskingThenRevealing) {
    LessonSession session(TwoSteps());
    EXPECT_EQ(session.StepIndex(), 0u);
    EXPECT_EQ(session.GetPhase(), LessonSession::Phase::Asking);
    EXPECT_FALSE(session.AnswerChoice(0, std::nullopt));
    EXPECT_TRUE(session.AnswerChoice(1, LessonSession::Confidence::Sure))
        << "a second answer before the reveal replaces the first";
    EXPECT_FALSE(session.AnswerChoice(2, std::nullopt)) << "no such choice";
    session.Reveal();
    // False could also mean a wrong choice; the stored answer still being right below shows that
    // this late one was dropped.
    EXPECT_FALSE(session.AnswerChoice(0, std::nullopt)) << "no answer after the reveal";
    ASSERT_TRUE(session.AnswerOfStep());
    EXPECT_TRUE(session.AnswerOfStep()->right);

    ASSERT_TRUE(session.Next());
    EXPECT_EQ(session.GetPhase(), LessonSession::Phase::Asking);
    EXPECT_FALSE(session.AnswerOfStep());
    // The tolerance is 1 around 100.07: 99.5 is off by 0.57 and right, 98.9 is off by 1.17 and
    // wrong.
    EXPECT_TRUE(session.AnswerNumber(99.5, "99.5", std::nullopt));
    EXPECT_FALSE(session.AnswerNumber(98.9, "98,9", LessonSession::Confidence::Guessing));
    EXPECT_TRUE(session.IsLastStep());
    EXPECT_FALSE(session.Next());
    EXPECT_EQ(session.StepIndex(), 1u);
}

TEST(LessonSession, AnswersAsCsvQuoteWhatNeedsIt) {
    LessonSession session(TwoSteps());
    session.AnswerChoice(1, LessonSession::Confidence::FairlySure);
    session.Reveal();
    session.Next();
    session.AnswerNumber(98.9, "98,9", std::nullopt);
    // Steps count from 1 here, unlike StepIndex, and an answer without a confidence leaves its
    // field empty.
    EXPECT_EQ(LessonAnswersCsv(session),
              "lesson,step,question,answer,confidence,verdict\r\n"
              "two,1,\"Which, \"\"really\"\"?\",\"B, or C\",2,right\r\n"
              "two,2,How many?,\"98,9\",,wrong\r\n");
}

}  // namespace
}  // namespace velox::testing
