/*
 * Hands pictures from the calling thread to an encoding thread through a fixed set of buffers,
 * whose indices travel from free_ to queued_ and back. mutex_ guards both queues and the flags,
 * and changed_ wakes either side; pixels are copied and encoded unlocked, by whichever side holds
 * the index. Open starts the thread, and Commit and Cancel join it before they use the recorder
 * themselves.
 */
#include "gif_encoder_thread.h"

#include <algorithm>

namespace velox {

GifEncoderThread::~GifEncoderThread() {
    Cancel();
}

bool GifEncoderThread::Open(const QString& path, int width, int height, Theme theme, int zoom) {
    // A running thread must be joined first: it uses the buffers resized below, and assigning to a
    // joinable std::thread ends the program.
    Cancel();
    if (!recorder_.Open(path, width * zoom, height * zoom, theme)) return false;
    width_ = width;
    height_ = height;
    zoom_ = zoom;
    theme_ = theme;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    shown_.resize(pixels * static_cast<std::size_t>(zoom) * static_cast<std::size_t>(zoom));
    free_.clear();
    queued_.clear();
    for (std::size_t i = 0; i < kBuffers; ++i) {
        buffers_[i].resize(pixels);
        free_.push_back(i);
    }
    stopping_ = finishing_ = failed_ = false;
    handed_ = 0;
    thread_ = std::thread(&GifEncoderThread::Encode, this);
    return true;
}

void GifEncoderThread::Encode() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        // When finishing, the thread leaves only once the queue is empty; when cancelling, it
        // leaves with pictures still queued.
        if (queued_.empty() || (stopping_ && !finishing_)) return;
        const Queued next = queued_.front();
        queued_.pop_front();
        lock.unlock();
        RenderShown(buffers_[next.buffer].data(), width_, {0, 0, width_, height_}, theme_, zoom_,
                    shown_.data(), width_ * zoom_);
        const bool added = recorder_.AddPicture(shown_.data(), next.delay);
        lock.lock();
        free_.push_back(next.buffer);
        changed_.notify_all();
        if (!added) {
            // Set under the same lock as the notice above, so an Add that was woken sees it when
            // it tests its condition.
            failed_ = true;
            return;
        }
    }
}

bool GifEncoderThread::Add(const PixelCanvas& canvas, int delayCentiseconds) {
    if (!thread_.joinable()) return false;
    std::size_t buffer = 0;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return failed_ || !free_.empty(); });
        if (failed_) {
            // Stop locks the same mutex, so holding it here would deadlock.
            lock.unlock();
            Stop(false);
            return false;
        }
        buffer = free_.front();
        free_.pop_front();
    }
    // The buffer is the caller's until it is queued.
    std::copy_n(canvas.Pixels(), buffers_[buffer].size(), buffers_[buffer].begin());
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back({buffer, delayCentiseconds});
    }
    changed_.notify_all();
    ++handed_;
    return true;
}

void GifEncoderThread::Stop(bool finish) {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        finishing_ = finish;
    }
    changed_.notify_all();
    thread_.join();
}

bool GifEncoderThread::Commit() {
    if (!thread_.joinable()) return false;
    Stop(true);
    // Needs no lock, since the thread has been joined.
    if (failed_) return false;
    return recorder_.Commit();
}

void GifEncoderThread::Cancel() {
    Stop(false);
    recorder_.Cancel();
}

}  // namespace velox
