/*
 * Turns a scene's readings into CSV lines and writes them through an OutputFile. The eye given to
 * Open is kept for the later rows, so that they have the same columns as the header.
 */
#include "readings_table.h"

#include "readings.h"
#include "seen_readings.h"

namespace velox {

std::string ReadingsHeader(bool seenView) {
    return ReadingsCsvHeader(seenView);
}

std::string ReadingsRow(const Scene& scene, SceneFrame frame, std::optional<EyePlace> eye) {
    const Readings r = ReadingsIn(scene, frame);
    return ReadingsCsvRow(eye ? WithSeenReadings(r, scene, *eye) : r);
}

bool ReadingsTable::Open(const QString& path, std::optional<EyePlace> eye) {
    eye_ = eye;
    file_.SetName(path);
    return file_.Open() && Write(ReadingsHeader(eye.has_value()));
}

bool ReadingsTable::AddRow(const Scene& scene, SceneFrame frame) {
    return Write(ReadingsRow(scene, frame, eye_));
}

// Adds the line end that ReadingsHeader and ReadingsRow leave out.
bool ReadingsTable::Write(const std::string& line) {
    return file_.Write(line.data(), line.size()) && file_.Write("\n", 1);
}

bool ReadingsTable::Commit() {
    return file_.Commit();
}

}  // namespace velox
