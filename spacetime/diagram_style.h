#pragma once

#include "spacetime_diagram.h"

namespace velox {

// How each part of the diagram looks, shared by the panel, the PNG and the SVG so that all three
// show the same picture. Colours from the Okabe-Ito palette, told apart with colour blindness;
// widths in multiples of a unit the drawer picks (a pixel on screen).
struct PartStyle {
    const char* color;  // "#rrggbb"
    double width;       // units
    bool dashed;
};

constexpr const char* kDiagramBackground = "#ffffff";
// The palette's sky blue at a quarter over the white background, opaque: the band lies under
// everything else, and an opaque fill costs a third of a blended one.
constexpr const char* kShipFill = "#d5ecf9";
constexpr const char* kLabelColor = "#222222";
// The other frame's axes, in the palette's reddish purple; chosen events in black.
constexpr const char* kOtherAxisColor = "#cc79a7";
constexpr const char* kHyperbolaColor = "#999999";
// The other frame's grid: its axes' colour at two fifths over the white background, opaque, so
// that the grid stays behind the lines it calibrates.
constexpr const char* kGridColor = "#ebc9dc";
constexpr const char* kEventColor = "#000000";
constexpr double kLabelSize = 11.0;  // units
// A student's own events: squares, unlike the crossing's chosen events (discs), in the palette's
// vermillion; the keyboard's cursor a cross.
constexpr const char* kOwnEventColor = "#d55e00";
constexpr double kOwnHalfSquare = 4.0;  // units
constexpr double kCursorArm = 7.0;      // units
// Ticks cross their clock's worldline in its colour.
constexpr double kTickHalfLength = 3.5;  // units either side of the worldline
constexpr double kTickWidth = 1.0;       // units

constexpr PartStyle StyleOf(DiagramPart part) {
    switch (part) {
        case DiagramPart::ParkedLeft:
        case DiagramPart::ParkedRight: return {"#222222", 2.0, false};
        case DiagramPart::RearClock:
        case DiagramPart::FrontClock: return {"#0072b2", 2.0, false};
        case DiagramPart::Light: return {"#e69f00", 1.0, false};
        case DiagramPart::NowParked: return {"#009e73", 1.5, true};
        case DiagramPart::NowShip: return {"#d55e00", 1.5, true};
        case DiagramPart::Axis: return {"#777777", 1.0, false};
        case DiagramPart::Grid: return {kGridColor, 1.0, false};
        case DiagramPart::Hyperbola: return {kHyperbolaColor, 1.0, true};
    }
    return {"#777777", 1.0, false};
}

}  // namespace velox
