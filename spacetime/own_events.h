#pragma once

#include <array>
#include <string>
#include <vector>

#include "event_interval.h"
#include "spacetime_diagram.h"

namespace velox {

// An event a student places on the diagram: a letter and where it is in the parked frame, so
// that it stays the same event whatever frame the diagram is drawn in.
struct OwnEvent {
    char name = 'A';
    DiagramPoint parked;  // x and c·t, m
};

// Up to 26 events named A to Z, each given and moved in the diagram's frame at the moment.
class OwnEvents {
  public:
    static constexpr std::size_t kMost = 26;

    OwnEvents() { events_.reserve(kMost); }
    // Adds an event at `at` in the frame moving at frameBeta (relative to the parked frame),
    // named by the first free letter; '\0' when all 26 are taken or at is not a finite point.
    char Add(DiagramPoint at, double frameBeta);
    // Moves the event named to `at` in the frame moving at frameBeta; false if there is none.
    bool Move(char name, DiagramPoint at, double frameBeta);
    bool Remove(char name);
    // Puts events in place of all there are (a setup opened); false, changing nothing, unless
    // there are at most 26, named A to Z in order, each once, at finite points.
    bool Assign(const std::vector<OwnEvent>& events);
    void Clear() { events_.clear(); }
    const OwnEvent* Find(char name) const;
    // Ordered by name.
    const std::vector<OwnEvent>& All() const { return events_; }

  private:
    std::vector<OwnEvent> events_;
};

// The one or two of a student's events chosen for the readout: the latest two choices, the
// earlier first; choosing one of them again keeps the pair.
class OwnChoice {
  public:
    void Choose(char name);
    // The one chosen last; '\0' for none.
    char Last() const { return chosen_[1] != '\0' ? chosen_[1] : chosen_[0]; }
    // Drops choices of events no longer there.
    void Keep(const OwnEvents& events);
    const std::array<char, 2>& Chosen() const { return chosen_; }

  private:
    std::array<char, 2> chosen_{};
};

// One event's (x, c·t) in the diagram's frame, the parked and the ship frame, metres.
struct OwnEventReading {
    DiagramPoint frame;
    DiagramPoint parked;
    DiagramPoint ship;
};
OwnEventReading ReadingOf(const OwnEvent& event, double frameBeta, double shipBeta);

// From a to b: the differences in the diagram's frame, the interval (c·Δt)² − Δx² (the same in
// every frame; exactly 0 for a lightlike pair) and its kind, the proper time a clock going from
// one to the other takes (timelike) or the length between them in the frame where they happen at
// once (spacelike), and whether the parked and the ship frame put them in different orders.
struct OwnPairReading {
    DiagramPoint difference;  // Δx, c·Δt in the diagram's frame, m
    double interval = 0.0;    // m²
    IntervalKind kind = IntervalKind::Lightlike;
    double properTime = 0.0;    // s, timelike only
    double properLength = 0.0;  // m, spacelike only
    bool orderDiffers = false;  // between the parked and the ship frame
};
OwnPairReading PairReadingOf(const OwnEvent& a, const OwnEvent& b, double frameBeta,
                             double shipBeta, double lightSpeed);

// A worldline a student draws: straight at a velocity through one event, or two straight legs
// through three (the twins), each with the proper time along it.
struct OwnWorldline {
    enum class Kind { Inertial, TwoLegs };
    Kind kind = Kind::Inertial;
    std::array<char, 3> through{};  // event names: one for Inertial, three for TwoLegs
    double beta = 0.0;              // Inertial: velocity in the parked frame, a fraction of c
};

// Where a worldline runs, parked (x, c·t): an inertial one between the parked times fromCt and
// toCt, two legs through their events. valid is false when an event is missing, a velocity is
// not below c or a leg is not timelike forwards in time (no clock could go that way).
struct WorldlinePath {
    std::array<DiagramPoint, 3> points{};
    int count = 0;
    double properTime = 0.0;  // s, along the whole path
    bool valid = false;
};
WorldlinePath PathOf(const OwnWorldline& line, const OwnEvents& events, double fromCt,
                     double toCt, double lightSpeed);

// The velocity (a fraction of c, parked frame) of the frame a worldline rests in: an inertial
// one's, or a two-leg path's first leg's; NaN when it has none below the frame control's limit.
double RestFrameBetaOf(const OwnWorldline& line, const OwnEvents& events);

}  // namespace velox
