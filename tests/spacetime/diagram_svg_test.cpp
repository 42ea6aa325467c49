#include "diagram_svg.h"
#include "diagram_style.h"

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

// Shown inside a web page, the picture's style sheet must style nothing of the page around it
// (a page of class "light" or with an element of id "diagram"): every rule applies under the
// picture's root, and every id is the picture's own.
TEST(DiagramSvg, StylesAndIdsBelongToThePictureAlone) {
    SvgOptions options;
    options.hyperbolae = true;
    options.markCount = 1;
    for (const DiagramFrame frame : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        const std::string svg = Svg(frame, options);
        EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"800.000\" "
                           "height=\"800.000\" viewBox=\"0 0 800.000 800.000\" class=\"velox-diagram\">"),
                  std::string::npos);
        const auto from = svg.find("<style>");
        const auto to = svg.find("</style>");
        ASSERT_LT(from, to);
        const std::string sheet = svg.substr(from + 7, to - from - 7);
        const std::regex rule("([^{}]+)\\{[^{}]*\\}");
        int rules = 0;
        for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), rule);
             it != std::sregex_iterator(); ++it, ++rules) {
            std::string selectors = (*it)[1];
            std::size_t start = 0;
            for (std::size_t comma = 0; comma != std::string::npos; start = comma + 1) {
                comma = selectors.find(',', start);
                const std::string one = selectors.substr(start, comma - start);
                const auto first = one.find_first_not_of(" \n");
                EXPECT_EQ(one.compare(first, 15, ".velox-diagram "), 0) << one;
            }
        }
        EXPECT_GT(rules, 15);
        const std::regex id("id=\"([^\"]*)\"");
        int ids = 0;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id);
             it != std::sregex_iterator(); ++it, ++ids)
            EXPECT_EQ((*it)[1].str().rfind("velox-", 0), 0u) << (*it)[1];
        EXPECT_GT(ids, 5);
    }
}

// The title and description in the user's language when given, English otherwise, as text.
TEST(DiagramSvg, TitleAndDescriptionAreTheGivenTexts) {
    SvgOptions options;
    EXPECT_NE(Svg(DiagramFrame::Ship, options).find("<title>Velox spacetime diagram, ship frame</title>"),
              std::string::npos);
    EXPECT_NE(Svg(DiagramFrame::Parked, options).find("<desc>x and c\u00b7t in metres; later is up."),
              std::string::npos);
    options.title = "Diagramme <d’espace-temps> & co";
    options.description = "x et c\u00b7t \"en m\u00e8tres\"";
    const std::string svg = Svg(DiagramFrame::Parked, options);
    EXPECT_NE(svg.find("<title>Diagramme &lt;d’espace-temps&gt; &amp; co</title>"), std::string::npos);
    EXPECT_NE(svg.find("<desc>x et c\u00b7t &quot;en m\u00e8tres&quot;</desc>"), std::string::npos);
}

}  // namespace
}  // namespace velox

namespace velox {
namespace {

// A student's events are squares with their letters where the layout puts their metres (the map
// handed back), the chosen ones filled; the cursor a cross. Without them the picture has none.
TEST(DiagramSvg, OwnEventsAndTheCursorAreDrawnWhereTheMapPutsThem) {
    DiagramInput in;
    in.Velocity = 0.6 * kC;
    in.FrameCount = 1500;
    SpacetimeDiagram d;
    BuildDiagram(in, DiagramFrame::Parked, d);
    SvgOptions options;
    options.own = {{'A', {100, 200}, true}, {'B', {300, 150}, false}};
    options.cursorShown = true;
    options.cursor = {200, 100};
    DiagramMap map;
    options.mapOut = &map;
    const std::string svg = DiagramSvg(d, options);
    ASSERT_GT(map.scale, 0.0);
    EXPECT_EQ(Count(svg, "<rect class=\"own-event chosen\""), 1);
    EXPECT_EQ(Count(svg, "<rect class=\"own-event\""), 1);
    EXPECT_EQ(Count(svg, "<line class=\"cursor\""), 2);
    EXPECT_EQ(Count(svg, ">B</text>"), 1);
    std::smatch at;
    ASSERT_TRUE(std::regex_search(
        svg, at, std::regex("<rect class=\"own-event\" x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"")));
    EXPECT_NEAR(std::stod(at[1]), map.ToX(300) - kOwnHalfSquare, 1e-3);
    EXPECT_NEAR(std::stod(at[2]), map.ToY(150) - kOwnHalfSquare, 1e-3);

    const std::string plain = DiagramSvg(d);
    EXPECT_EQ(Count(plain, "own-event"), 0);
    EXPECT_EQ(Count(plain, "cursor"), 0);
}

// Off, the file is as before; on, it carries the other frame's grid in metres along its lines,
// its ticks, the hyperbolae with their labels in the caller's language, and two legend entries.
TEST(DiagramSvg, CalibrationGridOnlyWhenAskedAndInTheCallersWords) {
    for (const DiagramFrame frame : {DiagramFrame::Parked, DiagramFrame::Ship}) {
        SvgOptions options;
        const std::string plain = Svg(frame, options);
        options.calibration = true;
        options.decimalPoint = ",";
        options.hyperbolaLabel = "c\u00b7\u03c4 gleich %1 m";
        options.legend[7] = "Gitter";
        const std::string svg = Svg(frame, options);
        EXPECT_EQ(Count(plain, "class=\"grid\""), 0);
        EXPECT_EQ(Count(plain, "class=\"hyperbola"), 0);
        EXPECT_GT(Count(svg, "class=\"grid\""), 10);
        EXPECT_GT(Count(svg, "class=\"axis-tick other-frame\""), 2);
        EXPECT_GT(Count(svg, "class=\"hyperbola\""), 2);
        EXPECT_GT(Count(svg, "class=\"label hyperbola-label\""), 0);
        EXPECT_TRUE(std::regex_search(svg, std::regex("c\u00b7\u03c4 gleich [0-9]+,[0-9] m<")));
        EXPECT_GT(Count(svg, ">Gitter<"), 0);
        EXPECT_GT(Count(svg, "(c\u00b7t)\u00b2 \u2212 x\u00b2 = (c\u00b7\u03c4)\u00b2"), 0);
        EXPECT_EQ(Count(svg, "<line style=") - Count(plain, "<line style="), 2);  // legend swatches
    }
}

}  // namespace
}  // namespace velox
