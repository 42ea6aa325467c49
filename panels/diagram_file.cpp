/*
 * Turns diagram input into SVG text or PNG bytes and writes them through an OutputFile.
 * WriteDiagram builds the diagram, boosted when a setup is given, picks the encoder by name and
 * encodes in memory first, so an encoding failure is reported before WriteWholeFile is called.
 * SaveDiagram puts a check of the name in front of it, while DiagramImage paints a ready diagram
 * with no file involved.
 */
#include "diagram_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QBuffer>

#include "diagram_painter.h"
#include "diagram_svg.h"
#include "frame_boost.h"
#include "own_events_painter.h"

namespace velox {
namespace {

// The drawing with its labels in the user's language, as the window shows them.
QByteArray SvgBytes(SpacetimeDiagram diagram, const DiagramLook& look,
                    const DiagramSetup* setup) {
    // diagram is a copy, so its labels can be overwritten with translated text without changing
    // the caller's.
    for (DiagramLabel& label : diagram.labels) label.text = DiagramLabelText(label).toStdString();
    SvgOptions options;
    options.blank = look.blank;
    options.transparent = look.transparent;
    options.hyperbolae = look.hyperbolae;
    options.calibration = look.calibration;
    options.hyperbolaLabel =
        QCoreApplication::translate("velox::SpacetimeDiagram", "c\u00b7\u03c4 = %1 m").toStdString();
    options.markCount = look.markCount;
    options.marks = look.marks;
    options.decimalPoint = QLocale().decimalPoint().toStdString();
    for (std::size_t i = 0; i < options.legend.size(); ++i)
        options.legend[i] = DiagramLegendText(LegendEntryOf(diagram, static_cast<int>(i))).toStdString();
    options.title = QCoreApplication::translate("velox::SpacetimeDiagram",
                                                SvgTitleSource(diagram.frame))
                        .toStdString();
    options.description =
        QCoreApplication::translate("velox::SpacetimeDiagram", SvgDescriptionSource())
            .toStdString();
    // The events are held in the parked frame; boosting them by the same frameBeta as the diagram
    // puts them in its coordinates.
    if (setup != nullptr)
        for (const OwnEvent& e : setup->events)
            options.own.push_back({e.name, Boosted(e.parked, setup->frameBeta), false});
    const std::string svg = DiagramSvg(diagram, options);
    // Copies the bytes, so the result outlives svg.
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

QByteArray PngBytes(const SpacetimeDiagram& diagram, const DiagramLook& look,
                   const DiagramSetup* setup) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image(kDiagramImageSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and with look.transparent the painter does not fill the
    // background.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        DiagramLook whole = look;
        whole.fit = DiagramFit::Whole;
        DiagramPainter diagramPainter;
        diagramPainter.Paint(painter, QRectF(QPointF(0, 0), kDiagramImageSize), diagram, whole);
        OwnEvents events;
        // When Assign refuses the events, the PNG is still drawn, without them.
        if (setup != nullptr && events.Assign(setup->events)) {
            OwnEventsLook own;
            own.events = &events;
            own.frameBeta = setup->frameBeta;
            // Needs the layout Paint has just worked out, so it must come after it.
            PaintOwnEvents(painter, diagramPainter.Layout(), own);
        }
    }
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

// Standard output gets the text form.
bool IsSvgName(const QString& path) {
    // "-" has no suffix, so it is tested by itself.
    return path == QLatin1String(OutputFile::kStandardOutput) ||
           QFileInfo(path).suffix().toLower() == QLatin1String("svg");
}

}  // namespace

QImage DiagramImage(const SpacetimeDiagram& diagram, QSize size, const DiagramLook& look) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DiagramLook whole = look;
    whole.fit = DiagramFit::Whole;
    DiagramPainter().Paint(painter, QRectF(QPointF(0, 0), size), diagram, whole);
    return image;
}

bool WriteDiagram(OutputFile& file, const DiagramInput& input, DiagramFrame frame,
                  bool commit, const DiagramLook& look, const DiagramSetup* setup) {
    SpacetimeDiagram diagram;
    if (setup != nullptr)
        BuildBoostedDiagram(input, setup->frameBeta, diagram);
    else
        BuildDiagram(input, frame, diagram);
    const QByteArray bytes = IsSvgName(file.Name()) ? SvgBytes(diagram, look, setup)
                                                    : PngBytes(diagram, look, setup);
    // An empty array is how PngBytes signals that encoding failed; file gets the reason before the
    // caller sees false.
    if (bytes.isEmpty()) {
        file.FailToEncode();
        return false;
    }
    return WriteWholeFile(file, bytes, commit);
}

QString SaveDiagram(const QString& path, const DiagramInput& input, DiagramFrame frame,
                    const DiagramLook& look) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // WriteDiagram would write lesson.jpg as PNG; here that name is refused, as is "-", which has
    // no suffix.
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png"))
        return QCoreApplication::translate(
                   "SaveDiagram",
                   "Cannot save the diagram as \"%1\": the name must end in .svg or .png.")
            .arg(path);
    OutputFile file(path);
    return WriteDiagram(file, input, frame, true, look) ? QString() : file.WindowMessage();
}

}  // namespace velox
