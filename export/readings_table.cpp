#include "readings_table.h"

#include "readings.h"

namespace velox {

std::string ReadingsHeader() {
    return ReadingsCsvHeader();
}

std::string ReadingsRow(const Scene& scene, SceneFrame frame) {
    return ReadingsCsvRow(ReadingsIn(scene, frame));
}

bool ReadingsTable::Open(const QString& path) {
    file_.SetName(path);
    return file_.Open() && Write(ReadingsHeader());
}

bool ReadingsTable::AddRow(const Scene& scene, SceneFrame frame) {
    return Write(ReadingsRow(scene, frame));
}

bool ReadingsTable::Write(const std::string& line) {
    return file_.Write(line.data(), line.size()) && file_.Write("\n", 1);
}

bool ReadingsTable::Commit() {
    return file_.Commit();
}

}  // namespace velox
