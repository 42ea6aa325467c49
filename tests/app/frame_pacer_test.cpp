#include "frame_pacer.h"

#include <gtest/gtest.h>

#include <string>

namespace velox {
namespace {

using std::chrono::milliseconds;
using Duration = FramePacer::Duration;

// Steps taken while time runs from `from` to `to` with a wake-up every `tick`.
int StepsBetween(FramePacer& pacer, Duration from, Duration to, Duration tick) {
    int steps = 0;
    for (Duration now = from; now < to; now += tick) {
        while (pacer.TakeStep(now)) ++steps;
    }
    return steps;
}

TEST(FramePacer, HoldsThePaceWhateverTheWakeUps) {
    for (const Duration tick : {Duration(milliseconds(1)), Duration(milliseconds(7)),
                                Duration(std::chrono::microseconds(313))}) {
        FramePacer pacer;
        pacer.SetFramesPerSecond(200, Duration::zero());
        EXPECT_NEAR(StepsBetween(pacer, Duration::zero(), milliseconds(2000), tick), 400, 1)
            << tick.count() << " ns";
    }
    FramePacer fast;
    fast.SetFramesPerSecond(6400, Duration::zero());
    // The last wake-up comes 1 ms before the end, when 6.4 more steps are not yet due.
    EXPECT_NEAR(StepsBetween(fast, Duration::zero(), milliseconds(1000), milliseconds(1)), 6394, 1);
}

TEST(FramePacer, SaysHowLongToWait) {
    FramePacer pacer;
    pacer.SetFramesPerSecond(200, milliseconds(10));
    EXPECT_EQ(pacer.TimeToNextStep(milliseconds(10)), Duration::zero());
    ASSERT_TRUE(pacer.TakeStep(milliseconds(10)));
    EXPECT_FALSE(pacer.TakeStep(milliseconds(12)));
    EXPECT_EQ(pacer.TimeToNextStep(milliseconds(12)), milliseconds(3));
    EXPECT_TRUE(pacer.TakeStep(milliseconds(15)));
}

TEST(FramePacer, CatchesUpAtMostATenthOfASecondAfterAStall) {
    FramePacer pacer;
    pacer.SetFramesPerSecond(200, Duration::zero());
    StepsBetween(pacer, Duration::zero(), milliseconds(100), milliseconds(1));
    // One second with no chance to step, then the loop is free again.
    int burst = 0;
    while (pacer.TakeStep(milliseconds(1100))) ++burst;
    EXPECT_GE(burst, 19);
    EXPECT_LE(burst, 21);  // 0.1 s at 200 frames per second, not 200
    EXPECT_NEAR(StepsBetween(pacer, milliseconds(1101), milliseconds(2101), milliseconds(1)), 200,
                1);
}

TEST(FramePacer, AsFastAsPossibleNeverWaits) {
    FramePacer pacer(FramePacer::kAsFastAsPossible);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(pacer.TakeStep(Duration::zero()));
    EXPECT_EQ(pacer.TimeToNextStep(Duration::zero()), Duration::zero());
}

struct WakeCase {
    const char* name;
    int framesPerSecond;
    double refreshRate;
    int wakeUps;  // in one second
};

void PrintTo(const WakeCase& c, std::ostream* os) {
    *os << c.name;
}

class FramePacerWakes : public ::testing::TestWithParam<WakeCase> {};

// The loop as the idle driver runs it: it sleeps whole milliseconds, rounded up, until the pacer
// says to wake, then takes every step due.
TEST_P(FramePacerWakes, OncePerRefreshAtPacesAboveItAndThePaceHolds) {
    const WakeCase& c = GetParam();
    FramePacer pacer;
    pacer.SetRefreshRate(c.refreshRate);
    pacer.SetFramesPerSecond(c.framesPerSecond, Duration::zero());
    int wakeUps = 0;
    long long steps = 0;
    Duration now = Duration::zero();
    Duration lastWake = Duration::zero();
    while (now < milliseconds(1000)) {
        ++wakeUps;
        pacer.Woke(now);
        while (pacer.TakeStep(now)) ++steps;
        lastWake = now;
        now += std::chrono::ceil<milliseconds>(pacer.TimeToWake(now));
    }
    EXPECT_NEAR(wakeUps, c.wakeUps, 1);
    // Every step due by the last wake-up, the one due at the start included, and no more.
    const Duration period = Duration(std::chrono::seconds(1)) / c.framesPerSecond;
    EXPECT_EQ(steps, lastWake / period + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePacerWakes,
                         ::testing::Values(WakeCase{"DefaultPaceAt60Hz", 200, 60, 60},
                                           WakeCase{"FastestPaceAt60Hz", 6400, 60, 60},
                                           WakeCase{"JustAboveTheRefresh", 64, 60, 60},
                                           WakeCase{"DefaultPaceAt144Hz", 200, 144, 144},
                                           WakeCase{"AtTheRefreshOneWakeUpPerStep", 60, 60, 60},
                                           WakeCase{"SlowerThanTheRefresh", 25, 60, 25},
                                           WakeCase{"SlowerThanAFastScreen", 100, 144, 100},
                                           WakeCase{"ScreenReportsNoRate", 200, 0, 60}),
                         [](const ::testing::TestParamInfo<WakeCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(FramePacer, AfterAStallTheWakeUpsGoOnARefreshApartNotInABurst) {
    FramePacer pacer;
    pacer.SetRefreshRate(60);
    pacer.SetFramesPerSecond(200, Duration::zero());
    pacer.Woke(Duration::zero());
    while (pacer.TakeStep(Duration::zero())) {
    }
    const Duration late = milliseconds(1000);
    ASSERT_EQ(pacer.TimeToWake(late), Duration::zero());
    pacer.Woke(late);
    int burst = 0;
    while (pacer.TakeStep(late)) ++burst;
    EXPECT_EQ(burst, 21);  // the last 0.1 s and the step due now
    EXPECT_EQ(pacer.TimeToWake(late), Duration(16'666'667));
}

TEST(FramePacer, RestartForgetsTheLag) {
    FramePacer pacer;
    pacer.SetFramesPerSecond(200, Duration::zero());
    pacer.Restart(milliseconds(5000));
    int steps = 0;
    while (pacer.TakeStep(milliseconds(5000))) ++steps;
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace velox
