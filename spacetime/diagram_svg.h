#pragma once

#include <string>

#include "spacetime_diagram.h"

namespace velox {

// The diagram as an SVG document meant for editing: user units are metres of x and of c·t
// (later is up, by a flip of the drawing group), every element carries a class naming what it
// shows ("worldline rear-clock", "light", "now ship", ...), colours and widths live in one style
// sheet, and the labels are real text.
std::string DiagramSvg(const SpacetimeDiagram& diagram);

}  // namespace velox
