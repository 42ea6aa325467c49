#pragma once

#include <QCoreApplication>
#include <QString>

#include "event_interval.h"

namespace velox {

// The event readout's words for an interval (event_interval.h), in the user's language.
class IntervalText {
    Q_DECLARE_TR_FUNCTIONS(velox::IntervalText)

  public:
    // line, which shows the interval, followed by its kind: "…: lightlike".
    static QString WithKind(const QString& line, IntervalKind kind);
    // line, which shows the ship frame's separation, followed by the events' order there when
    // it is not the parked frame's: "… (B first, unlike the parked frame)".
    static QString WithShipOrder(const QString& line, const EventInterval& interval);
    // An interval in m² in the locale's notation, to three decimals: "0" for a lightlike pair,
    // never a negative zero.
    static QString Number(double squareMetres);
};

}  // namespace velox
