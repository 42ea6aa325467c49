#include "diagram_svg.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace velox {
namespace {

constexpr double kC = 299792458.0;

std::string Svg(DiagramFrame frame, const SvgOptions& options, int frames = 1500) {
    DiagramInput in;
    in.Velocity = 0.6 * kC;
    in.FrameCount = frames;
    SpacetimeDiagram d;
    BuildDiagram(in, frame, d);
    return DiagramSvg(d, options);
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(DiagramSvg, CarriesTheClassesATeacherRestyles) {
    SvgOptions options;
    options.hyperbolae = true;
    options.markCount = 1;
    for (const DiagramFrame frame : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        const std::string svg = Svg(frame, options);
        for (const char* cls :
             {"class=\"axis\"", "class=\"axis other-frame\"", "class=\"tick-label\"",
              "class=\"label axis-label\"", "class=\"legend\"", "class=\"event\"",
              "class=\"background\"", "class=\"hyperbola\"", "class=\"worldline rear-clock\"",
              "class=\"light\"", "class=\"now ship\"", "class=\"now parked\"", "class=\"label\""})
            EXPECT_GT(Count(svg, cls), 0) << cls;
        // Every text has a class.
        EXPECT_EQ(Count(svg, "<text "), Count(svg, "<text class=\""));
        EXPECT_GT(Count(svg, "<text "), 15);
    }
}

TEST(DiagramSvg, BackgroundAndBlankWorksheetFollowTheOptions) {
    const struct {
        bool transparent;
        bool blank;
        int frames;
    } rows[] = {{false, false, 1500}, {true, false, 1500}, {false, true, 1500}, {false, true, 2}};
    for (const auto& row : rows) {
        SvgOptions options;
        options.transparent = row.transparent;
        options.blank = row.blank;
        const std::string svg = Svg(DiagramFrame::Parked, options, row.frames);
        EXPECT_EQ(Count(svg, "class=\"background\""), row.transparent ? 0 : 1);
        // The worksheet keeps its axes and ticks but says no number a student should find.
        EXPECT_EQ(Count(svg, "class=\"tick-label\"") == 0, row.blank);
        EXPECT_EQ(Count(svg, ">lag "), row.blank ? 0 : 1);
        EXPECT_GT(Count(svg, "class=\"axis-tick\""), 3);
        if (row.frames > 100) {
            EXPECT_GT(Count(svg, "class=\"tick "), 10);
        }
        // The c·t axis numbered in metres with the nanoseconds beside them.
        EXPECT_EQ(std::regex_search(svg, std::regex("tick-label[^>]*>[0-9]+ \\([0-9]+ ns\\)<")),
                  !row.blank);
    }
}

}  // namespace
}  // namespace velox
