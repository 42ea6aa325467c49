/*
 * Turns a spacetime diagram in metres into pixel positions for its plot, legend, axis numbers,
 * labels and clock readings; it draws nothing itself. LayOutDiagram runs in a fixed order: the
 * legend's height sets the bottom margin, the margins leave the plot, the plot gives the map, and
 * everything after that is positioned through the map. Text boxes go through one LabelPlacer,
 * reset at the start, so the order in which they are offered decides which gets the first choice
 * of room. The legend functions share one numbering of entries, which the layout uses to count and
 * measure them.
 */
#include "diagram_layout.h"

#include <algorithm>
#include <cmath>

#include "axis_steps.h"
#include "diagram_style.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {
namespace {

constexpr double kReadableShare = 2.0 / 3.0;
constexpr double kSwatchLength = 18.0;
constexpr double kLeastRightMargin = 24.0;
// Numbered ticks at least this many line heights apart on the c·t axis.
constexpr double kTimeNumberSpacing = 2.5;
// The limit holds for each axis separately, and bounds the loops however small the step is against
// the range.
constexpr int kMostNumbers = 64;

// One scale serves both axes, so a metre of x and a metre of c·t have equal length and light keeps
// its 45 degree slope. For bounds of 600 by 3000 m in a plot of 300 by 400 px, fitting the whole
// gives min(0.5, 0.133) = 0.133 px per metre; PresentReadable raises that to 0.5 * 2/3 = 0.333.
DiagramMap MapInto(const LabelBox& plot, const DiagramBounds& b, DiagramFit fit) {
    // The lower limits here and on the room keep the divisions below finite for empty bounds or a
    // collapsed plot.
    const double width = std::max(b.maxX - b.minX, 1e-9);
    const double height = std::max(b.maxCt - b.minCt, 1e-9);
    const double room = std::max(plot.width, 1.0);
    const double roomUp = std::max(plot.height, 1.0);
    DiagramMap map;
    map.minX = b.minX;
    map.minCt = b.minCt;
    map.scale = std::min(room / width, roomUp / height);
    // A long slow crossing is far taller than wide; when the whole would leave it thinner than
    // two thirds of the width, the scale stays and the latest part shows, the present at the top.
    if (fit == DiagramFit::PresentReadable) map.scale = std::max(map.scale, room / width * kReadableShare);
    map.left = plot.left + (plot.width - width * map.scale) / 2;
    // A picture that fits is centred vertically. A taller one has maxCt at the plot's top and runs
    // out below it: 1000 px of height in a 400 px plot puts minCt 600 px under the plot's bottom
    // edge.
    map.bottom = height * map.scale <= roomUp ? plot.top + (roomUp + height * map.scale) / 2
                                             : plot.top + height * map.scale;
    return map;
}

// The entry is kept even when its box cannot be placed; shown then tells that the number has no
// room, while the tick's position stays available. Such entries still count towards kMostNumbers.
void Number(DiagramLayout& out, LabelPlacer& placer, double tickX, double tickY, bool time,
            double metres, const LabelBox& box) {
    AxisNumber& n = out.numbers.emplace_back();
    n.tickX = tickX;
    n.tickY = tickY;
    n.time = time;
    n.metres = metres;
    n.box = box;
    n.shown = placer.PlaceExactly(box);
}

// The other frame's grid at the steps of the numbered ticks, and its hyperbolae's labels, each
// beside the point where its hyperbola meets the c·t′ axis when that is free.
void CalibrationLayout(const SpacetimeDiagram& d, const LabelBox& area,
                       const DiagramTextMeasure& measure, const LayoutOptions& options,
                       LabelPlacer& placer, DiagramLayout& out) {
    out.hyperbolaLabels.clear();
    // The layout object is reused, so with calibration off the results of an earlier call have to
    // be emptied here.
    if (!options.calibration) {
        out.hyperbolaStep = 0.0;
        out.calibration.lines.clear();
        out.calibration.ticks.clear();
        out.calibration.hyperbolaLabels.clear();
        return;
    }
    const DiagramMap& m = out.map;
    out.hyperbolaStep = HyperbolaStep(m.scale, d.lightSpeed, options.hyperbolaGap);
    // Reads the map and both steps from out, so this must run after the axis numbers have set
    // them. The height limit is the lower of the diagram's end and the c·t at the top of the area.
    BuildCalibrationGrid(d, out.xStep, out.ctStep, out.hyperbolaStep,
                         std::min(d.bounds.maxCt, m.FromY(area.top)), out.calibration);
    const double line = measure.LineHeight();
    for (const DiagramLabel& label : out.calibration.hyperbolaLabels) {
        PlacedLabel& placed = out.hyperbolaLabels.emplace_back();
        const double x = m.ToX(label.at.x);
        const double y = m.ToY(label.at.ct);
        const double w = measure.LabelWidth(label);
        // Right of the point where the axis leans right, else left: away from the axis.
        const bool left = out.calibration.beta < 0.0;
        placed.box = {left ? x - options.gap - w : x + options.gap, y - line, w, line};
        // The height test comes first, so a label whose point lies above or below the plot is
        // never offered to the placer and takes no room.
        placed.placed = y >= out.plot.top && y <= out.plot.Bottom() && placer.PlaceExactly(placed.box);
        placed.anchorX = x;
        placed.anchorY = y;
    }
}

}  // namespace

