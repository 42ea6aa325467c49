#include "diagram_svg.h"

#include "decimal_text.h"
#include "diagram_style.h"

#include <algorithm>
#include <cmath>

namespace velox {
namespace {

// The larger side of the picture, in CSS pixels, when shown at its natural size.
constexpr double kDisplaySize = 800.0;
constexpr double kMarginShare = 0.12;  // room for the labels beside the edges

class SvgText {
  public:
    SvgText& operator<<(const char* text) {
        out_ += text;
        return *this;
    }
    SvgText& operator<<(char ch) {
        out_ += ch;
        return *this;
    }
    SvgText& operator<<(const std::string& text) {
        out_ += text;
        return *this;
    }
    // Millimetre precision, a point whatever the locale, no "-0".
    SvgText& operator<<(double value) {
        const double rounded = std::round(value * 1000) / 1000;
        const double shown = std::isfinite(rounded) ? rounded + 0.0 : 0.0;
        out_ += FixedDecimal(shown, 3);
        return *this;
    }
    SvgText& Escaped(const std::string& text) {
        for (const char ch : text) {
            switch (ch) {
                case '&': out_ += "&amp;"; break;
                case '<': out_ += "&lt;"; break;
                case '>': out_ += "&gt;"; break;
                case '"': out_ += "&quot;"; break;
                default: out_ += ch;
            }
        }
        return *this;
    }
    std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

constexpr DiagramPart kStyledParts[] = {
    DiagramPart::ParkedLeft, DiagramPart::ParkedRight, DiagramPart::RearClock,
    DiagramPart::FrontClock, DiagramPart::Light,       DiagramPart::NowParked,
    DiagramPart::NowShip,    DiagramPart::Axis};

const char* TickOwnerClass(DiagramPart clock) {
    switch (clock) {
        case DiagramPart::ParkedLeft: return "parked-left";
        case DiagramPart::ParkedRight: return "parked-right";
        case DiagramPart::RearClock: return "rear-clock";
        case DiagramPart::FrontClock: return "front-clock";
        default: return "";
    }
}

// The clock's own class for a worldline, so that the clock's ticks take its colour as well;
// the part's classes joined for the others (".now.ship").
std::string SelectorOf(DiagramPart part) {
    if (*TickOwnerClass(part) != '\0') return TickOwnerClass(part);
    std::string selector = DiagramPartClass(part);
    for (char& ch : selector)
        if (ch == ' ') ch = '.';
    return selector;
}

void Line(SvgText& svg, const char* cls, DiagramPoint a, DiagramPoint b) {
    svg << "    <line class=\"" << cls << "\" x1=\"" << a.x << "\" y1=\"" << a.ct << "\" x2=\""
        << b.x << "\" y2=\"" << b.ct << "\"/>\n";
}

void Group(SvgText& svg, const SpacetimeDiagram& d, const char* id,
           std::initializer_list<DiagramPart> parts) {
    svg << "   <g id=\"" << id << "\">\n";
    for (const DiagramLine& line : d.lines) {
        if (std::find(parts.begin(), parts.end(), line.part) != parts.end())
            Line(svg, DiagramPartClass(line.part), line.from, line.to);
    }
    svg << "   </g>\n";
}

}  // namespace

std::string DiagramSvg(const SpacetimeDiagram& d) {
    const DiagramBounds& b = d.bounds;
    const double width = std::max(b.maxX - b.minX, 1.0);
    const double height = std::max(b.maxCt - b.minCt, 1.0);
    const double side = std::max(width, height);  // metres
    const double margin = side * kMarginShare;
    const double viewWidth = width + 2 * margin;
    const double viewHeight = height + 2 * margin;
    const double scale = kDisplaySize / std::max(viewWidth, viewHeight);
    // One unit of the style is one pixel at the natural size.
    const double unit = 1 / scale;

    SvgText svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        << viewWidth * scale << "\" height=\"" << viewHeight * scale << "\" viewBox=\""
        << b.minX - margin << ' ' << -(b.maxCt + margin) << ' ' << viewWidth << ' '
        << viewHeight << "\">\n";
    svg << " <title>Velox spacetime diagram, "
        << (d.frame == DiagramFrame::Parked ? "parked frame" : "ship frame") << "</title>\n"
        << " <desc>x and c&#183;t in metres; later is up. Worldlines of the clocks' centres, "
           "the ship between its ends, light from the left parked clock, a tick every 50 ns of "
           "each clock's own time, and the lines of simultaneity through the present.</desc>\n";
    svg << " <style>\n  line { stroke-linecap: round; }\n";
    for (const DiagramPart part : kStyledParts) {
        const PartStyle style = StyleOf(part);
        svg << "  ." << SelectorOf(part) << " { stroke: " << style.color
            << "; stroke-width: " << style.width * unit << ";";
        if (style.dashed) svg << " stroke-dasharray: " << 4 * unit << ' ' << 2 * unit << ";";
        svg << " }\n";
    }
    svg << "  .tick { stroke-width: " << kTickWidth * unit << "; }\n"
        << "  polygon.ship { fill: " << kShipFill << "; stroke: none; }\n"
        << "  .label { font-family: 'DejaVu Sans', sans-serif; font-size: " << kLabelSize * unit
        << "px; fill: " << kLabelColor << "; }\n"
        << " </style>\n";

    // Later is up: the drawing is flipped, the labels are placed at -ct outside the flip so
    // that their text stays upright.
    svg << " <g id=\"diagram\" transform=\"scale(1,-1)\">\n";
    svg << "   <polygon class=\"ship\" points=\"";
    for (const DiagramPoint& p : d.ship) svg << p.x << ',' << p.ct << ' ';
    svg << "\"/>\n";
    Group(svg, d, "axes", {DiagramPart::Axis});
    Group(svg, d, "light", {DiagramPart::Light});
    Group(svg, d, "worldlines",
          {DiagramPart::ParkedLeft, DiagramPart::ParkedRight, DiagramPart::RearClock,
           DiagramPart::FrontClock});
    svg << "   <g id=\"ticks\">\n";
    const double tickHalf = kTickHalfLength * unit;
    for (const DiagramTick& t : d.ticks) {
        const std::string cls = std::string("tick ") + TickOwnerClass(t.clock);
        Line(svg, cls.c_str(), {t.at.x - tickHalf, t.at.ct}, {t.at.x + tickHalf, t.at.ct});
    }
    svg << "   </g>\n";
    Group(svg, d, "now", {DiagramPart::NowParked, DiagramPart::NowShip});
    svg << " </g>\n";

    svg << " <g id=\"labels\">\n";
    const double gap = 2 * unit;
    for (const DiagramLabel& label : d.labels) {
        const bool end = label.anchor == DiagramLabel::Anchor::End;
        svg << "  <text class=\"label\" x=\"" << label.at.x + (end ? -gap : gap) << "\" y=\""
            << -(label.at.ct + gap) << "\"" << (end ? " text-anchor=\"end\"" : "") << '>';
        svg.Escaped(label.text) << "</text>\n";
    }
    svg << " </g>\n</svg>\n";
    return svg.Take();
}

}  // namespace velox
