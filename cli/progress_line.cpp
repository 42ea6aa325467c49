/*
 * Rewrites one terminal line with the share done and an estimate of the time left. Show limits
 * itself by step count and then by clock; shown_ records that a line is standing, which End keeps
 * and the destructor wipes.
 */
#include "progress_line.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace velox {

namespace {

constexpr auto kEvery = std::chrono::milliseconds(250);

}  // namespace

// A null stream silences Show, so shown_ stays false and End and Clear never reach the stream.
ProgressLine::ProgressLine(std::FILE* stream, long long total)
    : stream_(::isatty(::fileno(stream)) != 0 ? stream : nullptr), total_(total) {}

ProgressLine::~ProgressLine() {
    Clear();
}

void ProgressLine::Show(long long done) {
    // The clock is read only every few steps: a step takes microseconds.
    if (stream_ == nullptr || total_ <= 0 || done % 64 != 0) return;
    const Clock::time_point now = Clock::now();
    if (now < next_) return;
    next_ = now + kEvery;
    const double part = static_cast<double>(done) / static_cast<double>(total_);
    const auto elapsed = std::chrono::duration<double>(now - start_).count();
    // Assumes the remaining steps go at the average pace so far: 30 s for 25 % gives 30 / 0.25 *
    // 0.75 = 90 s, shown as 1 min 30 s.
    const auto left = static_cast<long long>(elapsed / part * (1.0 - part) + 0.5);
    const QString time = left >= 60 ? tr("about %1 min %2 s left").arg(left / 60).arg(left % 60)
                                     : tr("about %1 s left").arg(left);
    const QByteArray line =
        tr("velox: %1 % done, %2").arg(static_cast<int>(part * 100)).arg(time).toLocal8Bit();
    // Spaces over what is left of a longer line before.
    const int pad = std::max(0, width_ - static_cast<int>(line.size()));
    std::fprintf(stream_, "\r%s%*s", line.constData(), pad, "");
    // No newline ends the line, so a buffered stream could hold it back.
    std::fflush(stream_);
    width_ = static_cast<int>(line.size());
    shown_ = true;
}

void ProgressLine::End() {
    if (!shown_) return;
    std::fputc('\n', stream_);
    std::fflush(stream_);
    shown_ = false;
}

void ProgressLine::Clear() {
    if (!shown_) return;
    // The second return puts the cursor at the start, where the next output begins.
    std::fprintf(stream_, "\r%*s\r", width_, "");
    std::fflush(stream_);
    shown_ = false;
}

}  // namespace velox