const std::array<LegendEntry, 7>& LegendEntries(DiagramFrame frame) {
    // The order matters: the other tables copy this one and replace the texts at indices 5 and 6,
    // the two axes entries.
    static const std::array<LegendEntry, 7> kParked = {{
        {DiagramPart::ParkedLeft, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "parked clocks")},
        {DiagramPart::RearClock, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "ship clocks")},
        {DiagramPart::Light, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "light")},
        {DiagramPart::NowParked, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "now, parked frame")},
        {DiagramPart::NowShip, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "now, ship frame")},
        {DiagramPart::Axis, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "axes x, c\u00b7t")},
        {DiagramPart::Axis, true, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "axes x\u2032, c\u00b7t\u2032")},
    }};
    static const std::array<LegendEntry, 7> kShip = [] {
        std::array<LegendEntry, 7> entries = kParked;
        // The frame's own axes first, as drawn: in the ship frame they are x′ and c·t′.
        std::swap(entries[5].source, entries[6].source);
        return entries;
    }();
    return frame == DiagramFrame::Parked ? kParked : kShip;
}

const std::array<LegendEntry, 7>& LegendEntriesOf(const SpacetimeDiagram& diagram) {
    static const std::array<LegendEntry, 7> kBoosted = [] {
        std::array<LegendEntry, 7> entries = LegendEntries(DiagramFrame::Parked);
        entries[5].source = QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "axes x\u2033, c\u00b7t\u2033");
        entries[6].source = QT_TRANSLATE_NOOP("velox::SpacetimeDiagram",
                                              "axes x, c\u00b7t and x\u2032, c\u00b7t\u2032");
        return entries;
    }();
    // A boosted diagram takes its own table whatever its frame says.
    return diagram.boosted ? kBoosted : LegendEntries(diagram.frame);
}

const std::array<LegendEntry, 2>& CalibrationLegendEntries(const SpacetimeDiagram& diagram) {
    static const std::array<LegendEntry, 2> kPrimed = {{
        {DiagramPart::Grid, false, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "grid x\u2032, c\u00b7t\u2032")},
        {DiagramPart::Hyperbola, false,
         QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "(c\u00b7t)\u00b2 \u2212 x\u00b2 = (c\u00b7\u03c4)\u00b2")},
    }};
    static const std::array<LegendEntry, 2> kUnprimed = [] {
        std::array<LegendEntry, 2> entries = kPrimed;
        // In the ship frame the leaning axes are the parked frame's, unprimed.
        entries[0].source = QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "grid x, c\u00b7t");
        return entries;
    }();
    return !diagram.boosted && diagram.frame == DiagramFrame::Ship ? kUnprimed : kPrimed;
}

