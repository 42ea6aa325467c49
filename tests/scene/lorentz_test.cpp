/*
 * Checks the transform that takes a time and a place along the ship and returns where that place
 * is in the scene and what a clock there reads. A table pins both results, and further tests cover
 * the contracted length, the untouched inputs and the exact way the ship time is evaluated. At
 * 0.6c the root of 1 - v^2/c^2 is 0.8, which makes most rows easy to check by hand.
 */
#include "lorentz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace velox {
namespace {

constexpr double kC = 299792458.0;

// The fields t and shipX go in; x and shipT are the expected results. For 50 m at 0.6c and 1e-6 s,
// x = 0.8 * 50 + 179.8754748 = 219.8754748.
struct TransformCase {
    std::string name;
    double ratio;  // v / c
    double t;
    double shipX;
    double x;
    double shipT;
};

class LorentzTransformTable : public ::testing::TestWithParam<TransformCase> {};

TEST_P(LorentzTransformTable, PlacesThePointAndReadsItsClock) {
    const TransformCase& c = GetParam();
    const ShipEvent out = LorentzTransform({0.0, c.t, c.shipX, 0.0}, c.ratio * kC, kC);
    EXPECT_NEAR(out.X, c.x, 1e-7);
    EXPECT_NEAR(out.ShipT, c.shipT, 1e-14);  // the table gives eight digits
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LorentzTransformTable,
    ::testing::Values(TransformCase{"TrailingEndAt06c", 0.6, 1e-6, 0, 179.8754748, 8.0e-7},
                      TransformCase{"Metre50At06c", 0.6, 1e-6, 50, 219.8754748, 6.9993077e-7},
                      TransformCase{"Metre150At06c", 0.6, 1e-6, 150, 299.8754748, 4.9979231e-7},
                      TransformCase{"AheadShowsTimeBeforeZeroAt0999c", 0.999, 1e-6, 100,
                                    303.9636833, -2.8852035e-7},
                      TransformCase{"OriginAt06c", 0.6, 0, 0, 0, 0},
                      TransformCase{"OriginAt0999c", 0.999, 0, 0, 0, 0},
                      TransformCase{"OriginAt001c", 0.01, 0, 0, 0, 0}),
    [](const auto& row) { return row.param.name; });

TEST(LorentzTransform, ContractsAHundredMetresOfShip) {
    struct Row {
        double ratio;
        double length;
        double tolerance;
    };
    // The length is 100 times the root: exactly 80 at 0.6c, hence the tight tolerance, while the
    // other two are rounded to three decimals.
    for (const Row& row :
         {Row{0.6, 80.0, 1e-9}, Row{0.999, 4.471, 1e-3}, Row{0.01, 99.995, 1e-3}}) {
        // Both ends are taken at the same T, so the distance travelled cancels and only the
        // contracted length remains.
        const ShipEvent rear = LorentzTransform({0, 2e-6, 0, 0}, row.ratio * kC, kC);
        const ShipEvent front = LorentzTransform({0, 2e-6, 100, 0}, row.ratio * kC, kC);
        EXPECT_NEAR(front.X - rear.X, row.length, row.tolerance) << "at " << row.ratio << "c";
    }
}

TEST(LorentzTransform, CopiesTAndShipXBitForBitAndIgnoresXAndShipT) {
    // NaN spreads through arithmetic, so any use of the incoming X would show up in the result.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double t = 1100 * 1e-9;
    const ShipEvent clean = LorentzTransform({0, t, 150, 0}, 0.6 * kC, kC);
    const ShipEvent noisy = LorentzTransform({nan, t, 150, -1e30}, 0.6 * kC, kC);
    EXPECT_EQ(std::memcmp(&clean, &noisy, sizeof clean), 0);
    EXPECT_EQ(std::memcmp(&noisy.T, &t, sizeof t), 0);
    EXPECT_EQ(noisy.ShipX, 150.0);
}

TEST(LorentzTransform, EvaluatesShipTimeFromTheStoredPosition) {
    // The simplified T s - ShipX v / c^2 agrees to rounding only; the stored form must be used.
    const double v = 0.6 * kC;
    const double t = 1e-6;
    const double s = std::sqrt(1.0 - (v * v) / (kC * kC));
    const double x = s * 150 + v * t;
    const double expected = (t - (x * v) / (kC * kC)) / s;
    // Compared without tolerance, so regrouping the formula in the transform can fail this test
    // even when the result is mathematically the same.
    EXPECT_EQ(LorentzTransform({0, t, 150, 0}, v, kC).ShipT, expected);
}

}  // namespace
}  // namespace velox
