/*
 * Resolves a lesson given by file name or built-in name and turns its problems into printable
 * lines. FindLesson parses either source into the same result, and an unknown name becomes an
 * error in that result, so callers have one place to look. LessonProblems then adds the
 * rehearsal's findings if a lesson was read.
 */
#include "lesson_lookup.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "file_name_bytes.h"
#include "lesson_rehearsal.h"

namespace velox {
namespace {

const QString kBuiltInFolder = QStringLiteral(":/lessons");

}  // namespace

QStringList BuiltInLessonNames() {
    QStringList names;
    for (const QString& file :
         QDir(kBuiltInFolder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names << file.chopped(5);
    return names;
}

bool NamesLessonFile(const QString& nameOrFile) {
    return nameOrFile.contains(QLatin1Char('/')) ||
           nameOrFile.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
}

FoundLesson FindLesson(const QString& nameOrFile) {
    FoundLesson found;
    found.where = nameOrFile;
    if (NamesLessonFile(nameOrFile)) {
        const QByteArray bytes = EncodeFileName(nameOrFile);
        found.read = ReadLessonFile(std::string(bytes.constData(), bytes.size()));
        return found;
    }
    QFile file(kBuiltInFolder + QLatin1Char('/') + nameOrFile + QStringLiteral(".json"));
    // The list is asked first and compares case exactly, so a name not in it is never opened.
    if (!BuiltInLessonNames().contains(nameOrFile) || !file.open(QIODevice::ReadOnly)) {
        found.read.errors.push_back(
            {0, "",
             "is no built-in lesson (there are: " +
                 BuiltInLessonNames().join(QStringLiteral(", ")).toStdString() +
                 "); a lesson file's name ends in .json"});
        return found;
    }
    const QByteArray text = file.readAll();
    found.read = ParseLessonText(std::string_view(text.constData(), text.size()));
    return found;
}

QStringList LessonProblems(const FoundLesson& found) {
    std::vector<LessonFileError> errors = found.read.errors;
    // Only a lesson that was read can be rehearsed; otherwise the reading errors stand alone.
    if (found.read.lesson) {
        for (LessonFileError error : RehearseLesson(*found.read.lesson)) {
            // The rehearsal knows fields, not lines, so the line comes from what the reader
            // recorded.
            error.line = found.read.lines.LineOf(error.field);
            errors.push_back(std::move(error));
        }
    }
    // Being stable, the sort keeps reading errors ahead of rehearsal errors on the same line, and
    // each group in the order found.
    std::stable_sort(
        errors.begin(), errors.end(),
        [](const LessonFileError& a, const LessonFileError& b) { return a.line < b.line; });
    QStringList lines;
    const QByteArray where = found.where.toUtf8();
    for (const LessonFileError& error : errors)
        lines << QString::fromStdString(
            LessonErrorText(std::string_view(where.constData(), where.size()), error));
    return lines;
}

}  // namespace velox
