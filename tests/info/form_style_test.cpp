/*
 * Checks the top left corner that centres a window in a screen's available area, held at the
 * area's own corner when the window is larger. Each axis is judged alone, so a window can be
 * centred across and still pinned to the top.
 */
#include "form_style.h"

#include <gtest/gtest.h>

namespace velox {
namespace {

struct PlaceCase {
    const char* name;
    QSize window;
    QRect available;
    QPoint topLeft;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class CentredTopLeftTest : public ::testing::TestWithParam<PlaceCase> {};

// A window larger than its screen keeps its title bar (its top edge) and its left edge on it.
TEST_P(CentredTopLeftTest, CentresWithinTheScreenButNeverAboveOrLeftOfIt) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(CentredTopLeft(c.window, c.available), c.topLeft);
}

// Half a pixel rounds up here: (1024 - 591) / 2 = 216.5 gives 217. An area starting at (1920, 30)
// pins to that corner, not to (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredTopLeftTest,
    ::testing::Values(
        PlaceCase{"ReadMeOnAnOrdinaryScreen", {591, 382}, {0, 0, 1024, 768}, {217, 193}},
        PlaceCase{"ReadMeOnA320x240Screen", {591, 382}, {0, 0, 320, 240}, {0, 0}},
        PlaceCase{"ReadMeOnASmallSecondScreen", {591, 382}, {1920, 30, 320, 240}, {1920, 30}},
        PlaceCase{"TallerOnly", {300, 382}, {0, 0, 640, 240}, {170, 0}},
        PlaceCase{"AboutOnA320x240Screen", {321, 247}, {0, 0, 320, 240}, {0, 0}}),
    [](const ::testing::TestParamInfo<PlaceCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velox
