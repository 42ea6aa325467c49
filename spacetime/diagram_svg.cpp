/*
 * Writes a spacetime diagram as one self-contained SVG text. The layout runs first, with text
 * widths estimated rather than measured from a font, and settles the scale and the place of every
 * number, label and legend column; the rest walks through the diagram and that layout and appends
 * markup. The lines are written in metres inside a group whose transform maps them to pixels,
 * while axis ticks, text, the user's own events and the legend follow in pixels. SVG paints in
 * document order, so the order of the groups is also what lies over what. Since lengths in the
 * drawing group are scaled, whatever should keep its size on the picture is multiplied there by
 * the metres per pixel.
 */
#include "diagram_svg.h"

#include <algorithm>
#include <cmath>

#include "axis_steps.h"
#include "decimal_text.h"
#include "diagram_style.h"
#include "label_placement.h"

#ifndef QT_TRANSLATE_NOOP
// Qt's macro marks a string for its translation tools and leaves it as it is. This fallback does
// the same to the string, so the code also builds without Qt.
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {
namespace {

constexpr double kGap = 3.0;
constexpr double kLineHeight = 1.25;  // ems
// From the top of a text box to its baseline: 0.95 × 11 = 10.45 pixels at the label size.
constexpr double kAscent = 0.95;      // ems, DejaVu Sans
constexpr double kAxisTickHalf = 3.0;
constexpr double kMarkRadius = 4.0;
constexpr double kSwatch = 18.0;
constexpr double kLeastHyperbolaGap = 16.0;
// Intervals along a curve; ForEachHyperbola gives one point more, 49.
constexpr int kHyperbolaPoints = 48;

// Collects the output in one string. Each kind of value has its own overload, so that numbers
// cannot get in by way of a stream and its locale.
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
        // Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0.0 and is written
        // as zero. Infinity and NaN, which an SVG number cannot hold, are written as zero too.
        const double shown = std::isfinite(rounded) ? rounded + 0.0 : 0.0;
        out_ += FixedDecimal(shown, 3);
        return *this;
    }
    // For text between tags, which may come from the caller. Only ASCII characters are replaced,
    // so the bytes of a UTF-8 sequence such as that of "·" go through untouched.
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
    // Moves the text out, so it must be the last call on the object.
    std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

// The parts whose rules come straight from StyleOf. The grid and the hyperbolae are missing here
// because DiagramSvg writes their rules itself.
constexpr DiagramPart kStyledParts[] = {
    DiagramPart::ParkedLeft, DiagramPart::ParkedRight, DiagramPart::RearClock,
    DiagramPart::FrontClock, DiagramPart::Light,       DiagramPart::NowParked,
    DiagramPart::NowShip,    DiagramPart::Axis};

// The empty string for parts that are not clocks is a signal to SelectorOf, so it must stay empty.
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
    // In a class attribute a space separates classes, but in a selector it means "inside of". A
    // dot asks for both classes on the same element.
    for (char& ch : selector)
        if (ch == ' ') ch = '.';
    return selector;
}

void Line(SvgText& svg, const char* cls, DiagramPoint a, DiagramPoint b) {
    svg << "    <line class=\"" << cls << "\" x1=\"" << a.x << "\" y1=\"" << a.ct << "\" x2=\""
        << b.x << "\" y2=\"" << b.ct << "\"/>\n";
}

// Follows the order of the diagram's lines, not of parts, so which line of a group lies on top is
// decided by the diagram.
void Group(SvgText& svg, const SpacetimeDiagram& d, const char* id,
           std::initializer_list<DiagramPart> parts) {
    svg << "   <g id=\"velox-" << id << "\">\n";
    for (const DiagramLine& line : d.lines) {
        if (std::find(parts.begin(), parts.end(), line.part) != parts.end())
            Line(svg, DiagramPartClass(line.part), line.from, line.to);
    }
    svg << "   </g>\n";
}

