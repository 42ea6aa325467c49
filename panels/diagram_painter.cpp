#include "diagram_painter.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "axis_steps.h"
#include "diagram_style.h"

namespace velox {
namespace {

constexpr double kLabelGap = 3.0;
constexpr double kMinTickGap = 2.5;
constexpr double kAxisTickHalf = 3.0;
constexpr double kMarkRadius = 4.0;
constexpr int kHyperbolaPoints = 48;
constexpr double kLeastHyperbolaGap = 16.0;  // pixels between calibration hyperbolae

constexpr DiagramPart kDrawOrder[] = {
    DiagramPart::Light,     DiagramPart::ParkedLeft, DiagramPart::ParkedRight,
    DiagramPart::RearClock, DiagramPart::FrontClock, DiagramPart::NowParked,
    DiagramPart::NowShip};

QColor ColorOf(const char* hex) { return QColor(QLatin1String(hex)); }

QPen PenOf(const PartStyle& style, double width) {
    QPen pen(ColorOf(style.color), width);
    pen.setCapStyle(Qt::FlatCap);
    if (style.dashed) pen.setDashPattern({4.0, 2.0});
    return pen;
}

QString NumberText(double metres, bool time, double step) {
    QLocale here;
    return QString::fromStdString(
        AxisNumberText(metres, time, step, here.decimalPoint().toStdString()));
}

// Measures with the painter's font, through the cache of shaped texts.
class QtMeasure final : public DiagramTextMeasure {
  public:
    QtMeasure(const QFont& font, DiagramTextCache& cache, const SpacetimeDiagram& diagram)
        : font_(font), metrics_(font), cache_(cache), diagram_(diagram) {}
    double LabelWidth(const DiagramLabel& label) const override {
        return Width(DiagramLabelText(label));
    }
    double NumberWidth(double metres, bool time, double step) const override {
        return Width(NumberText(metres, time, step));
    }
    double LegendWidth(int entry) const override {
        return Width(DiagramLegendText(LegendEntryOf(diagram_, entry)));
    }
    double ReadingWidth(double seconds) const override {
        return Width(QString::fromStdString(ReadingText(seconds)));
    }
    double LineHeight() const override { return metrics_.height(); }

  private:
    double Width(const QString& text) const { return cache_.Get(text, font_).width; }
    QFont font_;
    QFontMetricsF metrics_;
    DiagramTextCache& cache_;
    const SpacetimeDiagram& diagram_;
};

constexpr int kMostCachedTexts = 400;

void DrawText(QPainter& painter, DiagramTextCache& cache, const LabelBox& box,
              const QString& text) {
    painter.drawStaticText(QPointF(box.left, box.top), cache.Get(text, painter.font()).text);
}

// The part of a convex polygon inside rect, by cutting it at each edge in turn: far cheaper
// than QPolygonF::intersected's general path operations.
QPolygonF ClippedTo(const QPolygonF& polygon, const QRectF& rect) {
    QPolygonF out = polygon;
    const auto cut = [&out](auto inside, auto crossing) {
        QPolygonF kept;
        for (qsizetype i = 0; i < out.size(); ++i) {
            const QPointF a = out[i];
            const QPointF b = out[(i + 1) % out.size()];
            if (inside(a)) kept << a;
            if (inside(a) != inside(b)) kept << crossing(a, b);
        }
        out = kept;
    };
    const auto atX = [](double x) {
        return [x](QPointF a, QPointF b) {
            return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        };
    };
    const auto atY = [](double y) {
        return [y](QPointF a, QPointF b) {
            return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
        };
    };
    cut([&](QPointF p) { return p.x() >= rect.left(); }, atX(rect.left()));
    cut([&](QPointF p) { return p.x() <= rect.right(); }, atX(rect.right()));
    cut([&](QPointF p) { return p.y() >= rect.top(); }, atY(rect.top()));
    cut([&](QPointF p) { return p.y() <= rect.bottom(); }, atY(rect.bottom()));
    return out;
}

PartStyle LegendStyle(const LegendEntry& entry) {
    if (entry.part == DiagramPart::Axis && entry.otherFrameAxis)
        return {kOtherAxisColor, 1.0, false};
    return StyleOf(entry.part);
}

}  // namespace

QString DiagramLabelText(const DiagramLabel& label) {
    const QString text = QCoreApplication::translate("velox::SpacetimeDiagram", label.source);
    if (label.argument.empty()) return text;
    if (std::isfinite(label.number)) {
        QLocale here;
        here.setNumberOptions(QLocale::OmitGroupSeparator);
        return text.arg(here.toString(label.number, 'f', label.decimals));
    }
    return text.arg(QString::fromStdString(label.argument));
}

const DiagramTextCache::Entry& DiagramTextCache::Get(const QString& text, const QFont& font) {
    if (font != font_ || entries_.size() > kMostCachedTexts) {
        entries_.clear();
        font_ = font;
    }
    auto found = entries_.find(text);
    if (found == entries_.end()) {
        Entry entry;
        entry.text.setText(text);
        entry.text.setTextFormat(Qt::PlainText);
        entry.text.setPerformanceHint(QStaticText::AggressiveCaching);
        entry.text.prepare(QTransform(), font);
        entry.width = QFontMetricsF(font).horizontalAdvance(text);
        found = entries_.insert(text, entry);
    }
    return *found;
}

QString DiagramLegendText(const LegendEntry& entry) {
    return QCoreApplication::translate("velox::SpacetimeDiagram", entry.source);
}

void DiagramPainter::Paint(QPainter& painter, const QRectF& area, const SpacetimeDiagram& d,
                           const DiagramLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!look.transparent) painter.fillRect(area, ColorOf(kDiagramBackground));
    painter.setClipRect(area);

