#pragma once

#include <QString>
#include <optional>

#include "frame_readings.h"
#include "output_file.h"
#include "scene.h"
#include "seen_view.h"

namespace velox {

// A CSV table of the scene's readings, one row per frame, under a header of the names Copy
// readings uses. Written into a file beside the target that Commit renames into place; dropped
// without Commit, it leaves no file.
class ReadingsTable {
  public:
    ReadingsTable() = default;
    ReadingsTable(const ReadingsTable&) = delete;
    ReadingsTable& operator=(const ReadingsTable&) = delete;

    // Starts the file and writes the header. With an eye, every row adds what that eye sees.
    bool Open(const QString& path, std::optional<EyePlace> eye = std::nullopt);
    // Writes the readings of the frame scene last drew, as frame measures them.
    bool AddRow(const Scene& scene, SceneFrame frame = SceneFrame::Parked);
    bool Commit();

    // The file, for its name and why the last call failed.
    const OutputFile& Output() const { return file_; }
    OutputFile& Output() { return file_; }

  private:
    bool Write(const std::string& line);

    OutputFile file_;
    std::optional<EyePlace> eye_;
};

// The header line and the row of a frame, without their line ends; with an eye, the seen view's
// columns follow.
std::string ReadingsHeader(bool seenView = false);
std::string ReadingsRow(const Scene& scene, SceneFrame frame = SceneFrame::Parked,
                        std::optional<EyePlace> eye = std::nullopt);

}  // namespace velox
