#include "diagram_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QBuffer>

#include "diagram_painter.h"
#include "diagram_svg.h"

namespace velox {
namespace {

// The drawing with its labels in the user's language, as the window shows them.
QByteArray SvgBytes(SpacetimeDiagram diagram) {
    for (DiagramLabel& label : diagram.labels) label.text = DiagramLabelText(label).toStdString();
    const std::string svg = DiagramSvg(diagram);
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

QByteArray PngBytes(const SpacetimeDiagram& diagram) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return DiagramImage(diagram).save(&buffer, "PNG") ? bytes : QByteArray();
}

// Standard output gets the text form.
bool IsSvgName(const QString& path) {
    return path == QLatin1String(OutputFile::kStandardOutput) ||
           QFileInfo(path).suffix().toLower() == QLatin1String("svg");
}

}  // namespace

QImage DiagramImage(const SpacetimeDiagram& diagram, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    DiagramPainter().Paint(painter, QRectF(QPointF(0, 0), size), diagram);
    return image;
}

bool WriteDiagram(OutputFile& file, const DiagramInput& input, DiagramFrame frame,
                  bool commit) {
    SpacetimeDiagram diagram;
    BuildDiagram(input, frame, diagram);
    const QByteArray bytes = IsSvgName(file.Name()) ? SvgBytes(diagram) : PngBytes(diagram);
    if (bytes.isEmpty()) {
        file.FailToEncode();
        return false;
    }
    return WriteWholeFile(file, bytes, commit);
}

QString SaveDiagram(const QString& path, const DiagramInput& input, DiagramFrame frame) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png"))
        return QCoreApplication::translate(
                   "SaveDiagram",
                   "Cannot save the diagram as \"%1\": the name must end in .svg or .png.")
            .arg(path);
    OutputFile file(path);
    return WriteDiagram(file, input, frame) ? QString() : file.WindowMessage();
}

}  // namespace velox
