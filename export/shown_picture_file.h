#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "output_file.h"
#include "pixel_canvas.h"
#include "shown_picture.h"

namespace velox {

// The whole canvas as shown (theme, zoom), in a buffer that is allocated again only when the
// shown size changes.
class ShownPicture {
  public:
    // Shows all of canvas at zoom (1 or more) in theme.
    void Render(const PixelCanvas& canvas, Theme theme, int zoom);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Width() * Height() pixels, row by row, each 0xFFRRGGBB.
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    // A view of the pixels, valid until the next Render.
    QImage Image() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Writes image as a PNG file through file (see OutputFile, WriteWholeFile); false, with file's
// reason, if it could not.
bool WritePng(const QImage& image, OutputFile& file, bool commit = true);
// The same for the window: an empty string, or the message to show.
QString SavePng(const QImage& image, const QString& path);

}  // namespace velox
