#pragma once

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

namespace velox {

// How far a long run without a window has got, on one line of a terminal rewritten in place
// ("velox: 45 % done, about 1 min 12 s left"). Silent when the stream is not a terminal, so that
// logs and pipes get nothing but messages.
class ProgressLine {
    Q_DECLARE_TR_FUNCTIONS(velox::ProgressLine)

  public:
    ProgressLine(std::FILE* stream, long long total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // done of total steps are done.
    void Show(long long done);
    // Ends the line shown, keeping it, so that a message can follow on a line of its own.
    void End();

  private:
    using Clock = std::chrono::steady_clock;
    void Clear();

    std::FILE* stream_;
    long long total_;
    bool shown_ = false;
    int width_ = 0;  // of the line last written
    Clock::time_point start_ = Clock::now();
    Clock::time_point next_ = start_ + std::chrono::milliseconds(500);
};

}  // namespace velox
