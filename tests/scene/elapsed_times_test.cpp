#include "elapsed_times.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene_rig.h"

namespace velox::testing {
namespace {

constexpr double kC = 299792458.0;

// The rear clock's elapsed time since the crossing began is the parked time over gamma: the
// ratio shown beside the clocks is time dilation itself, 1/gamma, at every speed.
TEST(ElapsedTimesTest, RearClockTimeOverParkedTimeIsOneOverGamma) {
    for (const double ratio : {0.01, 0.3, 0.6, 0.9, 0.999}) {
        SceneRig rig;
        rig.scene.Velocity = ratio * kC;
        rig.Steps(400);
        const Readings r = ReadingsOf(rig.scene);
        const ElapsedTimes e = ElapsedTimesOf(rig.scene, r);
        const double gamma = 1.0 / std::sqrt(1.0 - ratio * ratio);
        EXPECT_EQ(e.parked_ns, r.parked_clock) << ratio;
        EXPECT_NEAR(e.ship_ns, r.parked_clock / gamma, 1e-6) << ratio;
        EXPECT_NEAR(e.ratio, 1.0 / gamma, 1e-9) << ratio;
    }
}

TEST(ElapsedTimesTest, NoRatioBeforeParkedTimeHasPassed) {
    SceneRig rig;
    rig.scene.Velocity = 0.6 * kC;
    Readings r = ReadingsOf(rig.scene);
    r.parked_clock = 0.0;
    EXPECT_EQ(ElapsedTimesOf(rig.scene, r).ratio, 0.0);
}

}  // namespace
}  // namespace velox::testing
