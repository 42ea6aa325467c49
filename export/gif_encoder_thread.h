#pragma once

#include <QString>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "gif_recorder.h"
#include "pixel_canvas.h"
#include "shown_picture.h"

namespace velox {

// Records a GIF of the scene on a thread of its own, so that the thread showing the scene only
// copies each picture's canvas into one of a few buffers allocated at the start; the encoder
// shows it in the theme and zoom and adds it. Ending, cancelling or destroying it at any moment
// joins the thread.
class GifEncoderThread {
  public:
    GifEncoderThread() = default;
    ~GifEncoderThread();
    GifEncoderThread(const GifEncoderThread&) = delete;
    GifEncoderThread& operator=(const GifEncoderThread&) = delete;

    // Starts the file for canvases of width x height shown in theme at zoom.
    bool Open(const QString& path, int width, int height, Theme theme, int zoom);
    // Hands a copy of canvas (of the opened size) to the encoder, shown for delay 1/100 s. Waits
    // only while every buffer is still queued. False once the encoding has failed.
    bool Add(const PixelCanvas& canvas, int delayCentiseconds);
    // Encodes what is queued, ends the animation and puts the file in place.
    bool Commit();
    // Drops what is queued and the file.
    void Cancel();

    // Pictures handed over since Open.
    int Pictures() const { return handed_; }
    // The file, for its name and why it failed; read it only once Add or Commit returned false.
    const OutputFile& Output() const { return recorder_.Output(); }

  private:
    static constexpr std::size_t kBuffers = 6;
    struct Queued {
        std::size_t buffer;
        int delay;
    };
    void Encode();
    // Stops the thread: after what is queued if finish, else at once.
    void Stop(bool finish);

    GifRecorder recorder_;  // used by the thread while it runs
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::vector<std::uint32_t>, kBuffers> buffers_;
    std::deque<std::size_t> free_;
    std::deque<Queued> queued_;
    bool stopping_ = false;
    bool finishing_ = false;
    bool failed_ = false;
    int width_ = 0;
    int height_ = 0;
    int zoom_ = 1;
    Theme theme_ = Theme::Dark;
    std::vector<std::uint32_t> shown_;  // the encoder's picture as shown
    int handed_ = 0;
};

}  // namespace velox
