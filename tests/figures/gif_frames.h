/*
 * Decodes a GIF through giflib and replays it on one screen buffer, so that a test can compare
 * what a viewer shows with the pixels that were recorded. The buffer carries over from picture to
 * picture, and a copy of it is kept after each one along with the delay and the stored rectangle.
 * Failures come back in the error string, so a caller checks that before reading the vectors.
 */
#pragma once

#include <gif_lib.h>

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace velox::testing {

// A GIF as a viewer shows it: every picture drawn over the one before as its disposal and
// transparent colour say, each picture the whole screen (0xRRGGBB), with its delay.
struct GifFrames {
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint32_t>> pictures;
    // In hundredths of a second, the unit of the GIF format.
    std::vector<int> delays;
    struct Stored {
        int left, top, width, height;
    };
    std::vector<Stored> stored;  // the rectangle each picture stores
    std::string error;  // empty if the file decoded
};

inline GifFrames DecodeGif(const QByteArray& path) {
    GifFrames result;
    int status = 0;
    GifFileType* gif = DGifOpenFileName(path.constData(), &status);
    if (gif == nullptr) {
        result.error = GifErrorString(status);
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        result.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &status);
        return result;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(gif->SWidth) * gif->SHeight, 0);
    for (int i = 0; i < gif->ImageCount && result.error.empty(); ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        // A picture without a graphics control extension ends up with disposal mode 0, which the
        // check below refuses.
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
        // The replay does not clear or restore the screen, so it only holds for pictures that are
        // left in place. The bounds keep every write inside the screen buffer.
        if (map == nullptr || d.Left < 0 || d.Top < 0 || d.Left + d.Width > gif->SWidth ||
            d.Top + d.Height > gif->SHeight || control.DisposalMode != DISPOSE_DO_NOT) {
            result.error = "picture " + std::to_string(i) + " is not one Velox writes";
            break;
        }
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                // The pixel keeps what earlier pictures drew there. Without transparency the value
                // is -1, which no raster byte equals.
                if (index == control.TransparentColor) continue;
                // The error ends the outer loop after this picture; until then the modulo keeps
                // the lookup inside the map.
                if (index >= map->ColorCount) result.error = "index outside the map";
                const GifColorType c = map->Colors[index % map->ColorCount];
                screen[static_cast<std::size_t>(d.Top + y) * gif->SWidth + d.Left + x] =
                    (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
            }
        result.pictures.push_back(screen);
        result.delays.push_back(control.DelayTime);
        result.stored.push_back({d.Left, d.Top, d.Width, d.Height});
    }
    DGifCloseFile(gif, &status);
    return result;
}

}  // namespace velox::testing
