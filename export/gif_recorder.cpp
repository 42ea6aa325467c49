#include "gif_recorder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace velox {

namespace {

constexpr int kLeastDelay = 2;

int WriteToSaveFile(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(bytes), length));
}

// A giflib colour map of colours (at most 256), padded to the power of two GIF needs.
ColorMapObject* MakeColorMap(const std::vector<std::uint32_t>& colours) {
    int size = 2;
    while (size < static_cast<int>(colours.size())) size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (map == nullptr) return nullptr;
    for (int i = 0; i < size; ++i) {
        const std::uint32_t c = i < static_cast<int>(colours.size()) ? colours[i] : 0;
        map->Colors[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                          static_cast<GifByteType>(c)};
    }
    return map;
}

}  // namespace

int GifDelayCentiseconds(int every, int pace) {
    if (pace <= 0) return kLeastDelay;
    return std::max(kLeastDelay, static_cast<int>(std::lround(every * 100.0 / pace)));
}

GifRecorder::GifRecorder() = default;

GifRecorder::~GifRecorder() {
    Cancel();
}

bool GifRecorder::Fail(const QString& reason) {
    error_ = reason;
    Cancel();
    return false;
}

bool GifRecorder::Open(const QString& path, int width, int height, Theme theme) {
    Cancel();
    error_.clear();
    pictures_ = 0;
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return Fail(QStringLiteral("a GIF picture is 1 to 65535 pixels on a side"));
    width_ = width;
    height_ = height;
    indices_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    palette_.clear();
    for (Color c : {kBlack, kWhite, kYellow}) palette_.push_back(ShownColor(c, theme));

    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly)) return Fail(file_.errorString());
    int status = 0;
    gif_ = EGifOpen(&file_, WriteToSaveFile, &status);
    if (gif_ == nullptr) return Fail(QString::fromUtf8(GifErrorString(status)));
    EGifSetGifVersion(gif_, true);
    ColorMapObject* map = MakeColorMap(palette_);
    const int put = EGifPutScreenDesc(gif_, width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (put == GIF_ERROR || !PutLoopExtension()) return Fail(file_.errorString());
    return true;
}

bool GifRecorder::PutLoopExtension() {
    // The application extension that viewers read as "loop for ever".
    static constexpr std::array<GifByteType, 3> kLoopForever = {1, 0, 0};
    return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") != GIF_ERROR &&
           EGifPutExtensionBlock(gif_, 3, kLoopForever.data()) != GIF_ERROR &&
           EGifPutExtensionTrailer(gif_) != GIF_ERROR;
}

bool GifRecorder::IndexWithGlobalMap(const std::uint32_t* pixels) {
    std::uint32_t last = palette_[0];
    unsigned char lastIndex = 0;
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        const std::uint32_t c = pixels[i] & 0xFFFFFFu;
        if (c != last) {
            const auto found = std::find(palette_.begin(), palette_.end(), c);
            if (found == palette_.end()) return false;
            last = c;
            lastIndex = static_cast<unsigned char>(found - palette_.begin());
        }
        indices_[i] = lastIndex;
    }
    return true;
}

bool GifRecorder::AddPicture(const std::uint32_t* pixels, int delayCentiseconds) {
    if (gif_ == nullptr) return Fail(QStringLiteral("no animation is being written"));
    // The scene draws in its theme's three colours only; any other picture gets a map of its
    // own, as long as it has no more than 256 colours.
    ColorMapObject* localMap = nullptr;
    if (!IndexWithGlobalMap(pixels)) {
        std::vector<std::uint32_t> colours;
        for (std::size_t i = 0; i < indices_.size(); ++i) {
            const std::uint32_t c = pixels[i] & 0xFFFFFFu;
            auto found = std::find(colours.begin(), colours.end(), c);
            if (found == colours.end()) {
                if (colours.size() == 256)
                    return Fail(QStringLiteral("a picture has more than 256 colours"));
                found = colours.insert(colours.end(), c);
            }
            indices_[i] = static_cast<unsigned char>(found - colours.begin());
        }
        localMap = MakeColorMap(colours);
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = std::clamp(delayCentiseconds, 0, 65535);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    const std::size_t length = EGifGCBToExtension(&control, extension.data());
    bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                               extension.data()) != GIF_ERROR &&
              EGifPutImageDesc(gif_, 0, 0, width_, height_, false, localMap) != GIF_ERROR;
    GifFreeMapObject(localMap);
    for (int y = 0; ok && y < height_; ++y)
        ok = EGifPutLine(gif_, indices_.data() + static_cast<std::ptrdiff_t>(y) * width_, width_) !=
             GIF_ERROR;
    if (!ok) return Fail(file_.errorString());
    ++pictures_;
    return true;
}

bool GifRecorder::Commit() {
    if (gif_ == nullptr) return Fail(QStringLiteral("no animation is being written"));
    int status = 0;
    const int closed = EGifCloseFile(gif_, &status);
    gif_ = nullptr;
    if (closed == GIF_ERROR) return Fail(QString::fromUtf8(GifErrorString(status)));
    if (!file_.commit()) return Fail(file_.errorString());
    return true;
}

void GifRecorder::Cancel() {
    if (gif_ != nullptr) {
        int status = 0;
        EGifCloseFile(gif_, &status);
        gif_ = nullptr;
    }
    if (file_.isOpen()) {
        // A cancelled commit removes the file written so far.
        file_.cancelWriting();
        file_.commit();
    }
}

}  // namespace velox
