#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json_key_lines.h"
#include "lesson.h"

namespace velox {

// A lesson file is larger than any lesson needs well before this; a larger one is refused
// before it is read, so that a wrong file chosen by mistake costs nothing.
inline constexpr std::size_t kMaxLessonFileBytes = 1024 * 1024;

// One problem of a lesson file: the line it is on (1 for the first), the field by its path
// ("steps[1].ask.answer"; empty for the file as a whole) and what is wrong, in English.
struct LessonFileError {
    int line = 0;
    std::string field;
    std::string message;
};

struct LessonFileResult {
    std::optional<Lesson> lesson;  // only when there is no error
    std::vector<LessonFileError> errors;
    JsonKeyLines lines;  // where each field is, for problems found later (lesson_rehearsal.h)
};

// Reads a lesson from the text of a lesson file (JSON, UTF-8; docs/lessons.md), reporting every
// problem it finds: a syntax error alone (nothing after it can be read), else each field that
// is unknown, missing, of the wrong kind or out of range.
LessonFileResult ParseLessonText(std::string_view text);

// Reads the lesson file at path (a file of more than kMaxLessonFileBytes is not read).
LessonFileResult ReadLessonFile(const std::string& path);

// "where:line: field: message", or "where: message" for the file as a whole.
std::string LessonErrorText(std::string_view where, const LessonFileError& error);

}  // namespace velox
