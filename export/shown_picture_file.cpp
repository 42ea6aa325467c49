/*
 * Renders a canvas into a pixel buffer and saves images as PNG files. A PNG is encoded wholly in
 * memory before its bytes go to the OutputFile, so a failed encoding writes none of them.
 */
#include "shown_picture_file.h"

#include <QBuffer>

namespace velox {

void ShownPicture::Render(const PixelCanvas& canvas, Theme theme, int zoom) {
    // A 320 x 200 canvas at zoom 3 becomes 960 x 600, or 576,000 pixels.
    width_ = canvas.Width() * zoom;
    height_ = canvas.Height() * zoom;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    if (pixels_.empty()) return;
    RenderShown(canvas.Pixels(), canvas.Width(), {0, 0, canvas.Width(), canvas.Height()}, theme,
                zoom, pixels_.data(), width_);
}

QImage ShownPicture::Image() const {
    if (pixels_.empty()) return {};
    // The image wraps the buffer without copying it; a row is width_ * 4 bytes, with no padding.
    return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_, width_ * 4,
                  QImage::Format_RGB32);
}

bool WritePng(const QImage& image, OutputFile& file, bool commit) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        file.FailToEncode();
        return false;
    }
    return WriteWholeFile(file, bytes, commit);
}

QString SavePng(const QImage& image, const QString& path) {
    OutputFile file(path);
    return WritePng(image, file) ? QString() : file.WindowMessage();
}

}  // namespace velox
