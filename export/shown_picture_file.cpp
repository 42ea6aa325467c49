#include "shown_picture_file.h"

#include <QSaveFile>

namespace velox {

void ShownPicture::Render(const PixelCanvas& canvas, Theme theme, int zoom) {
    width_ = canvas.Width() * zoom;
    height_ = canvas.Height() * zoom;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    if (pixels_.empty()) return;
    RenderShown(canvas.Pixels(), canvas.Width(), {0, 0, canvas.Width(), canvas.Height()}, theme,
                zoom, pixels_.data(), width_);
}

QImage ShownPicture::Image() const {
    if (pixels_.empty()) return {};
    return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_, width_ * 4,
                  QImage::Format_RGB32);
}

QString SavePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return file.error() != QFileDevice::NoError ? file.errorString()
                                                    : QStringLiteral("the picture could not be encoded");
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace velox
