#pragma once

#include <string>

#include "spacetime_diagram.h"

namespace velox {

// The chosen events as Copy readings appends them, in the readings' form
// "name\tvalue\tunit\n": event_a_t, event_a_x, event_a_t_prime, event_a_x_prime (ns and m),
// the same for event_b_, and with both the interval (c·Δt)² − Δx² in m²
// (exactly 0 for a lightlike pair, event_interval.h). a or b may be null;
// b without a counts as none.
std::string EventReadingsText(const EventCoordinates* a, const EventCoordinates* b,
                              double lightSpeed);

}  // namespace velox
