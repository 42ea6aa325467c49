#include "diagram_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>

#include "diagram_painter.h"
#include "diagram_svg.h"

namespace velox {
namespace {

QString CannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("SaveDiagram", "Cannot write \"%1\": %2").arg(path, reason);
}

// The drawing with its labels in the user's language, as the window shows them.
bool WriteSvg(QSaveFile& file, SpacetimeDiagram diagram, const DiagramLook& look) {
    for (DiagramLabel& label : diagram.labels) label.text = DiagramLabelText(label).toStdString();
    SvgOptions options;
    options.blank = look.blank;
    options.transparent = look.transparent;
    options.hyperbolae = look.hyperbolae;
    options.markCount = look.markCount;
    options.marks = look.marks;
    options.decimalPoint = QLocale().decimalPoint().toStdString();
    const auto& entries = LegendEntries(diagram.frame);
    for (std::size_t i = 0; i < entries.size(); ++i)
        options.legend[i] = DiagramLegendText(entries[i]).toStdString();
    const std::string svg = DiagramSvg(diagram, options);
    return file.write(svg.data(), static_cast<qint64>(svg.size())) ==
           static_cast<qint64>(svg.size());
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

QString SaveDiagram(const QString& path, const DiagramInput& input, DiagramFrame frame,
                    const DiagramLook& look) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == QLatin1String("svg");
    if (!svg && suffix != QLatin1String("png"))
        return QCoreApplication::translate(
                   "SaveDiagram",
                   "Cannot save the diagram as \"%1\": the name must end in .svg or .png.")
            .arg(path);

    SpacetimeDiagram diagram;
    BuildDiagram(input, frame, diagram);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path, file.errorString());
    const bool written = svg ? WriteSvg(file, diagram, look)
                             : DiagramImage(diagram, kDiagramImageSize, look).save(&file, "PNG");
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotWrite(path, reason);
    }
    if (!file.commit()) return CannotWrite(path, file.errorString());
    return {};
}

}  // namespace velox
