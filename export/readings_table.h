#pragma once

#include <QString>

#include "frame_readings.h"
#include "output_file.h"
#include "scene.h"

namespace velox {

// A CSV table of the scene's readings, one row per frame, under a header of the names Copy
// readings uses. Written into a file beside the target that Commit renames into place; dropped
// without Commit, it leaves no file.
class ReadingsTable {
  public:
    ReadingsTable() = default;
    ReadingsTable(const ReadingsTable&) = delete;
    ReadingsTable& operator=(const ReadingsTable&) = delete;

    // Starts the file and writes the header.
    bool Open(const QString& path);
    // Writes the readings of the frame scene last drew, as frame measures them.
    bool AddRow(const Scene& scene, SceneFrame frame = SceneFrame::Parked);
    bool Commit();

    // The file, for its name and why the last call failed.
    const OutputFile& Output() const { return file_; }
    OutputFile& Output() { return file_; }

  private:
    bool Write(const std::string& line);

    OutputFile file_;
};

// The header line and the row of a frame, without their line ends.
std::string ReadingsHeader();
std::string ReadingsRow(const Scene& scene, SceneFrame frame = SceneFrame::Parked);

}  // namespace velox