// SVG places text by its baseline, hence the ascent added to the top of the box. Only left and top
// are read, so callers without a full box pass 0 for the rest.
void Text(SvgText& svg, const char* cls, const LabelBox& box, const std::string& text) {
    svg << "  <text class=\"" << cls << "\" x=\"" << box.left << "\" y=\""
        << box.top + kAscent * kLabelSize << "\">";
    svg.Escaped(text) << "</text>\n";
}

// Tells the layout how wide each text will be, so it has to build the same strings as DiagramSvg
// writes, with the same decimal point and legend. If the two differ, texts outgrow the boxes
// reserved for them. It keeps references to the diagram and options, which must outlive it.
class SvgMeasure final : public DiagramTextMeasure {
  public:
    SvgMeasure(const SpacetimeDiagram& d, const SvgOptions& o) : d_(d), o_(o) {}
    double LabelWidth(const DiagramLabel& label) const override { return Width(label.text); }
    double NumberWidth(double metres, bool time, double step) const override {
        return Width(AxisNumberText(metres, time, step, o_.decimalPoint));
    }
    double LegendWidth(int entry) const override { return Width(LegendText(entry)); }
    double ReadingWidth(double seconds) const override { return Width(ReadingText(seconds)); }
    double LineHeight() const override { return kLineHeight * kLabelSize; }
    // Falls back entry by entry: a list of seven translations leaves the two calibration entries,
    // 7 and 8, in English.
    std::string LegendText(int entry) const {
        const auto i = static_cast<std::size_t>(entry);
        return i >= o_.legend.size() || o_.legend[i].empty() ? LegendEntryOf(d_, entry).source
                                                             : o_.legend[i];
    }

  private:
    static double Width(const std::string& text) { return EstimatedTextWidth(text) * kLabelSize; }
    const SpacetimeDiagram& d_;
    const SvgOptions& o_;
};

const char* LabelClass(const DiagramLabel& label) {
    switch (label.kind) {
        case DiagramLabel::Kind::Axis: return "label axis-label";
        case DiagramLabel::Kind::Title: return "label title";
        case DiagramLabel::Kind::Line: break;
    }
    return "label";
}

// A hyperbola's label in the caller's language, with the locale's decimal point.
std::string HyperbolaLabelText(const DiagramLabel& label, const SvgOptions& options) {
    // The decimal point is changed before the number goes into the sentence, so that a full stop
    // in the sentence is not taken for it. With a comma, the argument "7.5" and the text "τ = %1"
    // give "τ = 7,5". A text without %1 is kept as it is.
    std::string number = label.argument;
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, options.decimalPoint);
    std::string text = options.hyperbolaLabel.empty() ? label.source : options.hyperbolaLabel;
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, number);
    return text;
}

}  // namespace

const char* SvgTitleSource(DiagramFrame frame) {
    return frame == DiagramFrame::Parked
               ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram",
                                   "Velox spacetime diagram, parked frame")
               : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram",
                                   "Velox spacetime diagram, ship frame");
}

const char* SvgDescriptionSource() {
    return QT_TRANSLATE_NOOP(
        "velox::SpacetimeDiagram",
        "x and c·t in metres; later is up. Worldlines of the clocks' centres, the ship "
        "between its ends, light from the left parked clock, a tick every 50 ns of each clock's "
        "own time, the lines of simultaneity through the present, both frames' axes through the "
        "event where both frames' coordinates are zero.");
}

