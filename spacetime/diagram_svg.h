#pragma once

#include <array>
#include <string>
#include <vector>

#include "diagram_layout.h"
#include "spacetime_diagram.h"

namespace velox {

// How a saved diagram looks: the worksheet variant without the numbers a student should find,
// a transparent background, calibration hyperbolae, the chosen events, and the texts in the
// user's language (labels' text is taken as it stands; legend entries, title and description as
// given here, English where empty) with the locale's decimal point.
// A student's own event as drawn: its letter, where it is in the diagram's frame, and whether it
// is chosen for the readout.
struct SvgOwnMark {
    char name = 'A';
    DiagramPoint at;
    bool chosen = false;
};

struct SvgOptions {
    bool blank = false;
    bool transparent = false;
    bool hyperbolae = false;
    // The other frame's grid, ticks on its axes, and the hyperbolae, labelled (class "grid",
    // "axis-tick other-frame", "label hyperbola-label"); hyperbolaLabel is the label's pattern in
    // the user's language, "%1" standing for the number (English where empty).
    bool calibration = false;
    std::string hyperbolaLabel;
    int markCount = 0;
    std::array<DiagramPoint, 2> marks{};
    std::string decimalPoint = ".";
    std::array<std::string, 9> legend{};
    std::string title;
    std::string description;
    // The student's own events (squares, class "own-event", with their letters) and the
    // keyboard's cursor (class "cursor"); none unless given.
    std::vector<SvgOwnMark> own;
    bool cursorShown = false;
    DiagramPoint cursor;
    // Where the layout put the diagram's metres, for a caller that maps clicks or keys back.
    DiagramMap* mapOut = nullptr;
};

// The English title and description of the picture, for a window to translate
// (context velox::SpacetimeDiagram) and hand back in SvgOptions.
const char* SvgTitleSource(DiagramFrame frame);
const char* SvgDescriptionSource();

// The class of the picture's root element: its style sheet applies under it alone, so that the
// picture shown inside a page (the web page's diagram) styles nothing of the page around it.
inline constexpr char kSvgRootClass[] = "velox-diagram";

// The side of the picture, in CSS pixels, at its natural size.
inline constexpr double kSvgSize = 800.0;

// The diagram as an SVG document meant for editing: the lines in a group whose user units are
// metres of x and of c·t (later is up, by the group's transform), the texts beside it in
// pixels, placed as the window places them (text widths estimated: EstimatedTextWidth). Every
// element carries a class naming what it shows ("worldline rear-clock", "light", "now ship",
// "axis other-frame", "tick-label", "legend", ...), colours and widths live in one style sheet
// scoped to the picture (kSvgRootClass); its groups' ids start with "velox-".
std::string DiagramSvg(const SpacetimeDiagram& diagram, const SvgOptions& options = {});

}  // namespace velox
