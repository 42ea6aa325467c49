#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

#include "spacetime_diagram.h"

class QPainter;

namespace velox {

// Whole: all of the crossing, however thin that makes it. PresentReadable: all of it as long
// as it stays at least two thirds as wide as it could be, else the latest part with the present.
enum class DiagramFit { Whole, PresentReadable };

// Draws a spacetime diagram with QPainter, antialiased, scaled alike in x and c·t (so light
// stays at 45°) to fit the whole diagram into an area, later upwards. Keeps its line buffer
// from one drawing to the next.
// A label's text in the user's language.
QString DiagramLabelText(const DiagramLabel& label);

class DiagramPainter {
  public:
    void Paint(QPainter& painter, const QRectF& area, const SpacetimeDiagram& diagram,
               DiagramFit fit = DiagramFit::Whole);

  private:
    std::vector<QLineF> batch_;
};

}  // namespace velox
