#pragma once

#include "spacetime_diagram.h"

namespace velox {

// What the interval between two events says: whether light, something slower or nothing can
// go from one to the other.
enum class IntervalKind { Timelike, Lightlike, Spacelike };

// When b happens compared with a, in one frame.
enum class TimeOrder { BEarlier, Together, BLater };

// The interval (c·Δt)² − Δx² between a and b, in m², as both frames give it, what kind it is,
// and the order of the two events in each frame. The interval is the same in every frame, but
// each frame computes it from its own coordinates and so rounds differently: a pair on a light
// line, whose interval is zero in exact arithmetic, would come out as a tiny number of either
// sign. So a difference that is zero within the coordinates' rounding counts as zero: a
// lightlike pair has an interval of exactly 0 in both frames, and two events the same time
// within rounding happen together.
struct EventInterval {
    double interval = 0.0;       // parked frame
    double intervalPrime = 0.0;  // ship frame
    IntervalKind kind = IntervalKind::Timelike;
    TimeOrder parkedOrder = TimeOrder::Together;
    TimeOrder shipOrder = TimeOrder::Together;

    // The two frames disagree on which event comes first (or on whether they are
    // simultaneous); only a spacelike pair can.
    bool OrderDiffers() const { return parkedOrder != shipOrder; }
};

EventInterval IntervalOf(const EventCoordinates& a, const EventCoordinates& b,
                         double lightSpeed);

}  // namespace velox
