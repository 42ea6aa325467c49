/*
 * Stores a student's lettered events and works out their coordinates, intervals and worldlines.
 * Positions are kept in the parked frame: Add and Move convert from the diagram's frame with the
 * opposite velocity, and ReadingOf and PairReadingOf convert back for display. Choices and
 * worldlines refer to events by letter and look them up through Find, so they have to cope with a
 * letter that is gone; OwnChoice drops such letters when Keep is called after a change.
 */
#include "own_events.h"

#include <algorithm>
#include <cmath>

#include "frame_boost.h"

namespace velox {
namespace {

bool Finite(DiagramPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.ct);
}

// The interval's tools work in seconds: an event in parked (x, c·t) in both frames.
EventCoordinates Coordinates(const OwnEvent& e, double shipBeta, double lightSpeed) {
    // Dividing c·t by c gives seconds, and the ship's fraction of c becomes m/s. shipBeta is not
    // clamped here and must lie strictly between -1 and 1, since CoordinatesOf divides by 1/gamma.
    return CoordinatesOf(e.parked.x, e.parked.ct / lightSpeed, shipBeta * lightSpeed, lightSpeed);
}

}  // namespace

char OwnEvents::Add(DiagramPoint at, double frameBeta) {
    if (events_.size() >= kMost || !Finite(at)) return '\0';
    char name = 'A';
    auto place = events_.begin();
    // The list is sorted by letter, so the first entry that breaks the run A, B, C marks both the
    // free letter and where to insert it: with A, B and D present, C goes in before D. Having
    // fewer than 26 entries keeps the letter at Z or below.
    while (place != events_.end() && place->name == name) {
        ++place;
        ++name;
    }
    events_.insert(place, OwnEvent{name, Boosted(at, -ClampFrameBeta(frameBeta))});
    return name;
}

bool OwnEvents::Move(char name, DiagramPoint at, double frameBeta) {
    if (!Finite(at)) return false;
    for (OwnEvent& e : events_) {
        if (e.name != name) continue;
        e.parked = Boosted(at, -ClampFrameBeta(frameBeta));
        return true;
    }
    return false;
}

bool OwnEvents::Remove(char name) {
    const auto found = std::find_if(events_.begin(), events_.end(),
                                    [name](const OwnEvent& e) { return e.name == name; });
    if (found == events_.end()) return false;
    // The other events keep their letters, and the next Add hands out the freed one again. A
    // choice that still holds it would then mean the new event, unless Keep ran in between.
    events_.erase(found);
    return true;
}

bool OwnEvents::Assign(const std::vector<OwnEvent>& events) {
    if (events.size() > kMost) return false;
    // One below 'A', so that A itself passes the test for strictly rising letters. Gaps are fine:
    // A, C is accepted, while A, A and B, A are refused.
    char after = 'A' - 1;
    for (const OwnEvent& e : events) {
        if (e.name <= after || e.name > 'Z' || !Finite(e.parked)) return false;
        after = e.name;
    }
    events_ = events;
    return true;
}

// The pointer leads into the vector, whose entries shift on Add and Remove; hold on to the letter,
// not the pointer, across changes.
const OwnEvent* OwnEvents::Find(char name) const {
    for (const OwnEvent& e : events_)
        if (e.name == name) return &e;
    return nullptr;
}

void OwnChoice::Choose(char name) {
    // With A and B chosen, C gives B and C, while choosing B again changes nothing.
    if (name == '\0' || name == chosen_[0] || name == chosen_[1]) return;
    if (chosen_[0] == '\0')
        chosen_[0] = name;
    else if (chosen_[1] == '\0')
        chosen_[1] = name;
    else
        chosen_ = {chosen_[1], name};
}

void OwnChoice::Keep(const OwnEvents& events) {
    for (char& name : chosen_)
        if (events.Find(name) == nullptr) name = '\0';
    // Choose fills the first slot before the second, so a lone survivor moves up: A and B become
    // just B once A is gone.
    if (chosen_[0] == '\0') std::swap(chosen_[0], chosen_[1]);
}

OwnEventReading ReadingOf(const OwnEvent& event, double frameBeta, double shipBeta) {
    return {Boosted(event.parked, ClampFrameBeta(frameBeta)), event.parked,
            Boosted(event.parked, shipBeta)};
}

