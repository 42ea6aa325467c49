/*
 * Lays out diagrams at many speeds, moments and sizes and checks that the drawn texts stay apart,
 * stay inside and stand where they belong. BuildDiagram supplies the geometry, StretchedMeasure
 * the text widths, and LayOutDiagram combines them through a LabelPlacer into a DiagramLayout,
 * whose map turns metres into drawing coordinates. The later tests call the building blocks
 * directly: round axis steps, number texts, the placer's order of choice and the estimate of text
 * width.
 */
#include "diagram_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axis_steps.h"
#include "label_placement.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;
constexpr double kTextSize = 11.0;

// Widths as the SVG writer estimates them, stretched to stand for a longer language.
class StretchedMeasure final : public DiagramTextMeasure {
  public:
    // The frame must be the one the diagram was built for, because it selects the legend texts
    // that LegendWidth measures.
    StretchedMeasure(DiagramFrame frame, double stretch) : frame_(frame), stretch_(stretch) {}
    double LabelWidth(const DiagramLabel& label) const override { return Width(label.text); }
    // Measures the finished text, so a number on the time axis is as wide as its metres and the
    // nanoseconds in brackets together.
    double NumberWidth(double metres, bool time, double step) const override {
        return Width(AxisNumberText(metres, time, step, ","));
    }
    double LegendWidth(int entry) const override {
        return Width(LegendEntries(frame_)[static_cast<std::size_t>(entry)].source);
    }
    double ReadingWidth(double seconds) const override { return Width(ReadingText(seconds)); }
    // Stretch widens texts but leaves their height alone: a line is 1.25 × 11 = 13.75 high at any
    // stretch.
    double LineHeight() const override { return 1.25 * kTextSize; }

  private:
    // The estimate is in ems, so it is multiplied by the text size: 4 ems at stretch 1.8 become 4
    // × 11 × 1.8 = 79.2.
    double Width(const std::string& text) const {
        return EstimatedTextWidth(text) * kTextSize * stretch_;
    }
    DiagramFrame frame_;
    double stretch_;
};

// Gathers the boxes that take up room in the drawing. Hidden numbers and labels without a place
// are skipped, since their boxes may lie anywhere without harm. The legend comes first, then axis
// numbers, labels, marks and tick numbers; the box numbers in failure messages follow this order.
std::vector<LabelBox> EverythingPlaced(const DiagramLayout& layout) {
    std::vector<LabelBox> boxes{layout.legend};
    for (const AxisNumber& n : layout.numbers)
        if (n.shown) boxes.push_back(n.box);
    for (const PlacedLabel& l : layout.labels)
        if (l.placed) boxes.push_back(l.box);
    for (const PlacedLabel& m : layout.marks)
        if (m.placed) boxes.push_back(m.box);
    boxes.insert(boxes.end(), layout.tickNumbers.begin(), layout.tickNumbers.end());
    return boxes;
}

