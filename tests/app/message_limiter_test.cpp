/*
 * Checks how repeated messages are held back and later counted, passing each time point in by hand
 * so that no test has to wait.
 */
#include "message_limiter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace velox {
namespace {

using std::chrono::seconds;

TEST(MessageLimiter, ShowsEachTextOncePerIntervalAndCountsTheRepeatsHeldBack) {
    MessageLimiter limiter;
    const MessageLimiter::Clock::time_point t0{};
    EXPECT_EQ(limiter.Filter("QImage: out of memory", t0), "QImage: out of memory");
    EXPECT_EQ(limiter.Filter("QPainter::begin failed", t0), "QPainter::begin failed");
    // i % 9 stays between 0 and 8 seconds, inside the interval, so all 1000 repeats of each text
    // come back empty.
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(limiter.Filter("QImage: out of memory", t0 + seconds(i % 9)), "");
        EXPECT_EQ(limiter.Filter("QPainter::begin failed", t0 + seconds(i % 9)), "");
    }
    // Ten seconds after the first showing the text passes again with its count, and a new interval
    // starts: 11 s is held back.
    EXPECT_EQ(limiter.Filter("QImage: out of memory", t0 + seconds(10)),
              "QImage: out of memory (1000 more like it held back)");
    EXPECT_EQ(limiter.Filter("QImage: out of memory", t0 + seconds(11)), "");
    EXPECT_EQ(limiter.Filter("QPainter::begin failed", t0 + seconds(30)),
              "QPainter::begin failed (1000 more like it held back)");
    // After a quiet interval there is nothing held back to report.
    EXPECT_EQ(limiter.Filter("QPainter::begin failed", t0 + seconds(45)), "QPainter::begin failed");
}

TEST(MessageLimiter, EndlesslyNewTextsAllPass) {
    MessageLimiter limiter;
    const MessageLimiter::Clock::time_point t0{};
    // With the time standing still, only the differing texts can let all 500 through.
    for (int i = 0; i < 500; ++i) {
        const std::string text = "message " + std::to_string(i);
        EXPECT_EQ(limiter.Filter(text, t0), text);
    }
}

}  // namespace
}  // namespace velox
