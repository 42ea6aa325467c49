#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <vector>

#include "output_file.h"
#include "shown_picture.h"

struct GifFileType;

namespace velox {

// Writes an endlessly looping GIF animation with giflib, picture by picture, through an
// OutputFile: nothing is in place before Commit. The first picture is stored whole; each later
// one stores only the rectangle of pixels that changed since the picture before, drawn over it
// (disposal "do not dispose"), with the pixels inside it that did not change made transparent
// where that is likely to pack smaller. Decoded, every picture is exactly the one given.
class GifRecorder {
    Q_DECLARE_TR_FUNCTIONS(velox::GifRecorder)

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
    // Ends the animation and readies the file for Output().PutInPlace (see OutputFile::Finish).
    bool Finish();
    // Drops the file being written.
    void Cancel();

    int Pictures() const { return pictures_; }
    // The file, for its name and why the last call failed.
    const OutputFile& Output() const { return file_; }
    OutputFile& Output() { return file_; }

  private:
    struct Area {
        int left = 0, top = 0, width = 0, height = 0;
    };
    bool Fail(const QString& reason);
    bool FailWriting();
    bool PutLoopExtension();
    // The bounding rectangle of the pixels that differ from the previous picture.
    Area ChangedArea(const std::uint32_t* pixels) const;
    // Colour indices of the area's pixels in map into indices_, and unless spare is negative
    // the same with pixels unchanged since the previous picture as spare into clear_; counts
    // the changes of index along each. False if a colour is missing from map.
    bool IndexArea(const std::uint32_t* pixels, const Area& area,
                   const std::vector<std::uint32_t>& map, int spare);

    OutputFile file_;
    GifFileType* gif_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pictures_ = 0;
    std::vector<std::uint32_t> palette_;   // the global map, 0xRRGGBB
    std::vector<std::uint32_t> colours_;   // a picture's own map when the global one lacks colours
    std::vector<std::uint32_t> previous_;  // the picture a viewer shows before the next one
    std::vector<unsigned char> indices_;   // the stored area's colour indices
    std::vector<unsigned char> clear_;     // the same with unchanged pixels transparent
    std::size_t opaqueChanges_ = 0;
    std::size_t clearChanges_ = 0;
};

}  // namespace velox
