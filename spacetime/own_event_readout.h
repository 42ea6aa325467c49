#pragma once

#include <string>

#include "own_events.h"
#include "wording.h"

namespace velox {

// The readout of one or two of a student's events in the user's language, one line each, joined
// by '\n': each event's (c·t, x) in the diagram's frame (the parked frame's unprimed, the ship's
// primed, any other double primed), in the parked and in the ship frame; for two, the
// differences in the diagram's frame, the interval with its kind, the proper time or proper
// length between them and whether the parked and the ship frame order them alike. a or b may be
// null. lightSpeed in m/s.
std::string OwnEventReadoutText(const OwnEvent* a, const OwnEvent* b, double frameBeta,
                                double shipBeta, double lightSpeed, const Wording& words);

// The student's events as Copy readings appends them ("name\tvalue\tunit\n", C locale): each
// event's c·t and x in the diagram's frame (own_A_ct, own_A_x) and in the parked frame
// (own_A_ct_parked, own_A_x_parked), m; with two chosen, their interval (own_interval, m²,
// exactly 0 when lightlike). Empty without events.
std::string OwnEventReadingsText(const OwnEvents& events, const std::array<char, 2>& chosen,
                                 double frameBeta, double shipBeta, double lightSpeed);

}  // namespace velox
