#include "readings_table.h"

#include "readings.h"

namespace velox {

std::string ReadingsHeader() {
    return ReadingsCsvHeader();
}

std::string ReadingsRow(const Scene& scene) {
    return ReadingsCsvRow(ReadingsOf(scene));
}

bool ReadingsTable::Open(const QString& path) {
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly) && Write(ReadingsHeader());
}

bool ReadingsTable::AddRow(const Scene& scene) {
    return Write(ReadingsRow(scene));
}

bool ReadingsTable::Write(const std::string& line) {
    const auto length = static_cast<qint64>(line.size());
    return file_.write(line.data(), length) == length && file_.write("\n", 1) == 1;
}

bool ReadingsTable::Commit() {
    return file_.commit();
}

}  // namespace velox