// Speeds, moments of the crossing, both frames, the panel's size and the file's, English and
// texts 1.8 times as wide (wider than the longest translation, French's "maintenant,
// référentiel au repos" against "now, parked frame"), two chosen events.
TEST(DiagramLayout, LabelsNeverOverlapNorLeaveTheDrawing) {
    struct Size {
        double width;
        double height;
    };
    for (const double ratio : {0.01, 0.3, 0.6, 0.999}) {
        // Four speeds, six moments and two frames give 48 diagrams, and each is laid out in 3 × 2
        // × 2 = 12 ways, 576 layouts in all. A new case in any of these lists multiplies the
        // running time.
        for (const int frame : {0, 1, 60, 1000, 5000, 32759}) {
            for (const DiagramFrame which : {DiagramFrame::Parked, DiagramFrame::Ship}) {
                DiagramInput in;
                in.Velocity = ratio * kC;
                in.FrameCount = frame;
                SpacetimeDiagram d;
                BuildDiagram(in, which, d);
                for (const Size size : {Size{360, 400}, Size{800, 800}, Size{600, 300}}) {
                    for (const double stretch : {1.0, 1.8}) {
                        for (const DiagramFit fit : {DiagramFit::Whole, DiagramFit::PresentReadable}) {
                            const StretchedMeasure measure(which, stretch);
                            LayoutOptions options;
                            options.fit = fit;
                            options.markCount = 2;
                            options.markAt = {d.lagEnds[0], d.origin};
                            // A new placer and layout for each round keep boxes taken in one
                            // layout from affecting the next.
                            LabelPlacer placer;
                            DiagramLayout layout;
                            const LabelBox area{0, 0, size.width, size.height};
                            LayOutDiagram(d, area, measure, options, placer, layout);
                            const std::vector<LabelBox> boxes = EverythingPlaced(layout);
                            const std::string where =
                                std::to_string(ratio) + "c frame " + std::to_string(frame) +
                                (which == DiagramFrame::Ship ? " ship " : " parked ") +
                                std::to_string(size.width) + "x" + std::to_string(size.height) +
                                " stretch " + std::to_string(stretch);
                            for (std::size_t i = 0; i < boxes.size(); ++i) {
                                EXPECT_TRUE(boxes[i].Inside(area)) << where << " box " << i;
                                // Starting at i + 1 compares each pair once and never a box with
                                // itself.
                                for (std::size_t k = i + 1; k < boxes.size(); ++k)
                                    EXPECT_FALSE(boxes[i].Overlaps(boxes[k]))
                                        << where << " boxes " << i << " and " << k;
                            }
                            // In the file's size every name whose line shows finds a place.
                            for (std::size_t i = 0; size.width == 800 && i < d.labels.size(); ++i) {
                                // A box of no width and height serves as a point, so that Inside
                                // can tell whether the label's anchor lies in the plot. The
                                // entries of layout.labels run parallel to d.labels, which lets
                                // one index serve both.
                                const LabelBox anchor{layout.map.ToX(d.labels[i].at.x),
                                                      layout.map.ToY(d.labels[i].at.ct), 0, 0};
                                // Fitting the whole diagram leaves no excuse for a missing label.
                                // With PresentReadable an anchor may fall outside the plot, and
                                // its label may then be left out.
                                if (fit == DiagramFit::Whole || anchor.Inside(layout.plot)) {
                                    EXPECT_TRUE(layout.labels[i].placed)
                                        << where << " " << d.labels[i].text;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(DiagramLayout, AxisNumbersStandAtTheirCoordinates) {
    for (const DiagramFrame which : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        DiagramInput in;
        in.Velocity = 0.6 * kC;
        in.FrameCount = 2000;
        SpacetimeDiagram d;
        BuildDiagram(in, which, d);
        const StretchedMeasure measure(which, 1.0);
        LabelPlacer placer;
        DiagramLayout layout;
        LayOutDiagram(d, {0, 0, 800, 800}, measure, {}, placer, layout);
        int x = 0;
        int ct = 0;
        for (const AxisNumber& n : layout.numbers) {
            const double step = n.time ? layout.ctStep : layout.xStep;
            // The tolerance follows the step, so that the check is equally strict for steps of 1 m
            // and 1000 m.
            EXPECT_NEAR(std::remainder(n.metres, step), 0.0, 1e-9 * step) << n.metres;
            if (n.time) {
                EXPECT_NEAR(n.tickY, layout.map.ToY(n.metres), 1e-9);
                EXPECT_NEAR(n.tickX, layout.map.ToX(0.0), 1e-9);  // on the c·t axis, x = 0
                // Hidden numbers have their tick positions checked as well, but only those shown
                // count towards the three required on each axis.
                ct += n.shown;
            } else {
                EXPECT_NEAR(n.tickX, layout.map.ToX(n.metres), 1e-9);
                EXPECT_NEAR(n.tickY, layout.map.ToY(0.0), 1e-9);  // on the x axis, c·t = 0
                x += n.shown;
            }
        }
        EXPECT_GE(x, 3);
        EXPECT_GE(ct, 3);
        // The clocks' own times beside their ticks, round and at least three lines apart.
        ASSERT_GE(layout.numberedTicks.size(), 4u);
        for (std::size_t i = 0; i < layout.numberedTicks.size(); ++i) {
            // numberedTicks holds indices into d.ticks, and tickNumbers holds the box for the same
            // position i, so the two lists must keep the same order.
            const DiagramTick& tick = d.ticks[layout.numberedTicks[i]];
            EXPECT_TRUE(tick.clock == DiagramPart::RearClock || tick.clock == DiagramPart::ParkedLeft);
            const double ns = tick.reading * 1e9;
            EXPECT_NEAR(std::remainder(ns, 50.0), 0.0, 1e-6);
            const LabelBox& box = layout.tickNumbers[i];
            // The number is centred on its tick in height: a box 14 high beside a tick at y = 400
            // has its top at 393.
            EXPECT_NEAR(box.top + box.height / 2, layout.map.ToY(tick.at.ct), 1e-9);
        }
    }
}

TEST(DiagramLayout, RoundStepsAndNumberTexts) {
    // The result is the smallest 1, 2 or 5 times a power of ten that is not below the given least:
    // 1.01 goes up to 2, 120 to 200, while 1 stays. Zero and NaN have no such step and give 1.
    const struct {
        double least;
        double step;
    } steps[] = {{0.3, 0.5}, {1, 1}, {1.01, 2}, {2.5, 5}, {7, 10}, {120, 200}, {0, 1}, {NAN, 1}};
    for (const auto& row : steps) EXPECT_DOUBLE_EQ(RoundStep(row.least), row.step) << row.least;

    // The step decides the decimals of the metres, none for 100 and one for 0.5. On the time axis
    // the metres are divided by c: 300 m are 1000.7 ns, written 1001, and 0.2 m are 0.7 ns. The
    // decimal sign applies to both numbers, and negative zero loses its minus.
    const struct {
        double metres;
        bool time;
        double step;
        const char* point;
        const char* text;
    } texts[] = {
        {300, false, 100, ".", "300"},
        {-200, false, 100, ".", "-200"},
        {0.5, false, 0.5, ",", "0,5"},
        {300, true, 100, ".", "300 (1001 ns)"},
        {0.2, true, 0.2, ",", "0,2 (0,7 ns)"},
        {-0.0, false, 1, ".", "0"},
    };
    for (const auto& row : texts)
        EXPECT_EQ(AxisNumberText(row.metres, row.time, row.step, row.point), row.text);
}

TEST(LabelPlacer, TakesTheFirstFreeCandidateThenALeaderThenGivesUp) {
    LabelPlacer placer;
    placer.Reset({0, 0, 200, 100}, 2);
    const PlacedLabel first = placer.Place(100, 50, 40, 10);
    ASSERT_TRUE(first.placed);
    EXPECT_FALSE(first.leader);
    // With the gap of 2 the box starts at 100 + 2 = 102, and its top is 50 − 2 − 10 = 38.
    EXPECT_DOUBLE_EQ(first.box.left, 102);  // right of the anchor, above it
    EXPECT_DOUBLE_EQ(first.box.top, 38);
    const PlacedLabel left = placer.Place(100, 50, 40, 10, true);
    // Mirrored to the left, the box starts at 100 − 2 − 40 = 58 and ends at 98, clear of the first
    // label.
    EXPECT_DOUBLE_EQ(left.box.left, 58);  // the left one above, preferred
    // Near the edge a label moves inside rather than out.
    const PlacedLabel edge = placer.Place(199, 1, 40, 10);
    EXPECT_TRUE(edge.box.Inside({0, 0, 200, 100}));
    // Crowded: the anchor's own candidates are taken, a leader reaches farther out.
    placer.Reset({0, 0, 200, 100}, 2);
    // The blocked area spans x 60 to 140 and y 20 to 80 around the anchor, so boxes right beside
    // the anchor run into it. Free strips 60 wide and 20 high remain outside it, enough for a
    // label of 40 × 10.
    placer.Block({60, 20, 80, 60});
    const PlacedLabel far = placer.Place(100, 50, 40, 10);
    ASSERT_TRUE(far.placed);
    EXPECT_TRUE(far.leader);
    EXPECT_FALSE(far.box.Overlaps({60, 20, 80, 60}));
    // No room at all: left out.
    placer.Block({0, 0, 200, 100});
    EXPECT_FALSE(placer.Place(100, 50, 40, 10).placed);
    EXPECT_FALSE(placer.Place(100, 50, 400, 10).placed);  // wider than the drawing
}

TEST(LabelPlacer, KeepsClearOfLinesWhereItCan) {
    LabelPlacer placer;
    placer.Reset({0, 0, 200, 200}, 2);
    placer.Avoid(100, 0, 100, 200);  // a vertical worldline through the anchor
    placer.Avoid(0, 100, 200, 100);  // and a level line
    // The lines cross at the anchor, yet a label fits between them: above and to the right it
    // would span x 102 to 132 and y 88 to 98.
    const PlacedLabel p = placer.Place(100, 100, 30, 10);
    ASSERT_TRUE(p.placed);
    EXPECT_FALSE(p.box.Crosses(100, 0, 100, 200));
    EXPECT_FALSE(p.box.Crosses(0, 100, 200, 100));
}

TEST(LabelPlacer, EstimatesTextWiderThanDejaVuSansDraws) {
    // DejaVu Sans advances in ems, from the font's tables.
    const struct {
        const char* text;
        double ems;
    } rows[] = {{"x (m)", 0.592 + 0.318 + 0.390 + 0.974 + 0.390},
                {"0123456789", 6.36},
                {"Ruhesystem", 0.695 + 0.634 + 0.634 + 0.615 + 0.521 + 0.592 + 0.521 + 0.392 + 0.615 + 0.974},
                {"c\u00b7t\u2032", 0.550 + 0.318 + 0.392 + 0.275}};
    for (const auto& row : rows) {
        const double estimate = EstimatedTextWidth(row.text);
        // Too small an estimate would let drawn text run out of its box and into its neighbours;
        // too large a one would waste room and push labels out. For "x (m)", 2.664 ems, the
        // estimate may lie between 2.664 and 3.996. The last row has four characters in seven
        // UTF-8 bytes, so counting bytes as characters would mislead.
        EXPECT_GE(estimate, row.ems) << row.text;
        EXPECT_LE(estimate, 1.5 * row.ems) << row.text;
    }
}

}  // namespace
}  // namespace velox