OwnPairReading PairReadingOf(const OwnEvent& a, const OwnEvent& b, double frameBeta,
                             double shipBeta, double lightSpeed) {
    OwnPairReading r;
    const double beta = ClampFrameBeta(frameBeta);
    const DiagramPoint fa = Boosted(a.parked, beta);
    const DiagramPoint fb = Boosted(b.parked, beta);
    r.difference = {fb.x - fa.x, fb.ct - fa.ct};
    // Worked out from the parked and ship coordinates, so frameBeta affects the differences above
    // but not the interval, its kind or the order.
    const EventInterval interval = IntervalOf(Coordinates(a, shipBeta, lightSpeed),
                                              Coordinates(b, shipBeta, lightSpeed), lightSpeed);
    r.kind = interval.kind;
    r.interval = interval.interval;
    r.orderDiffers = interval.OrderDiffers();
    if (r.kind == IntervalKind::Timelike) r.properTime = std::sqrt(r.interval) / lightSpeed;
    // The interval is negative for a spacelike pair, hence the sign: 3 m of c·Δt and 4 m of Δx
    // give 9 - 16 = -7 m² and a length of about 2.646 m.
    if (r.kind == IntervalKind::Spacelike) r.properLength = std::sqrt(-r.interval);
    return r;
}

WorldlinePath PathOf(const OwnWorldline& line, const OwnEvents& events, double fromCt,
                     double toCt, double lightSpeed) {
    WorldlinePath path;
    if (line.kind == OwnWorldline::Kind::Inertial) {
        const OwnEvent* e = events.Find(line.through[0]);
        const double u = line.beta;
        // The negated comparisons also turn away a NaN velocity or time, leaving the path empty
        // and not valid.
        if (e == nullptr || !(std::abs(u) < 1.0) || !(fromCt < toCt)) return path;
        const auto at = [&](double ct) {
            return DiagramPoint{e->parked.x + u * (ct - e->parked.ct), ct};
        };
        path.points[0] = at(fromCt);
        path.points[1] = at(toCt);
        path.count = 2;
        // The product equals 1 - u² but loses less precision when u is close to 1. At u = 0.6 the
        // root is 0.8, so 10 m of c·t take the clock 8 m / c, about 26.7 ns.
        path.properTime = (toCt - fromCt) * std::sqrt((1.0 - u) * (1.0 + u)) / lightSpeed;
        path.valid = true;
        return path;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const OwnEvent* e = events.Find(line.through[i]);
        if (e == nullptr) return path;
        path.points[i] = e->parked;
    }
    // Set before the legs are checked, so a refused path may still carry points and the first
    // leg's time; valid is what tells whether to use them.
    path.count = 3;
    for (std::size_t leg = 0; leg < 2; ++leg) {
        // The letters are mere fillers, as PairReadingOf does not read them. Both velocities can
        // be 0 because just the kind and the proper time are used.
        const OwnEvent from{'A', path.points[leg]};
        const OwnEvent to{'B', path.points[leg + 1]};
        const OwnPairReading r = PairReadingOf(from, to, 0.0, 0.0, lightSpeed);
        // The kind does not say which event comes first, so the direction in time needs its own
        // test.
        const bool forwards = to.parked.ct > from.parked.ct;
        if (!forwards || r.kind == IntervalKind::Spacelike) return path;
        path.properTime += r.properTime;
    }
    path.valid = true;
    return path;
}

double RestFrameBetaOf(const OwnWorldline& line, const OwnEvents& events) {
    if (line.kind == OwnWorldline::Kind::Inertial)
        return std::abs(line.beta) <= kMostFrameBeta ? line.beta : NAN;
    const OwnEvent* a = events.Find(line.through[0]);
    const OwnEvent* b = events.Find(line.through[1]);
    if (a == nullptr || b == nullptr) return NAN;
    const double dct = b->parked.ct - a->parked.ct;
    // From (0, 0) to x = 3 m, c·t = 5 m this is 0.6. Two events at the same parked time divide by
    // zero here, and the test on dct below discards that result.
    const double beta = (b->parked.x - a->parked.x) / dct;
    return dct != 0.0 && std::abs(beta) <= kMostFrameBeta ? beta : NAN;
}

}  // namespace velox
