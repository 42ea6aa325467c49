#include "clock_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "readings.h"
#include "scene_rig.h"
#include "wording.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

std::string Ns(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f ns", value);
    return text;
}

// The parked clocks read the frame's time, frame + 1 ns; the ship's clocks what the scene's
// transformation gave the frame; German wording with its own pattern and decimal comma.
TEST(ClockLabels, SayEachClocksReadingOfTheFrameInTheUsersLanguage) {
    testing::SceneRig rig;
    rig.scene.SetSpeed(0.6 * kC);
    rig.Steps(400);
    const Readings r = ReadingsOf(rig.scene);
    ASSERT_EQ(r.parked_clock, r.frame + 1.0);

    const TableWording english;
    const auto texts = ClockLabelTexts(r, english);
    EXPECT_EQ(texts[0], "t = " + Ns(r.frame + 1.0));
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[2], "t\u2032 = " + Ns(r.rear_clock));
    EXPECT_EQ(texts[3], "t\u2032 = " + Ns(r.front_clock));
    // The rear clock has run 1/γ as fast since the crossing began, the front one lags it by
    // v·L/c² with L = 100 m.
    EXPECT_NEAR(r.rear_clock - r.front_clock, 0.6 * 100 / kC * 1e9, 1e-6);

    TableWording german;
    german.SetDecimalSeparator(",");
    german.Add("velox::ClockFaceLabels", "t\u2032 = %1 ns", "t\u2032 = %1 ns (Schiff)");
    const auto shown = ClockLabelTexts(r, german);
    std::string comma = Ns(r.rear_clock);
    comma[comma.find('.')] = ',';
    EXPECT_EQ(shown[2], "t\u2032 = " + comma + " (Schiff)");
    EXPECT_EQ(shown[0].find(','), texts[0].find('.'));
}

// At 0.6c the front clock lags by v·L/c² = 200.138 ns, a hair over one turn of 200 ns; at 0.3c
// by half a turn.
TEST(ClockLabels, TheLagIsSaidInNanosecondsAndTurnsOfTheDial) {
    const TableWording english;
    EXPECT_EQ(LagText(0.6 * 100 / kC * 1e9, english), "Lag 200.138 ns = 1.001 turns");
    EXPECT_EQ(LagText(0.3 * 100 / kC * 1e9, english), "Lag 100.069 ns = 0.500 turns");
    TableWording french;
    french.SetDecimalSeparator(",");
    french.Add("velox::ClockReadings", "Lag %1 ns = %2 turns", "Retard %1 ns = %2 tours");
    EXPECT_EQ(LagText(0.3 * 100 / kC * 1e9, french), "Retard 100,069 ns = 0,500 tours");
}

bool Overlap(const ClockLabelBox& a, const ClockLabelBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Each label under its own clock, centred on it, none over another; the ship's two moved apart
// where their faces nearly touch; everything scaled by the zoom.
TEST(ClockLabels, GoUnderTheirClocksAndNeverOverlap) {
    for (const double ratio : {0.3, 0.6, 0.9, 0.999}) {
        for (const int zoom : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(ratio) + "c at zoom " + std::to_string(zoom));
            testing::SceneRig rig;
            rig.scene.SetSpeed(ratio * kC);
            rig.Steps(150);
            const Scene& s = rig.scene;
            const int advance = 70 * zoom;  // "t′ = 123.456 ns" in DejaVu Sans at 10 px is 70 px
            const auto boxes = PlaceClockLabels(s, zoom, {advance, advance, advance, advance},
                                                11 * zoom, 12 * zoom);
            EXPECT_EQ(ClockLabelFontPixels(true, zoom), 9 * zoom);
            EXPECT_EQ(ClockLabelFontPixels(false, zoom), 10 * zoom);
            const int parkedCentres[] = {s.StationaryX, s.StationaryX + s.ClockSpacing};
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(boxes[i].top, (s.LowerY + s.ClockRadius + 1) * zoom);
                EXPECT_EQ(boxes[i].width, advance + 2);
                EXPECT_EQ(boxes[i].height, 11 * zoom);
                EXPECT_LE(std::abs(boxes[i].left + boxes[i].width / 2 - parkedCentres[i] * zoom),
                          1);
            }
            EXPECT_FALSE(Overlap(boxes[0], boxes[1]));
            const ClockLabelBox& rear = boxes[2];
            const ClockLabelBox& front = boxes[3];
            EXPECT_EQ(rear.top, (s.UpperY + s.UpperHalfHeight + 2) * zoom);
            EXPECT_EQ(rear.height, 12 * zoom);
            EXPECT_FALSE(Overlap(rear, front));
            EXPECT_GE(front.left - rear.Right(), 2 * zoom);
            const bool apart =
                (s.MovingRight.CenterX - s.MovingLeft.CenterX) * zoom > advance + 2 + 2 * zoom;
            if (apart) {
                EXPECT_LE(std::abs(rear.left + rear.width / 2 - s.MovingLeft.CenterX * zoom), 1);
                EXPECT_LE(std::abs(front.left + front.width / 2 - s.MovingRight.CenterX * zoom), 1);
            } else {
                // Pushed out on either side of the point between the clocks.
                const int between = (s.MovingLeft.CenterX + s.MovingRight.CenterX) * zoom / 2;
                EXPECT_LT(rear.Right(), between);
                EXPECT_GT(front.left, between);
            }
        }
    }
}

// In the sharp blocks of a fractional full-screen fit each label sits at its clock's block, the
// font and the gap scaled by the factor; blocks of a whole factor place them as that zoom does.
TEST(ClockLabels, FollowTheBlocksOfAFractionalFit) {
    for (const double ratio : {0.3, 0.999}) {
        SCOPED_TRACE(std::to_string(ratio) + "c");
        testing::SceneRig rig;
        rig.scene.SetSpeed(ratio * kC);
        rig.Steps(150);
        const Scene& s = rig.scene;
        const std::array<int, kClockLabelCount> advances{120, 120, 130, 130};

        const BlockZoom twice(s.SceneWidth, s.SceneHeight, 2 * s.SceneWidth, 2 * s.SceneHeight);
        EXPECT_EQ(PlaceClockLabels(s, twice, advances, 22, 24),
                  PlaceClockLabels(s, 2, advances, 22, 24));

        // 541 scene columns across 1024 screen columns: 1.89 screen pixels a scene pixel.
        const BlockZoom blocks(s.SceneWidth, s.SceneHeight, 1024, s.SceneHeight * 1024 / 541);
        const auto boxes = PlaceClockLabels(s, blocks, advances, 21, 23);
        const double factor = 1024.0 / s.SceneWidth;
        EXPECT_EQ(ClockLabelFontPixels(true, factor), 17);   // 9 px * 1.89 = 17.0
        EXPECT_EQ(ClockLabelFontPixels(false, factor), 19);  // 10 px * 1.89 = 18.9
        const int parkedCentres[] = {s.StationaryX, s.StationaryX + s.ClockSpacing};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(boxes[i].top, blocks.ShownY(s.LowerY + s.ClockRadius + 1));
            const int centre = boxes[i].left + boxes[i].width / 2;
            EXPECT_GE(centre, blocks.ShownX(parkedCentres[i]) - 1);
            EXPECT_LE(centre, blocks.ShownX(parkedCentres[i] + 1));
        }
        EXPECT_FALSE(Overlap(boxes[0], boxes[1]));
        EXPECT_FALSE(Overlap(boxes[2], boxes[3]));
        EXPECT_GE(boxes[3].left - boxes[2].Right(), 4);  // the 2 px gap, at 1.89 px a pixel
    }
}

}  // namespace
}  // namespace velox
