#pragma once

#include <QFont>
#include <QHash>
#include <QLineF>
#include <QStaticText>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "diagram_layout.h"
#include "spacetime_diagram.h"

class QPainter;

namespace velox {

// A label's text in the user's language, its number in the user's locale.
QString DiagramLabelText(const DiagramLabel& label);
// A legend entry's text in the user's language.
QString DiagramLegendText(const LegendEntry& entry);

// How to draw: the fit, the text size (1 = as designed), the worksheet variant without the
// numbers a student should find, a transparent background, and up to two chosen events.
struct DiagramLook {
    DiagramFit fit = DiagramFit::Whole;
    double textScale = 1.0;
    bool blank = false;
    bool transparent = false;
    bool hyperbolae = false;
    // The other frame's grid, ticks on its axes and the hyperbolae, labelled, in the legend too.
    bool calibration = false;
    bool large = false;  // a large diagram: narrower margins, so that the plot takes most room
    int markCount = 0;
    std::array<DiagramPoint, 2> marks{};
};

// Draws a spacetime diagram with QPainter, antialiased, scaled alike in x and c·t (so light
// stays at 45°) to fit an area, later upwards, its labels placed clear of each other
// (diagram_layout.h). Keeps its buffers and the texts it measured from one drawing to the next.
// The texts a diagram shows, each shaped once and kept with its width: from one frame to the
// next the labels, the legend and most numbers stay the same.
class DiagramTextCache {
  public:
    struct Entry {
        QStaticText text;
        double width = 0.0;
    };
    // The entry for text in font; forgets everything when the font changes or it grows large
    // (a long crossing scrolls through many numbers).
    const Entry& Get(const QString& text, const QFont& font);

  private:
    QFont font_;
    QHash<QString, Entry> entries_;
};

class DiagramPainter {
  public:
    void Paint(QPainter& painter, const QRectF& area, const SpacetimeDiagram& diagram,
               const DiagramLook& look = {});
    // Where the last drawing put things: for finding the event under a click.
    const DiagramLayout& Layout() const { return layout_; }

  private:
    static constexpr std::size_t kPartCount = static_cast<std::size_t>(DiagramPart::Axis) + 1;
    std::vector<QLineF> batch_;
    std::array<std::vector<QLineF>, kPartCount> lineBatches_;
    std::array<std::vector<QLineF>, kPartCount> tickBatches_;
    DiagramTextCache texts_;
    LabelPlacer placer_;
    DiagramLayout layout_;
};

}  // namespace velox
