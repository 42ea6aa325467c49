#pragma once

#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "shown_picture.h"

struct GifFileType;

namespace velox {

// The GIF delay, in 1/100 s, of pictures taken every `every` steps at `pace` steps per second
// (0: as fast as possible). Viewers show delays below 2 as slow ones, so 2 is the least; an
// unpaced run is shown at that fastest delay.
int GifDelayCentiseconds(int every, int pace);

// Writes an endlessly looping GIF animation with giflib, picture by picture, into a file beside
// the target that Commit renames into place; dropped without Commit, it leaves no file.
class GifRecorder {
  public:
    GifRecorder();
    ~GifRecorder();
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;

    // Starts the file for pictures of width x height whose colours are mostly the theme's own.
    bool Open(const QString& path, int width, int height, Theme theme);
    // Adds a picture of the opened size (0xFFRRGGBB, row by row) shown for delay 1/100 s.
    bool AddPicture(const std::uint32_t* pixels, int delayCentiseconds);
    // Ends the animation and puts the file in place.
    bool Commit();
    // Drops the file being written.
    void Cancel();

    int Pictures() const { return pictures_; }
    // Why the last call failed.
    QString Error() const { return error_; }

  private:
    bool Fail(const QString& reason);
    bool PutLoopExtension();
    // Colour indices of pixels in the global map; false if a colour is missing from it.
    bool IndexWithGlobalMap(const std::uint32_t* pixels);

    QSaveFile file_;
    GifFileType* gif_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pictures_ = 0;
    std::vector<std::uint32_t> palette_;  // the global map, 0xRRGGBB
    std::vector<unsigned char> indices_;  // one picture's colour indices
    QString error_;
};

}  // namespace velox
