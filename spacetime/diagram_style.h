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
constexpr const char* kShipFill = "#56b4e9";
constexpr double kShipFillOpacity = 0.25;
constexpr const char* kLabelColor = "#222222";
constexpr double kLabelSize = 11.0;  // units
// Ticks cross their clock's worldline in its colour and width.
constexpr double kTickHalfLength = 3.0;  // units either side of the worldline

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
    }
    return {"#777777", 1.0, false};
}

}  // namespace velox
