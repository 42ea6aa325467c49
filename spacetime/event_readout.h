#pragma once

#include <string>
#include <vector>

#include "event_interval.h"
#include "spacetime_diagram.h"
#include "wording.h"

namespace velox {

// The translation context of the interval's texts, which the readouts of the crossing's events
// and of the student's own events share.
inline constexpr const char* kIntervalTextContext = "velox::IntervalText";

// A value to three decimals. Rounded to zero at the digits shown, it keeps no sign: a difference
// that rounding left a hair below zero reads 0.000, not −0.000.
std::string ThreeDecimals(double value, const Wording& words);

// The diagram's event readout in the user's language: what the desktop's panel and the page show
// for the chosen events, built once here.

// An event as the Event A and Event B lists name it: "t = 401.000 ns: rear reads 320.800 ns".
std::string EventChoiceText(const NotableEvent& event, const Wording& words);

// Where a chosen event is in the lists' events now: 1 for the first, 0 when it is not there (a
// new speed moves every event, and a choice stays only where its event still is).
int ListedIndexOf(const std::vector<NotableEvent>& events, const NotableEvent& chosen);

// The entry of the lists that chooses no event.
std::string NoEventText(const Wording& words);

// The readout, one line each, joined by '\n': each chosen event's (c·t, x, t) and
// (c·t′, x′, t′); for two events Δt and Δx, Δt′ and Δx′ (with the ship frame's order where it
// differs from the parked frame's), and the interval (c·Δt)² − Δx² in both frames with its kind.
// a or b may be null; with neither, a line saying how to choose one. lightSpeed in m/s.
std::string EventReadoutText(const EventCoordinates* a, const EventCoordinates* b,
                             double lightSpeed, const Wording& words);

}  // namespace velox
