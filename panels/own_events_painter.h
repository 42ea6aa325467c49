#pragma once

#include <QPointF>
#include <array>

#include "diagram_layout.h"
#include "own_events.h"

class QPainter;

namespace velox {

// What a student added to the diagram and where the keyboard's cursor is.
struct OwnEventsLook {
    const OwnEvents* events = nullptr;
    double frameBeta = 0.0;            // the diagram's frame, relative to the parked frame
    std::array<char, 2> chosen{};      // '\0' for none
    bool cursorShown = false;
    QPointF cursor;                    // canvas pixels
};

// Draws the student's events over a diagram laid out as layout says: a square each (filled when
// chosen) with its letter, and the cursor as a cross. Nothing when there is nothing to draw.
void PaintOwnEvents(QPainter& painter, const DiagramLayout& layout, const OwnEventsLook& look);

// The point of the canvas where event is drawn.
QPointF OwnEventAt(const OwnEvent& event, const DiagramMap& map, double frameBeta);

}  // namespace velox