// Numbers the two tables as one list: 0 to 6 are the main entries, 7 the grid and 8 the hyperbola.
// An index below 0 gives the first entry and one above 8 the last.
const LegendEntry& LegendEntryOf(const SpacetimeDiagram& diagram, int i) {
    const auto& entries = LegendEntriesOf(diagram);
    const auto n = static_cast<int>(entries.size());
    if (i < n) return entries[static_cast<std::size_t>(std::max(i, 0))];
    return CalibrationLegendEntries(diagram)[static_cast<std::size_t>(std::min(i - n, 1))];
}

// Converts the least gap from pixels to metres and rounds it up to a round number of clock ticks,
// never less than one. With a unit of 15 m, 40 px at 0.5 px per metre is 80 m or 5.33 ticks, which
// becomes 10 ticks, 150 m.
double HyperbolaStep(double scale, double lightSpeed, double leastGap) {
    const double unit = lightSpeed * kTickInterval;
    return unit * std::max(1.0, RoundStep(leastGap / scale / unit));
}

void LayOutDiagram(const SpacetimeDiagram& d, const LabelBox& area,
                   const DiagramTextMeasure& measure, const LayoutOptions& options,
                   LabelPlacer& placer, DiagramLayout& out) {
    const double g = options.gap;
    const double line = measure.LineHeight();
    placer.Reset(area, g);
    out.numbers.clear();
    out.labels.clear();

    // The legend along the bottom, in as many columns as fit.
    double widest = 0.0;
    out.legendCount = static_cast<int>(LegendEntriesOf(d).size()) +
                      (options.calibration ? static_cast<int>(CalibrationLegendEntries(d).size()) : 0);
    for (int i = 0; i < out.legendCount; ++i) widest = std::max(widest, measure.LegendWidth(i));
    // With a gap of 4 and a widest text of 100, a column takes 18 + 8 + 100 + 8 = 134 px, so an
    // area 500 px wide holds 3 columns and 9 entries fill 3 rows. An area narrower than one column
    // still gets one.
    out.legendColumnWidth = kSwatchLength + 2 * g + widest + 2 * g;
    out.legendColumns = std::clamp(static_cast<int>(area.width / out.legendColumnWidth), 1,
                                   out.legendCount);
    const int rows = (out.legendCount + out.legendColumns - 1) / out.legendColumns;
    const double legendHeight = rows * line + g;
    out.legend = {area.left, area.Bottom() - legendHeight,
                  std::min(area.width, out.legendColumns * out.legendColumnWidth), legendHeight};
    placer.Block(out.legend);

    // Room for the title above, the c·t numbers to the left, the x numbers below.
    const DiagramBounds& b = d.bounds;
    const double largestCt = std::max(std::abs(b.minCt), std::abs(b.maxCt));
    // The margin is needed before the map and the steps exist, so it is measured on a number with
    // a digit to spare: a largest c·t of 430 is rounded to 500 and measured as 5000.
    const double ctNumberWidth = measure.NumberWidth(RoundStep(largestCt) * 10, true, 1.0);
    // The cap leaves a narrow area most of its width for the plot.
    const double leftMargin = std::min(ctNumberWidth + 2 * g, area.width / 3);
    const double rightMargin = std::max(kLeastRightMargin, area.width * options.rightShare);
    const double topMargin = 1.5 * line + g;
    const double bottomMargin = legendHeight + line + 2 * g;
    out.plot = {area.left + leftMargin, area.top + topMargin,
                std::max(area.width - leftMargin - rightMargin, 1.0),
                std::max(area.height - topMargin - bottomMargin, 1.0)};
    out.map = MapInto(out.plot, b, options.fit);
    const DiagramMap& m = out.map;

    // The lines labels should keep clear of.
    for (const DiagramLine& l : d.lines) {
        // Labels may cross light lines; the remaining lines and the drawn axes are handed to the
        // placer in pixels, which is why the map has to be ready by now.
        if (l.part == DiagramPart::Light) continue;
        placer.Avoid(m.ToX(l.from.x), m.ToY(l.from.ct), m.ToX(l.to.x), m.ToY(l.to.ct));
    }
    for (const DiagramAxis& a : d.DrawnAxes())
        placer.Avoid(m.ToX(a.from.x), m.ToY(a.from.ct), m.ToX(a.to.x), m.ToY(a.to.ct));

    // The title in the top left corner, then the numbered ticks, then the labels around them.
    out.labels.assign(d.labels.size(), PlacedLabel{});
    // out.labels runs parallel to d.labels, index for index, so each result is written to its
    // label's own place rather than appended.
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        if (d.labels[i].kind != DiagramLabel::Kind::Title) continue;
        PlacedLabel& title = out.labels[i];
        title.box = {area.left, area.top, measure.LabelWidth(d.labels[i]), line};
        title.placed = placer.PlaceExactly(title.box);
    }

    const double originX = m.ToX(d.origin.x);
    const double originY = m.ToY(d.origin.ct);
    const double visibleBottom = std::min(out.plot.Bottom(), area.Bottom());
    // x: below its axis, or along the bottom when the axis has scrolled away.
    const double xNumbersTop = std::clamp(originY + g, out.plot.top, out.plot.Bottom() + g);
    // Both ends are measured because a minus sign can make the smaller number the wider one.
    const double widestX = std::max(measure.NumberWidth(b.minX, false, 1.0),
                                    measure.NumberWidth(b.maxX, false, 1.0));
    // The room for one number and three gaps, turned into metres: 28 px of text and gaps of 4 make
    // 40 px, which at 0.4 px per metre is 100 m.
    const double xStep = RoundStep((widestX + 3 * g) / m.scale);
    out.xStep = xStep;
    // x grows by repeated addition, so the slack keeps a last tick that should fall exactly on
    // maxX.
    for (double x = FirstMultiple(b.minX, xStep); x <= b.maxX + 1e-9 && out.numbers.size() < kMostNumbers; x += xStep) {
        const double px = m.ToX(x);
        const double w = measure.NumberWidth(x, false, xStep);
        Number(out, placer, px, std::min(originY, visibleBottom), false, x, {px - w / 2, xNumbersTop, w, line});
    }
    // c·t: left of its axis, within the part that shows.
    const double ctStep = RoundStep(kTimeNumberSpacing * line / m.scale);
    out.ctStep = ctStep;
    // Only the visible stretch is numbered, so a tall diagram that runs out below the plot does
    // not spend its numbers where nobody sees them.
    const double shownFrom = std::max(b.minCt, m.FromY(visibleBottom));
    const double shownTo = std::min(b.maxCt, m.FromY(out.plot.top));
    const std::size_t xCount = out.numbers.size();
    // Counting from xCount gives this axis its full allowance however many numbers the x axis
    // used.
    for (double ct = FirstMultiple(shownFrom, ctStep); ct <= shownTo + 1e-9 && out.numbers.size() < xCount + kMostNumbers; ct += ctStep) {
        const double py = m.ToY(ct);
        const double w = measure.NumberWidth(ct, true, ctStep);
        // Near the area's left edge the number stops at the edge instead of running out of it,
        // even if it then comes closer to the axis than the gap.
        const double left = std::max(area.left, originX - g - w);
        Number(out, placer, originX, py, true, ct, {left, py - line / 2, w, line});
    }

    // Axis names first, then the rest in the order the diagram gives them.
    for (const DiagramLabel::Kind kind : {DiagramLabel::Kind::Axis, DiagramLabel::Kind::Line}) {
        for (std::size_t i = 0; i < d.labels.size(); ++i) {
            const DiagramLabel& label = d.labels[i];
            if (label.kind != kind) continue;
            // Unlike PlaceExactly, Place gets only the anchor point and the size, and returns the
            // box it settled on.
            out.labels[i] = placer.Place(m.ToX(label.at.x), m.ToY(label.at.ct),
                                         measure.LabelWidth(label), line,
                                         label.anchor == DiagramLabel::Anchor::End);
        }
    }
    CalibrationLayout(d, area, measure, options, placer, out);
    // Both slots are reset on every call, so a mark that has since been removed leaves no label
    // behind.
    for (int i = 0; i < 2; ++i) {
        out.marks[static_cast<std::size_t>(i)] = {};
        if (i >= options.markCount) continue;
        const DiagramPoint p = options.markAt[static_cast<std::size_t>(i)];
        out.marks[static_cast<std::size_t>(i)] =
            placer.Place(m.ToX(p.x), m.ToY(p.ct), options.markLabelWidth, line, false);
    }

    // The clocks' own time along two worldlines, one of each frame: every k-th tick, k from
    // 1, 2, 4, 10, 20, 40, ... so that the numbers stand at least three lines apart and read
    // round (50, 100, 200, 500 ns, ...); each beside its tick where that is free.
    out.numberedTicks.clear();
    out.tickNumbers.clear();
    for (const DiagramPart clock : {DiagramPart::RearClock, DiagramPart::ParkedLeft}) {
        const DiagramTick* previous = nullptr;
        double spacing = 0.0;
        // The distance between the clock's first two ticks stands for the spacing along its whole
        // worldline.
        for (const DiagramTick& t : d.ticks) {
            if (t.clock != clock) continue;
            if (previous != nullptr) {
                spacing = std::hypot(t.at.x - previous->at.x, t.at.ct - previous->at.ct) * m.scale;
                break;
            }
            previous = &t;
        }
        // A clock with fewer than two ticks, or with two that coincide, gets no numbers; going on
        // would leave the search below without a usable spacing.
        if (!(spacing > 0.0)) continue;
        int every = 1;
        // With ticks 10 px apart and lines of 16 px, 48 px are needed: 1, 2 and 4 give 10, 20 and
        // 40 px, so the next power is tried and every 10th tick is numbered.
        for (int power = 1; every * spacing < 3 * line && power < 1000000; power *= 10) {
            for (const int k : {1, 2, 4}) {
                every = k * power;
                if (every * spacing >= 3 * line) break;
            }
        }
        for (std::size_t i = 0; i < d.ticks.size(); ++i) {
            const DiagramTick& t = d.ticks[i];
            if (t.clock != clock) continue;
            // Rounding removes the floating point error of the division, so the remainder test is
            // exact. Counting from reading zero rather than from the first tick keeps the same
            // readings numbered wherever the diagram starts.
            const double count = std::round(t.reading / kTickInterval);
            if (std::fmod(count, every) != 0.0) continue;
            const double x = m.ToX(t.at.x);
            const double y = m.ToY(t.at.ct);
            if (y < out.plot.top || y > out.plot.Bottom()) continue;
            const double w = measure.ReadingWidth(t.reading);
            const double side = kTickHalfLength + g;
            // The right side is tried first, then the left; a tick with neither side free stays
            // without a number.
            for (const double left : {x + side, x - side - w}) {
                const LabelBox box{left, y - line / 2, w, line};
                if (placer.PlaceExactly(box)) {
                    // The tick's index in d.ticks and its box are added together, so the two lists
                    // stay in step.
                    out.numberedTicks.push_back(i);
                    out.tickNumbers.push_back(box);
                    break;
                }
            }
        }
    }
}

}  // namespace velox
