#pragma once

#include <QString>
#include <QStringList>

#include "lesson_file.h"

namespace velox {

// The lessons built into the program (the files of lessons/, embedded), by name, sorted.
QStringList BuiltInLessonNames();

// Whether nameOrFile names a lesson file rather than a built-in lesson: it has a folder or ends
// in .json.
bool NamesLessonFile(const QString& nameOrFile);

// A lesson read: from the built-in lesson of that name, or from the file. where is how messages
// name it (the file's name, or the lesson's); a name that is no built-in lesson gives one error
// that lists those there are.
struct FoundLesson {
    QString where;
    LessonFileResult read;
};
FoundLesson FindLesson(const QString& nameOrFile);

// Every problem of found, one line each, as "where:line: field: message"; problems the
// rehearsal finds (lesson_rehearsal.h) included, with the lines of their fields.
QStringList LessonProblems(const FoundLesson& found);

}  // namespace velox
