/*
 * Checks how long a present has to wait for the next screen refresh, given the refresh rate, the
 * pace of the steps and the pause state. Each table row sets up its own scheduler, records one
 * present at 1000 ms and asks for the wait some time after it. Times are passed in as plain
 * durations, so nothing here sleeps or reads a real clock.
 */
#include "present_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "frame_pacer.h"

namespace velox {
namespace {

using std::chrono::milliseconds;
using Duration = PresentScheduler::Duration;

// One second over 60, rounded to whole nanoseconds; the rows without a usable rate expect this
// interval too.
constexpr Duration k60HzInterval{16'666'667};

struct WaitCase {
    const char* name;
    double refreshRate;
    int framesPerSecond;
    bool paused;
    Duration sinceLastPresent;
    Duration wait;  // until the next present may go out
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class PresentSchedulerWait : public ::testing::TestWithParam<WaitCase> {};

// At 200 steps per second a step comes every 5 ms, sooner than a 60 Hz refresh, so 5 ms after a
// present 11'666'667 ns are left to wait. At 100 steps on a 144 Hz screen the 10 ms step is longer
// than the 6.9 ms refresh, and the wait is zero.
TEST_P(PresentSchedulerWait, WaitsForTheRefreshOnlyWhileStepsOutpaceIt) {
    const WaitCase& c = GetParam();
    PresentScheduler scheduler;
    scheduler.SetRefreshRate(c.refreshRate);
    scheduler.SetPace(c.framesPerSecond, c.paused);
    const Duration last = milliseconds(1000);
    scheduler.Presented(last);
    EXPECT_EQ(scheduler.TimeToPresent(last + c.sinceLastPresent), c.wait);
}

const double kNoRate = 0.0;
// NaN compares false with every number, so a test for rates of zero or less does not catch it; it
// needs its own row.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentSchedulerWait,
    ::testing::Values(
        WaitCase{"DefaultPaceJustAfterAPresent", 60, 200, false, milliseconds(5),
                 k60HzInterval - milliseconds(5)},
        WaitCase{"DefaultPaceAWholeRefreshLater", 60, 200, false, k60HzInterval, Duration::zero()},
        WaitCase{"AsFastAsPossible", 60, FramePacer::kAsFastAsPossible, false, Duration::zero(),
                 k60HzInterval},
        WaitCase{"Paused", 60, 200, true, Duration::zero(), Duration::zero()},
        WaitCase{"PausedAsFastAsPossible", 60, FramePacer::kAsFastAsPossible, true,
                 Duration::zero(), Duration::zero()},
        WaitCase{"SlowerThanTheRefresh", 60, 50, false, Duration::zero(), Duration::zero()},
        WaitCase{"FastScreenOutpacesTheSteps", 144, 100, false, Duration::zero(), Duration::zero()},
        WaitCase{"FastScreenOutpacedBySteps", 144, 200, false, milliseconds(1),
                 Duration(6'944'444) - milliseconds(1)},
        WaitCase{"ScreenReportsNoRate", kNoRate, 200, false, milliseconds(5),
                 k60HzInterval - milliseconds(5)},
        WaitCase{"ScreenReportsNaN", kNaN, 200, false, milliseconds(5),
                 k60HzInterval - milliseconds(5)}),
    [](const ::testing::TestParamInfo<WaitCase>& row) { return std::string(row.param.name); });

TEST(PresentScheduler, TheFirstPresentAndOneAfterTheClockWentBackGoOutAtOnce) {
    PresentScheduler scheduler;
    scheduler.SetPace(FramePacer::kAsFastAsPossible, false);
    EXPECT_EQ(scheduler.TimeToPresent(milliseconds(5)), Duration::zero());
    scheduler.Presented(milliseconds(5000));
    // A clock replaced by one that starts at 0, as a test's clock does.
    EXPECT_EQ(scheduler.TimeToPresent(Duration::zero()), Duration::zero());
    // The present at 0 becomes the new reference in place of the one at 5000 ms, so 1 ms later
    // 15'666'667 ns remain.
    scheduler.Presented(Duration::zero());
    EXPECT_EQ(scheduler.TimeToPresent(milliseconds(1)), k60HzInterval - milliseconds(1));
}

}  // namespace
}  // namespace velox
