/*
 * Writes an animated GIF through giflib, storing after the first picture only the rectangle that
 * differs from the one before. Open sets the size and the theme's global palette. AddPicture finds
 * the changed area, turns it into colour indices in an opaque and, where an index is spare, a
 * transparent variant, writes the one that should pack better and then brings previous_ up to
 * date. Commit closes the stream and puts the file in place; Cancel drops both.
 */
#include "gif_recorder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace velox {

namespace {

constexpr int kMostColours = 256;

// giflib takes a count other than length as a failed write, so 0 carries the file's failure back
// to the encoder call in progress. UserData is the file_ given to EGifOpen.
int WriteToOutput(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* file = static_cast<OutputFile*>(gif->UserData);
    return file->Write(bytes, static_cast<std::size_t>(length)) ? length : 0;
}

// The map size GIF needs for colours (a power of two, at least 2).
int MapSize(std::size_t colours) {
    // 3 colours give a map of 4, and 256 stay at 256.
    int size = 2;
    while (size < static_cast<int>(colours)) size *= 2;
    return size;
}

// A giflib colour map of colours (at most 256), padded to the power of two GIF needs.
ColorMapObject* MakeColorMap(const std::vector<std::uint32_t>& colours) {
    const int size = MapSize(colours.size());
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

GifRecorder::GifRecorder() = default;

GifRecorder::~GifRecorder() {
    Cancel();
}

bool GifRecorder::Fail(const QString& reason) {
    Cancel();
    file_.Fail(reason);
    return false;
}

bool GifRecorder::FailWriting() {
    // The file has its reason (a full disk, say) unless giflib failed on its own.
    if (file_.Failed()) {
        // Cancels directly, because Fail would put the encoder's general message in place of that
        // reason.
        Cancel();
        return false;
    }
    return Fail(tr("the GIF encoder failed"));
}

bool GifRecorder::Open(const QString& path, int width, int height, Theme theme) {
    Cancel();
    pictures_ = 0;
    file_.SetName(path);
    // GIF stores each side in 16 bits, hence the upper limit.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return Fail(tr("a GIF picture is 1 to 65535 pixels on a side"));
    width_ = width;
    height_ = height;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    indices_.assign(pixels, 0);
    clear_.assign(pixels, 0);
    previous_.assign(pixels, 0);
    palette_.clear();
    // Three colours get a map of four, which leaves index 3 free to stand for transparent in
    // pictures that use this global map.
    for (Color c : {kBlack, kWhite, kYellow}) palette_.push_back(ShownColor(c, theme));

    if (!file_.Open()) return false;
    int status = 0;
    gif_ = EGifOpen(&file_, WriteToOutput, &status);
    if (gif_ == nullptr) return Fail(QString::fromUtf8(GifErrorString(status)));
    // The loop and graphics control extensions belong to GIF89a. The version goes out with the
    // screen description, so it has to be chosen before that.
    EGifSetGifVersion(gif_, true);
    ColorMapObject* map = MakeColorMap(palette_);
    const int put = EGifPutScreenDesc(gif_, width, height, 8, 0, map);
    // giflib keeps its own copy of the global map, so this one is freed whether or not the call
    // succeeded.
    GifFreeMapObject(map);
    if (put == GIF_ERROR || !PutLoopExtension()) return FailWriting();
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

// Finds the smallest rectangle holding every pixel that differs from previous_: whole rows are
// compared from the top and the bottom, then the columns of the rows between.
GifRecorder::Area GifRecorder::ChangedArea(const std::uint32_t* pixels) const {
    const auto row = [&](const std::uint32_t* p, int y) {
        return p + static_cast<std::ptrdiff_t>(y) * width_;
    };
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
    int top = 0;
    while (top < height_ && std::memcmp(row(pixels, top), row(previous_.data(), top), rowBytes) == 0)
        ++top;
    if (top == height_) return {0, 0, 1, 1};  // GIF has no empty picture: one pixel, unchanged
    // Needs no bound of its own: row top is known to differ, so the search upwards ends there at
    // the latest.
    int bottom = height_ - 1;
    while (std::memcmp(row(pixels, bottom), row(previous_.data(), bottom), rowBytes) == 0) --bottom;
    int left = width_;
    int right = -1;
    // Each row is searched only outside the columns already found. With left at 10 from an earlier
    // row, a later row is compared up to column 9 at most, and the area can only widen.
    for (int y = top; y <= bottom; ++y) {
        const std::uint32_t* now = row(pixels, y);
        const std::uint32_t* before = row(previous_.data(), y);
        if (std::memcmp(now, before, rowBytes) == 0) continue;
        int x = 0;
        while (x < left && now[x] == before[x]) ++x;
        left = std::min(left, x);
        int last = width_ - 1;
        while (last > right && now[last] == before[last]) --last;
        right = std::max(right, last);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// Fills indices_ with the area's colour indices and, when spare is 0 or more, clear_ with the same
// ones but spare for unchanged pixels. Rows are packed at the area's width, not the canvas's.
// Returns false at the first colour not in map, leaving both partly filled, so the caller must
// index again with another map before writing.
bool GifRecorder::IndexArea(const std::uint32_t* pixels, const Area& area,
                            const std::vector<std::uint32_t>& map, int spare) {
    // Pairs the map's first colour with index 0, so the map must not be empty.
    std::uint32_t last = map[0];
    unsigned char lastIndex = 0;
    unsigned char lastOpaque = 0;
    unsigned char lastClear = 0;
    const auto spareIndex = static_cast<unsigned char>(spare);
    opaqueChanges_ = clearChanges_ = 0;
    std::size_t i = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(y) * width_ + area.left;
        const std::uint32_t* p = pixels + start;
        const std::uint32_t* before = previous_.data() + start;
        for (int x = 0; x < area.width; ++x, ++i) {
            const std::uint32_t c = p[x] & 0xFFFFFFu;
            if (c != last) {
                const auto found = std::find(map.begin(), map.end(), c);
                if (found == map.end()) return false;
                last = c;
                lastIndex = static_cast<unsigned char>(found - map.begin());
            }
            indices_[i] = lastIndex;
            // Counts where the index changes, starting from 0 and running on across row ends: 0 0
            // 1 1 0 counts 2.
            opaqueChanges_ += lastIndex != lastOpaque;
            lastOpaque = lastIndex;
            // Without a spare index clearChanges_ stays 0, so the caller has to test spare before
            // it compares the two counts.
            if (spare < 0) continue;
            const unsigned char shown = p[x] == before[x] ? spareIndex : lastIndex;
            clear_[i] = shown;
            clearChanges_ += shown != lastClear;
            lastClear = shown;
        }
    }
    return true;
}

bool GifRecorder::AddPicture(const std::uint32_t* pixels, int delayCentiseconds) {
    if (gif_ == nullptr) return Fail(tr("no animation is being written"));
    // The first picture covers the whole canvas, because previous_ does not yet hold anything that
    // was shown.
    const Area area = pictures_ == 0 ? Area{0, 0, width_, height_} : ChangedArea(pixels);

    // The scene draws in its theme's three colours only; any other picture gets a map of its
    // own, as long as it has no more than 256 colours.
    // Pixels that did not change may take the map's first unused index, shown as transparent.
    auto spareOf = [&](const std::vector<std::uint32_t>& colours) {
        // The first picture has nothing beneath it to show through, and 256 colours use up every
        // index a byte can hold. Otherwise the spare is the index just past the last colour: 3 for
        // three colours.
        return pictures_ > 0 && colours.size() < kMostColours ? static_cast<int>(colours.size())
                                                              : -1;
    };
    const std::vector<std::uint32_t>* map = &palette_;
    bool ownMap = false;
    if (!IndexArea(pixels, area, palette_, spareOf(palette_))) {
        colours_.clear();
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x) {
                const std::uint32_t c = pixels[static_cast<std::ptrdiff_t>(y) * width_ + x] &
                                        0xFFFFFFu;
                if (std::find(colours_.begin(), colours_.end(), c) != colours_.end()) continue;
                // Tested before adding, so the 256th colour is still accepted and the 257th fails.
                if (colours_.size() == kMostColours)
                    return Fail(tr("a picture has more than 256 colours"));
                colours_.push_back(c);
            }
        // The result needs no test: colours_ was gathered from these same pixels, so each one is
        // found.
        IndexArea(pixels, area, colours_, spareOf(colours_));
        map = &colours_;
        ownMap = true;
    }
    // LZW packs long runs best, so fewer changes of index along the rows is the cheap forecast
    // of the smaller code.
    const int spare = spareOf(*map);
    // On a tie the opaque variant is written.
    const int transparent =
        spare >= 0 && clearChanges_ < opaqueChanges_ ? spare : NO_TRANSPARENT_COLOR;
    unsigned char* stored = transparent == NO_TRANSPARENT_COLOR ? indices_.data() : clear_.data();

    std::vector<std::uint32_t> withSpare;
    ColorMapObject* localMap = nullptr;
    if (ownMap) {
        // The spare index must lie inside the map.
        if (transparent != NO_TRANSPARENT_COLOR &&
            MapSize(map->size()) == static_cast<int>(map->size())) {
            // With 4 colours the spare is index 4, past the end of a map of 4; one more entry
            // makes the map 8. With 5 colours the padding to 8 already covers index 5.
            withSpare = *map;
            withSpare.push_back(0);
            localMap = MakeColorMap(withSpare);
        } else {
            localMap = MakeColorMap(*map);
        }
    }

    // giflib keeps a copy of the last local map and forgets it, unfreed, when a later picture
    // has none; free it here so a long recording does not leak a map per change.
    if (localMap == nullptr && gif_->Image.ColorMap != nullptr) {
        GifFreeMapObject(gif_->Image.ColorMap);
        gif_->Image.ColorMap = nullptr;
    }

    GraphicsControlBlock control{};
    // Each picture stays on screen under the next one, which both the partial areas and the
    // transparent pixels rely on.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = std::clamp(delayCentiseconds, 0, 65535);
    control.TransparentColor = transparent;
    std::array<GifByteType, 4> extension{};
    const std::size_t length = EGifGCBToExtension(&control, extension.data());
    bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                               extension.data()) != GIF_ERROR &&
              EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false,
                               localMap) != GIF_ERROR;
    GifFreeMapObject(localMap);
    // Stops at the first line that fails and writes none if the extension or the description
    // already failed.
    for (int y = 0; ok && y < area.height; ++y)
        ok = EGifPutLine(gif_, stored + static_cast<std::ptrdiff_t>(y) * area.width,
                         area.width) != GIF_ERROR;
    if (!ok) return FailWriting();

    // Done only after the whole picture was written. Pixels outside the area were equal already,
    // so copying the area alone makes previous_ match the full picture.
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(y) * width_ + area.left;
        std::copy_n(pixels + start, area.width, previous_.begin() + start);
    }
    ++pictures_;
    return true;
}

bool GifRecorder::Commit() {
    // The file is put in place only if closing the stream and finishing the file both succeeded.
    return Finish() && file_.PutInPlace();
}

bool GifRecorder::Finish() {
    if (gif_ == nullptr) return Fail(tr("no animation is being written"));
    int status = 0;
    const int closed = EGifCloseFile(gif_, &status);
    // Cleared before the result is tested, because FailWriting goes on to Cancel, which would
    // otherwise close the same stream again.
    gif_ = nullptr;
    if (closed == GIF_ERROR) return FailWriting();
    return file_.Finish();
}

void GifRecorder::Cancel() {
    if (gif_ != nullptr) {
        int status = 0;
        // Closing still writes the GIF's end mark through WriteToOutput, so it has to come before
        // file_ is cancelled.
        EGifCloseFile(gif_, &status);
        gif_ = nullptr;
    }
    file_.Cancel();
}

}  // namespace velox
