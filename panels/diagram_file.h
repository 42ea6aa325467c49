#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "diagram_input.h"
#include "diagram_painter.h"
#include "diagram_setup.h"
#include "output_file.h"
#include "spacetime_diagram.h"

namespace velox {

// The size of a saved PNG, pixels.
inline constexpr QSize kDiagramImageSize{800, 800};

// The diagram drawn as the panel draws it, into an image of the given size.
QImage DiagramImage(const SpacetimeDiagram& diagram, QSize size = kDiagramImageSize,
                    const DiagramLook& look = {});

// Writes the diagram of input seen from frame through file: SVG if its name ends in .svg (any
// case) or is "-" (standard output), PNG otherwise (see WriteWholeFile). False, with file's reason, if it could not.
// look: the worksheet variant, a transparent background, hyperbolae and chosen events (its fit
// is always the whole crossing); texts and numbers in the user's language and locale.
// setup, when given, draws the diagram in its frame (in place of frame) with its events.
bool WriteDiagram(OutputFile& file, const DiagramInput& input, DiagramFrame frame,
                  bool commit = true, const DiagramLook& look = {},
                  const DiagramSetup* setup = nullptr);

// Writes the diagram of input seen from frame to path: SVG or PNG by the name's ending (.svg,
// .png, any case). Written beside the target and renamed into place, so a failure leaves no
// partial file. Needs no window, only a Gui application (for the PNG's text). Returns an empty
// string, or a message saying what went wrong.
QString SaveDiagram(const QString& path, const DiagramInput& input, DiagramFrame frame,
                    const DiagramLook& look = {});

}  // namespace velox