// The student's events over the drawing, in pixels: a square each with its letter beside it, and
// the keyboard's cursor as a cross.
void OwnMarks(SvgText& svg, const SvgOptions& options, const DiagramMap& m) {
    // Without events or cursor not even an empty group is written; the matching style rules in
    // DiagramSvg hang on the same condition.
    if (options.own.empty() && !options.cursorShown) return;
    svg << " <g id=\"velox-own-events\">\n";
    for (const SvgOwnMark& mark : options.own) {
        const double x = m.ToX(mark.at.x);
        const double y = m.ToY(mark.at.ct);
        svg << "  <rect class=\"own-event" << (mark.chosen ? " chosen" : "") << "\" x=\""
            << x - kOwnHalfSquare << "\" y=\"" << y - kOwnHalfSquare << "\" width=\""
            << 2 * kOwnHalfSquare << "\" height=\"" << 2 * kOwnHalfSquare << "\"/>\n";
        // The letter starts 2 pixels right of the square. Its box top is 4 + 11 = 15 above the
        // centre, which puts the baseline at 15 - 10.45 = 4.55 above it, just clear of the
        // square's upper edge.
        Text(svg, "own-event", {x + kOwnHalfSquare + 2, y - kOwnHalfSquare - kLabelSize, 0, 0},
             std::string(1, mark.name));
    }
    if (options.cursorShown) {
        const double x = m.ToX(options.cursor.x);
        const double y = m.ToY(options.cursor.ct);
        svg << "  <line class=\"cursor\" x1=\"" << x - kCursorArm << "\" y1=\"" << y << "\" x2=\""
            << x + kCursorArm << "\" y2=\"" << y << "\"/>\n";
        svg << "  <line class=\"cursor\" x1=\"" << x << "\" y1=\"" << y - kCursorArm << "\" x2=\""
            << x << "\" y2=\"" << y + kCursorArm << "\"/>\n";
    }
    svg << " </g>\n";
}

