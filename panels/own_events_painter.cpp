/*
 * Draws the student's events as lettered squares, and the keyboard's cursor as a cross, over a
 * diagram already laid out. Events are stored in the parked frame; each paint boosts them to the
 * diagram's frame and then maps them to canvas pixels, so a change of frame needs only a repaint.
 */
#include "own_events_painter.h"

#include <QPainter>
#include <QString>

#include "diagram_style.h"
#include "frame_boost.h"

namespace velox {
namespace {

constexpr double kHalfSquare = kOwnHalfSquare;

// The letters, made once: a repaint makes no strings.
const QString& Letter(char name) {
    static const std::array<QString, OwnEvents::kMost> letters = [] {
        std::array<QString, OwnEvents::kMost> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = QString(QChar(static_cast<char16_t>(u'A' + i)));
        return all;
    }();
    // Keeps the index inside the array: 'C' gives 2, and a name outside the range gets the nearest
    // letter.
    const int index = std::clamp(name - 'A', 0, static_cast<int>(OwnEvents::kMost) - 1);
    return letters[static_cast<std::size_t>(index)];
}

}  // namespace

QPointF OwnEventAt(const OwnEvent& event, const DiagramMap& map, double frameBeta) {
    const DiagramPoint p = Boosted(event.parked, frameBeta);
    return {map.ToX(p.x), map.ToY(p.ct)};
}

void PaintOwnEvents(QPainter& painter, const DiagramLayout& layout, const OwnEventsLook& look) {
    const bool anyEvent = look.events != nullptr && !look.events->All().empty();
    if (!anyEvent && !look.cursorShown) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF plot(layout.plot.left, layout.plot.top, layout.plot.width, layout.plot.height);
    // Wider than the plot by half a square on each side, so that an event exactly on the edge
    // keeps its whole square.
    painter.setClipRect(plot.adjusted(-kHalfSquare, -kHalfSquare, kHalfSquare, kHalfSquare));
    const QColor color(kOwnEventColor);
    if (anyEvent) {
        for (const OwnEvent& e : look.events->All()) {
            const QPointF at = OwnEventAt(e, layout.map, look.frameBeta);
            // An empty slot holds '\0', which matches no letter.
            const bool chosen = e.name == look.chosen[0] || e.name == look.chosen[1];
            painter.setPen(QPen(color, 1.5));
            // A square that is not chosen is filled with the background colour, which hides the
            // diagram's lines behind it.
            painter.setBrush(chosen ? QBrush(color) : QBrush(QColor(kDiagramBackground)));
            painter.drawRect(QRectF(at.x() - kHalfSquare, at.y() - kHalfSquare, 2 * kHalfSquare,
                                    2 * kHalfSquare));
            painter.setPen(QColor(kLabelColor));
            painter.drawText(at + QPointF(kHalfSquare + 2, -kHalfSquare - 1), Letter(e.name));
        }
    }
    if (look.cursorShown) {
        painter.setPen(QPen(QColor(kEventColor), 1.0));
        const QPointF c = look.cursor;
        painter.drawLine(c - QPointF(kCursorArm, 0), c + QPointF(kCursorArm, 0));
        painter.drawLine(c - QPointF(0, kCursorArm), c + QPointF(0, kCursorArm));
    }
    painter.restore();
}

}  // namespace velox
