#include "diagram_painter.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>

#include "diagram_style.h"

namespace velox {
namespace {

// Room around the diagram, in pixels, for the labels that stand beside its edges.
constexpr double kSideMargin = 80.0;
constexpr double kTopMargin = 24.0;
constexpr double kBottomMargin = 12.0;
constexpr double kLabelGap = 3.0;
constexpr double kMinTickGap = 2.5;
constexpr double kReadableShare = 2.0 / 3.0;

constexpr DiagramPart kDrawOrder[] = {
    DiagramPart::Axis,      DiagramPart::Light,     DiagramPart::ParkedLeft,
    DiagramPart::ParkedRight, DiagramPart::RearClock, DiagramPart::FrontClock,
    DiagramPart::NowParked, DiagramPart::NowShip};

QColor ColorOf(const char* hex) { return QColor(QLatin1String(hex)); }

// Diagram metres to pixels of the area: one scale for both axes, centred, later upwards. A
// long slow crossing is far taller than wide; when the whole would leave it thinner than two
// thirds of the width, the panel keeps that scale and shows the latest part, the present at the
// top.
class ToScreen {
  public:
    ToScreen(const QRectF& area, const DiagramBounds& b, DiagramFit fit) : bounds_(b) {
        const double width = std::max(b.maxX - b.minX, 1e-9);
        const double height = std::max(b.maxCt - b.minCt, 1e-9);
        const double room = std::max(area.width() - 2 * kSideMargin, 1.0);
        const double roomUp = std::max(area.height() - kTopMargin - kBottomMargin, 1.0);
        scale_ = std::min(room / width, roomUp / height);
        if (fit == DiagramFit::PresentReadable)
            scale_ = std::max(scale_, room / width * kReadableShare);
        left_ = area.center().x() - width * scale_ / 2;
        const double top = area.top() + kTopMargin;
        bottom_ = height * scale_ <= roomUp ? top + (roomUp + height * scale_) / 2
                                            : top + height * scale_;
    }
    QPointF operator()(DiagramPoint p) const {
        return {left_ + (p.x - bounds_.minX) * scale_, bottom_ - (p.ct - bounds_.minCt) * scale_};
    }

  private:
    DiagramBounds bounds_;
    double scale_ = 1.0;
    double left_ = 0.0;
    double bottom_ = 0.0;
};

QPen PenOf(const PartStyle& style, double width) {
    QPen pen(ColorOf(style.color), width);
    pen.setCapStyle(Qt::FlatCap);
    if (style.dashed) pen.setDashPattern({4.0, 2.0});
    return pen;
}

}  // namespace

QString DiagramLabelText(const DiagramLabel& label) {
    const QString text = QCoreApplication::translate("velox::SpacetimeDiagram", label.source);
    return label.argument.empty() ? text : text.arg(QString::fromStdString(label.argument));
}

void DiagramPainter::Paint(QPainter& painter, const QRectF& area, const SpacetimeDiagram& d,
                           DiagramFit fit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, ColorOf(kDiagramBackground));
    painter.setClipRect(area);
    const ToScreen to(area, d.bounds, fit);

    QPolygonF ship;
    for (const DiagramPoint& p : d.ship) ship << to(p);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorOf(kShipFill));
    // The band of a long crossing reaches far past the area, and the antialiasing rasterizer
    // pays for every row of it; cut to the area, it costs a fifth.
    painter.drawPolygon(ship.intersected(QPolygonF(area)));
    painter.setBrush(Qt::NoBrush);

    for (const DiagramPart part : kDrawOrder) {
        const PartStyle style = StyleOf(part);
        batch_.clear();
        for (const DiagramLine& line : d.lines) {
            if (line.part != part) continue;
            const QLineF onScreen(to(line.from), to(line.to));
            // Lines scrolled away entirely cost the rasterizer nearly as much as drawn ones.
            if (std::min(onScreen.y1(), onScreen.y2()) > area.bottom() ||
                std::max(onScreen.y1(), onScreen.y2()) < area.top())
                continue;
            batch_.push_back(onScreen);
        }
        painter.setPen(PenOf(style, style.width));
        painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));

        // A clock's ticks in its own colour, across its worldline, one pixel wide: the
        // rasterizer's fast path, which matters for the thousands of a long crossing. Where the
        // crossing packs them closer than that they would paint one solid bar many times over,
        // so ticks too close to the last one drawn are left out, and those scrolled away.
        batch_.clear();
        QPointF last(-1e9, -1e9);
        for (const DiagramTick& tick : d.ticks) {
            if (tick.clock != part) continue;
            const QPointF at = to(tick.at);
            if ((at - last).manhattanLength() < kMinTickGap || !area.contains(at)) continue;
            batch_.emplace_back(at.x() - kTickHalfLength, at.y(), at.x() + kTickHalfLength, at.y());
            last = at;
        }
        painter.setPen(PenOf(style, kTickWidth));
        painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
    }

    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(kLabelSize));
    painter.setFont(font);
    painter.setPen(ColorOf(kLabelColor));
    const QFontMetricsF metrics(font);
    for (const DiagramLabel& label : d.labels) {
        const QString text = DiagramLabelText(label);
        QPointF at = to(label.at) + QPointF(kLabelGap, -kLabelGap);
        if (label.anchor == DiagramLabel::Anchor::End)
            at.rx() -= metrics.horizontalAdvance(text) + 2 * kLabelGap;
        painter.drawText(at, text);
    }
    painter.restore();
}

}  // namespace velox