    QFont font = painter.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kLabelSize * look.textScale))));
    painter.setFont(font);
    const QtMeasure measure(font, texts_, d);
    LayoutOptions options;
    options.fit = look.fit;
    if (look.large) options.rightShare = kLargeRightShare;
    options.gap = kLabelGap;
    options.markCount = look.markCount;
    options.markAt = look.marks;
    options.markLabelWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("B"));
    options.calibration = look.calibration;
    options.hyperbolaGap = kLeastHyperbolaGap;
    LayOutDiagram(d, {area.left(), area.top(), area.width(), area.height()}, measure, options,
                  placer_, layout_);
    const DiagramMap& m = layout_.map;
    auto to = [&m](DiagramPoint p) { return QPointF(m.ToX(p.x), m.ToY(p.ct)); };

    QPolygonF ship;
    for (const DiagramPoint& p : d.ship) ship << to(p);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorOf(kShipFill));
    // The band of a long crossing reaches far past the area, and the antialiasing rasterizer
    // pays for every row of it; cut to the area, it costs a fifth. Filled without antialiasing
    // (a fifth of the drawing's time less again), its two slanted sides then drawn smooth.
    const QPolygonF band = ClippedTo(ship, area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPolygon(band);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ColorOf(kShipFill), 1.0));
    painter.drawLine(to(d.ship[0]), to(d.ship[3]));
    painter.drawLine(to(d.ship[1]), to(d.ship[2]));

    // The other frame's grid under its axes, each line one pixel wide in a pale opaque colour:
    // the rasterizer's fast path, as many lines as the ticks of a clock.
    if (look.calibration) {
        batch_.clear();
        for (const DiagramLine& line : layout_.calibration.lines) batch_.emplace_back(to(line.from), to(line.to));
        painter.setPen(PenOf(StyleOf(DiagramPart::Grid), 1.0));
        painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
    }

    // The axes: the other frame's first, under the frame's own.
    for (const bool other : {true, false}) {
        painter.setPen(other ? PenOf({kOtherAxisColor, 1.0, false}, 1.0)
                             : PenOf(StyleOf(DiagramPart::Axis), 1.0));
        for (const DiagramAxis& a : d.DrawnAxes())
            if (a.otherFrame == other) painter.drawLine(to(a.from), to(a.to));
    }
    batch_.clear();
    for (const AxisNumber& n : layout_.numbers) {
        if (n.time)
            batch_.emplace_back(n.tickX - kAxisTickHalf, n.tickY, n.tickX + kAxisTickHalf, n.tickY);
        else
            batch_.emplace_back(n.tickX, n.tickY - kAxisTickHalf, n.tickX, n.tickY + kAxisTickHalf);
    }
    painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
    if (look.calibration) {
        // Across the other frame's axes, along its grid lines (y is down on screen).
        batch_.clear();
        for (const CalibrationTick& t : layout_.calibration.ticks) {
            const QPointF at = to(t.at);
            const QPointF half(t.along.x * kAxisTickHalf, -t.along.ct * kAxisTickHalf);
            batch_.emplace_back(at - half, at + half);
        }
        painter.setPen(PenOf({kOtherAxisColor, 1.0, false}, 1.0));
        painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
    }

    if (look.hyperbolae || look.calibration) {
        // Proper time 50, 100, ... ns from the origin: (c·t)² − x² the same in both frames.
        const double step = HyperbolaStep(m.scale, d.lightSpeed, kLeastHyperbolaGap);
        painter.setPen(PenOf({kHyperbolaColor, 1.0, true}, 1.0));
        QPolygonF curve;
        ForEachHyperbola(
            d.bounds, std::min(d.bounds.maxCt, m.FromY(area.top())), step, kHyperbolaPoints,
            [&](double) {
                if (!curve.isEmpty()) painter.drawPolyline(curve);
                curve.clear();
            },
            [&](DiagramPoint p) { curve << to(p); });
        if (!curve.isEmpty()) painter.drawPolyline(curve);
    }

    // One pass over the lines and one over the ticks, sorted into a batch per part; the parts
    // then drawn in their order.
    for (auto& batch : lineBatches_) batch.clear();
    for (auto& batch : tickBatches_) batch.clear();
    for (const DiagramLine& line : d.lines) {
        const QLineF onScreen(to(line.from), to(line.to));
        // Lines scrolled away entirely cost the rasterizer nearly as much as drawn ones.
        if (std::min(onScreen.y1(), onScreen.y2()) > area.bottom() ||
            std::max(onScreen.y1(), onScreen.y2()) < area.top())
            continue;
        lineBatches_[static_cast<std::size_t>(line.part)].push_back(onScreen);
    }
    // A clock's ticks in its own colour, across its worldline, one pixel wide: the rasterizer's
    // fast path, which matters for the thousands of a long crossing. Where the crossing packs
    // them closer than that they would paint one solid bar many times over, so ticks too close
    // to the last one drawn of their clock are left out, and those scrolled away.
    std::array<QPointF, kPartCount> last;
    last.fill(QPointF(-1e9, -1e9));
    for (const DiagramTick& tick : d.ticks) {
        const auto part = static_cast<std::size_t>(tick.clock);
        const QPointF at = to(tick.at);
        if ((at - last[part]).manhattanLength() < kMinTickGap || !area.contains(at)) continue;
        tickBatches_[part].emplace_back(at.x() - kTickHalfLength, at.y(), at.x() + kTickHalfLength,
                                        at.y());
        last[part] = at;
    }
    for (const DiagramPart part : kDrawOrder) {
        const PartStyle style = StyleOf(part);
        const auto& lines = lineBatches_[static_cast<std::size_t>(part)];
        painter.setPen(PenOf(style, style.width));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        const auto& ticks = tickBatches_[static_cast<std::size_t>(part)];
        painter.setPen(PenOf(style, kTickWidth));
        painter.drawLines(ticks.data(), static_cast<int>(ticks.size()));
    }

    // The ship clocks' events at the same parked time, between which the lag holds.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorOf(StyleOf(DiagramPart::NowParked).color));
    for (const DiagramPoint& p : d.lagEnds) painter.drawEllipse(to(p), 2.5, 2.5);
    painter.setBrush(ColorOf(kEventColor));
    for (int i = 0; i < look.markCount; ++i)
        painter.drawEllipse(to(look.marks[static_cast<std::size_t>(i)]), kMarkRadius, kMarkRadius);
    painter.setBrush(Qt::NoBrush);

    const QColor text = ColorOf(kLabelColor);
    painter.setPen(text);
    if (!look.blank) {
        for (const AxisNumber& n : layout_.numbers)
            if (n.shown)
                DrawText(painter, texts_, n.box,
                         NumberText(n.metres, n.time, n.time ? layout_.ctStep : layout_.xStep));
    }
    if (!look.blank) {
        for (std::size_t i = 0; i < layout_.numberedTicks.size(); ++i)
            DrawText(painter, texts_, layout_.tickNumbers[i],
                     QString::fromStdString(ReadingText(d.ticks[layout_.numberedTicks[i]].reading)));
    }
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        const PlacedLabel& placed = layout_.labels[i];
        if (!placed.placed || (look.blank && !d.labels[i].argument.empty())) continue;
        if (placed.leader) {
            painter.setPen(QPen(text, 0.8));
            painter.drawLine(QPointF(placed.anchorX, placed.anchorY),
                             QPointF(placed.leaderX, placed.leaderY));
            painter.setPen(text);
        }
        DrawText(painter, texts_, placed.box, DiagramLabelText(d.labels[i]));
    }
    for (std::size_t i = 0; i < layout_.hyperbolaLabels.size(); ++i) {
        if (layout_.hyperbolaLabels[i].placed)
            DrawText(painter, texts_, layout_.hyperbolaLabels[i].box,
                     DiagramLabelText(layout_.calibration.hyperbolaLabels[i]));
    }
    painter.setPen(ColorOf(kEventColor));
    for (int i = 0; i < look.markCount; ++i) {
        const PlacedLabel& mark = layout_.marks[static_cast<std::size_t>(i)];
        if (mark.placed)
            DrawText(painter, texts_, mark.box, i == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    }

    // The legend: a piece of each kind of line, and its name.
    for (int i = 0; i < layout_.legendCount; ++i) {
        const LegendEntry& entry = LegendEntryOf(d, i);
        const int row = i / layout_.legendColumns;
        const int column = i % layout_.legendColumns;
        const double left = layout_.legend.left + column * layout_.legendColumnWidth + kLabelGap;
        const double top = layout_.legend.top + kLabelGap + row * measure.LineHeight();
        const double middle = top + measure.LineHeight() / 2;
        const PartStyle style = LegendStyle(entry);
        painter.setPen(PenOf(style, style.width));
        painter.drawLine(QPointF(left, middle), QPointF(left + 18, middle));
        painter.setPen(text);
        DrawText(painter, texts_, {left + 18 + kLabelGap, top, 0, 0}, DiagramLegendText(entry));
    }
    painter.restore();
}

}  // namespace velox
