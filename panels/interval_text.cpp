#include "interval_text.h"

#include <QLocale>
#include <cmath>

namespace velox {

QString IntervalText::WithKind(const QString& line, IntervalKind kind) {
    QString name;
    switch (kind) {
        case IntervalKind::Timelike: name = tr("timelike"); break;
        case IntervalKind::Lightlike: name = tr("lightlike"); break;
        case IntervalKind::Spacelike: name = tr("spacelike"); break;
    }
    //: The interval of two events, then its kind (timelike, lightlike, spacelike).
    return tr("%1: %2").arg(line, name);
}

QString IntervalText::WithShipOrder(const QString& line, const EventInterval& interval) {
    if (!interval.OrderDiffers()) return line;
    QString order;
    switch (interval.shipOrder) {
        case TimeOrder::BLater: order = tr("A first"); break;
        case TimeOrder::BEarlier: order = tr("B first"); break;
        case TimeOrder::Together: order = tr("A and B at once"); break;
    }
    //: The two events' separation in the ship frame, then which of them happens first there.
    return tr("%1 (%2, unlike the parked frame)").arg(line, order);
}

QString IntervalText::Number(double squareMetres) {
    if (squareMetres == 0.0) return QLocale().toString(0);
    QLocale here;
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounded to zero at the digits shown, a value keeps no sign.
    return here.toString(std::abs(squareMetres) < 0.0005 ? 0.0 : squareMetres, 'f', 3);
}

}  // namespace velox