std::string DiagramSvg(const SpacetimeDiagram& d, const SvgOptions& options) {
    const SvgMeasure measure(d, options);
    // The fit is left at its default, Whole, so the picture shows the entire crossing.
    LayoutOptions layoutOptions;
    layoutOptions.gap = kGap;
    // At most 2: the count indexes both the chosen points and the layout's marks, which hold two.
    layoutOptions.markCount = options.markCount;
    layoutOptions.markAt = options.marks;
    layoutOptions.markLabelWidth = EstimatedTextWidth("B") * kLabelSize;
    layoutOptions.calibration = options.calibration;
    layoutOptions.hyperbolaGap = kLeastHyperbolaGap;
    LabelPlacer placer;
    DiagramLayout layout;
    LayOutDiagram(d, {0, 0, kSvgSize, kSvgSize}, measure, layoutOptions, placer, layout);
    const DiagramMap& m = layout.map;
    // Hands the caller the map that was used, with which a position on the picture can be turned
    // back into an event.
    if (options.mapOut != nullptr) *options.mapOut = m;
    // Style widths are pixels; inside the drawing group a unit is a metre.
    const double unit = 1 / m.scale;

    SvgText svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << kSvgSize
        << "\" height=\"" << kSvgSize << "\" viewBox=\"0 0 " << kSvgSize << ' ' << kSvgSize
        << "\" class=\"" << kSvgRootClass << "\">\n";
    const std::string& title = options.title;
    const std::string& description = options.description;
    svg << " <title>";
    svg.Escaped(title.empty() ? SvgTitleSource(d.frame) : title) << "</title>\n <desc>";
    svg.Escaped(description.empty() ? SvgDescriptionSource() : description) << "</desc>\n";
    // Every rule under the picture's root class: shown inline in a page, a bare ".light" would
    // also match the page's own elements.
    const std::string scope = std::string(".") + kSvgRootClass + " ";
    svg << " <style>\n  " << scope << "line, " << scope
        << "polyline { stroke-linecap: round; fill: none; }\n";
    // Widths are in pixels and must be given in metres here: at 4 pixels a metre, unit is 0.25, so
    // a width of 2 becomes 0.5 m, which the group's transform draws as 2 pixels again.
    for (const DiagramPart part : kStyledParts) {
        const PartStyle style = StyleOf(part);
        svg << "  " << scope << "." << SelectorOf(part) << " { stroke: " << style.color
            << "; stroke-width: " << style.width * unit << ";";
        if (style.dashed) svg << " stroke-dasharray: " << 4 * unit << ' ' << 2 * unit << ";";
        svg << " }\n";
    }
    svg << "  " << scope << ".axis.other-frame { stroke: " << kOtherAxisColor << "; }\n"
        << "  " << scope << ".hyperbola { stroke: " << kHyperbolaColor << "; stroke-width: " << unit
        << "; stroke-dasharray: " << 4 * unit << ' ' << 2 * unit << "; }\n"
        << "  " << scope << ".tick { stroke-width: " << kTickWidth * unit << "; }\n"
        << "  " << scope << ".axis-tick, " << scope << ".leader { stroke: " << kLabelColor
        << "; stroke-width: 1; }\n"
        << "  " << scope << ".legend line { stroke-width: 2; }\n"
        << "  " << scope << "polygon.ship { fill: " << kShipFill << "; stroke: none; }\n"
        << "  " << scope << "rect.background { fill: " << kDiagramBackground << "; }\n"
        << "  " << scope << "circle.event { fill: " << kEventColor << "; }\n"
        << "  " << scope << "circle.lag-end { fill: " << StyleOf(DiagramPart::NowParked).color
        << "; }\n"
        << "  " << scope << "text { font-family: 'DejaVu Sans', sans-serif; font-size: "
        << kLabelSize << "px; fill: " << kLabelColor << "; }\n"
        << "  " << scope << "text.event { fill: " << kEventColor << "; }\n";
    // These rules follow the general ones on purpose, as does .tick after the clocks' rules above:
    // between selectors of equal weight the later one wins. That is how a tick takes its clock's
    // colour but its own width.
    if (options.calibration)
        svg << "  " << scope << ".grid { stroke: " << kGridColor << "; stroke-width: " << unit
            << "; }\n"
            << "  " << scope << ".axis-tick.other-frame { stroke: " << kOtherAxisColor << "; }\n";
    // An own event is a hollow square filled with the background colour. The chosen one also
    // matches the second rule, whose extra class outweighs the first, and is filled in.
    if (!options.own.empty() || options.cursorShown)
        svg << "  " << scope << "rect.own-event { fill: " << kDiagramBackground << "; stroke: "
            << kOwnEventColor << "; stroke-width: 1.5; }\n"
            << "  " << scope << "rect.own-event.chosen { fill: " << kOwnEventColor << "; }\n"
            << "  " << scope << "line.cursor { stroke: " << kEventColor << "; stroke-width: 1; }\n";
    svg << " </style>\n";
    if (!options.transparent)
        svg << " <rect class=\"background\" x=\"0\" y=\"0\" width=\"" << kSvgSize
            << "\" height=\"" << kSvgSize << "\"/>\n";

    // Metres inside, later up: x' = left + (x - minX) s, y' = bottom - (ct - minCt) s.
    svg << " <g id=\"velox-diagram\" transform=\"matrix(" << m.scale << " 0 0 " << -m.scale << ' '
        << m.left - m.minX * m.scale << ' ' << m.bottom + m.minCt * m.scale << ")\">\n";
    // The band comes first in the group so that every line is painted over it. As a check of the
    // transform: with scale 4, left 10 and minX -5 the shift is 10 + 20 = 30, and x = -5 lands at
    // -20 + 30 = 10, which is left.
    svg << "   <polygon class=\"ship\" points=\"";
    for (const DiagramPoint& p : d.ship) svg << p.x << ',' << p.ct << ' ';
    svg << "\"/>\n";
    if (options.calibration) {
        svg << "   <g id=\"velox-grid\">\n";
        for (const DiagramLine& line : layout.calibration.lines) Line(svg, "grid", line.from, line.to);
        svg << "   </g>\n";
    }
    svg << "   <g id=\"velox-axes\">\n";
    // An axis whose ends coincide has no length and is skipped; with round line caps it would show
    // as a dot.
    for (const DiagramAxis& a : d.DrawnAxes())
        if (a.from.x != a.to.x || a.from.ct != a.to.ct)
            Line(svg, a.otherFrame ? "axis other-frame" : "axis", a.from, a.to);
    svg << "   </g>\n";
    if (options.hyperbolae || options.calibration) {
        svg << "   <g id=\"velox-hyperbolae\">\n";
        // Whether a polyline still waits for its end. ForEachHyperbola announces the start of a
        // curve but not its end, so each start closes the one before, and the last is closed after
        // the call. When no curve fits, nothing is left to close.
        bool open = false;
        // With a top of 100 m and a step of 15 m there are six curves, up to 90 m, the last
        // reaching to x = ±√(100² - 90²) ≈ ±43.6 m. The least gap is the constant also given to
        // the layout; a change to just one of them could part the curves from their labels.
        ForEachHyperbola(
            d.bounds, d.bounds.maxCt, HyperbolaStep(m.scale, d.lightSpeed, kLeastHyperbolaGap),
            kHyperbolaPoints,
            [&](double) {
                svg << (open ? "\"/>\n" : "") << "    <polyline class=\"hyperbola\" points=\"";
                open = true;
            },
            [&](DiagramPoint p) { svg << p.x << ',' << p.ct << ' '; });
        if (open) svg << "\"/>\n";
        svg << "   </g>\n";
    }
    Group(svg, d, "light", {DiagramPart::Light});
    Group(svg, d, "worldlines",
          {DiagramPart::ParkedLeft, DiagramPart::ParkedRight, DiagramPart::RearClock,
           DiagramPart::FrontClock});
    svg << "   <g id=\"velox-ticks\">\n";
    // Ticks are level whatever the slope of their worldline. At 4 pixels a metre they reach 3.5 ×
    // 0.25 = 0.875 m to either side.
    const double tickHalf = kTickHalfLength * unit;
    for (const DiagramTick& t : d.ticks) {
        const std::string cls = std::string("tick ") + TickOwnerClass(t.clock);
        Line(svg, cls.c_str(), {t.at.x - tickHalf, t.at.ct}, {t.at.x + tickHalf, t.at.ct});
    }
    svg << "   </g>\n";
    Group(svg, d, "now", {DiagramPart::NowParked, DiagramPart::NowShip});
    for (const DiagramPoint& p : d.lagEnds)
        svg << "   <circle class=\"lag-end\" cx=\"" << p.x << "\" cy=\"" << p.ct << "\" r=\""
            << 2.5 * unit << "\"/>\n";
    // Chosen events are painted last in the drawing group, so no line covers them; their letters
    // follow further down, in pixels.
    for (int i = 0; i < options.markCount; ++i) {
        const DiagramPoint p = options.marks[static_cast<std::size_t>(i)];
        svg << "   <circle class=\"event\" cx=\"" << p.x << "\" cy=\"" << p.ct << "\" r=\""
            << kMarkRadius * unit << "\"/>\n";
    }
    svg << " </g>\n";

    svg << " <g id=\"velox-axis-ticks\">\n";
    // Each tick is drawn, even when its number found no room or the picture is blank. It crosses
    // its axis: level on the c·t axis, upright on the x axis.
    for (const AxisNumber& n : layout.numbers) {
        const bool time = n.time;
        svg << "  <line class=\"axis-tick\" x1=\"" << n.tickX - (time ? kAxisTickHalf : 0)
            << "\" y1=\"" << n.tickY - (time ? 0 : kAxisTickHalf) << "\" x2=\""
            << n.tickX + (time ? kAxisTickHalf : 0) << "\" y2=\""
            << n.tickY + (time ? 0 : kAxisTickHalf) << "\"/>\n";
    }
    // The other frame's ticks across its axes, along its grid lines (y is down here).
    for (const CalibrationTick& t : layout.calibration.ticks) {
        const double x = m.ToX(t.at.x);
        const double y = m.ToY(t.at.ct);
        const double dx = t.along.x * kAxisTickHalf;
        const double dy = -t.along.ct * kAxisTickHalf;
        svg << "  <line class=\"axis-tick other-frame\" x1=\"" << x - dx << "\" y1=\"" << y - dy
            << "\" x2=\"" << x + dx << "\" y2=\"" << y + dy << "\"/>\n";
    }
    svg << " </g>\n";

    svg << " <g id=\"velox-labels\">\n";
    // A blank picture keeps its ticks and loses the numbers beside them.
    if (!options.blank) {
        for (const AxisNumber& n : layout.numbers)
            if (n.shown)
                Text(svg, "tick-label", n.box,
                     AxisNumberText(n.metres, n.time, n.time ? layout.ctStep : layout.xStep,
                                    options.decimalPoint));
    }
    if (!options.blank) {
        // numberedTicks and tickNumbers run in parallel: the first gives the tick's index in the
        // diagram, the second the box of its number.
        for (std::size_t i = 0; i < layout.numberedTicks.size(); ++i)
            Text(svg, "tick-label reading", layout.tickNumbers[i],
                 ReadingText(d.ticks[layout.numberedTicks[i]].reading));
    }
    // The layout holds one placement per diagram label in the same order, so one index serves
    // both. On a blank picture, labels that carry a value, those with an argument, go out along
    // with their leader lines.
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        const PlacedLabel& placed = layout.labels[i];
        if (!placed.placed || (options.blank && !d.labels[i].argument.empty())) continue;
        if (placed.leader)
            svg << "  <line class=\"leader\" x1=\"" << placed.anchorX << "\" y1=\""
                << placed.anchorY << "\" x2=\"" << placed.leaderX << "\" y2=\"" << placed.leaderY
                << "\"/>\n";
        Text(svg, LabelClass(d.labels[i]), placed.box, d.labels[i].text);
    }
    for (std::size_t i = 0; i < layout.hyperbolaLabels.size(); ++i) {
        if (layout.hyperbolaLabels[i].placed)
            Text(svg, "label hyperbola-label", layout.hyperbolaLabels[i].box,
                 HyperbolaLabelText(layout.calibration.hyperbolaLabels[i], options));
    }
    for (int i = 0; i < options.markCount; ++i) {
        const PlacedLabel& mark = layout.marks[static_cast<std::size_t>(i)];
        if (mark.placed) Text(svg, "event", mark.box, i == 0 ? "A" : "B");
    }
    svg << " </g>\n";
    OwnMarks(svg, options, m);

    svg << " <g class=\"legend\">\n";
    // Fills the legend row by row: with three columns, entry 4 goes to column 4 % 3 = 1 and row 4
    // / 3 = 1. The division has to happen on integers, before the conversion to double, or the
    // rows would slide down bit by bit.
    for (std::size_t i = 0; i < static_cast<std::size_t>(layout.legendCount); ++i) {
        const LegendEntry& entry = LegendEntryOf(d, static_cast<int>(i));
        const double left = layout.legend.left + static_cast<double>(static_cast<int>(i) % layout.legendColumns) * layout.legendColumnWidth + kGap;
        const double top = layout.legend.top + kGap + static_cast<double>(static_cast<int>(i) / layout.legendColumns) * measure.LineHeight();
        const double middle = top + measure.LineHeight() / 2;
        // StyleOf knows only one look for an axis, so the other frame's axes need their colour set
        // here.
        const PartStyle style = entry.otherFrameAxis ? PartStyle{kOtherAxisColor, 1.0, false}
                                                    : StyleOf(entry.part);
        // The colour is set on the line itself because the rule for legend lines gives only their
        // width, the same for every part. The dashes are plain pixels, as the legend stands
        // outside the scaled group.
        svg << "  <line style=\"stroke: " << style.color << "\" class=\"legend\" x1=\"" << left
            << "\" y1=\"" << middle << "\" x2=\"" << left + kSwatch << "\" y2=\"" << middle
            << "\"" << (style.dashed ? " stroke-dasharray=\"4 2\"" : "") << "/>\n";
        Text(svg, "legend", {left + kSwatch + kGap, top, 0, 0},
             measure.LegendText(static_cast<int>(i)));
    }
    svg << " </g>\n</svg>\n";
    return svg.Take();
}

}  // namespace velox
