#include "spacetime_diagram.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>

#include "decimal_text.h"
#include "frame_boost.h"
#include "lorentz.h"

// The labels are English here; lupdate finds them by this mark, and the window translates them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace velox {
namespace {

// Parked seconds per frame; frame n is the event at (n + 1) ns, as the scene draws it.
constexpr double kSecondsPerFrame = 1e-9;
// The scene's frame counter never reaches this; it also bounds the number of ticks and pulses.
constexpr int kFrameLimit = 32760;
constexpr double kDefaultLightSpeed = 299792458.0;
constexpr double kMaxRatio = 0.999;

double FrameTime(int frame) {
    return (frame + 1) * kSecondsPerFrame;
}

// The parked times a diagram of in runs from and to: the crossing's first frame, the frame on
// screen.
struct CrossingTimes {
    double start;
    double now;
};
CrossingTimes TimesOf(const DiagramInput& in) {
    const int now = std::clamp(in.FrameCount, 0, kFrameLimit - 1);
    return {FrameTime(std::clamp(in.FirstFrame, 0, now)), FrameTime(now)};
}

// MapEvent with s = InverseGamma(velocity, lightSpeed) formed once for all events.
DiagramPoint MapEventAt(double x, double t, double v, double c, double s, DiagramFrame frame) {
    if (frame == DiagramFrame::Parked) return {x, c * t};
    const double shipX = (x - v * t) / s;
    return {shipX, c * LorentzTransformAt(ShipEvent{0.0, t, shipX, 0.0}, v, c, s).ShipT};
}

// Parked-frame builder: every event goes through Map on its way into out.
class Builder {
  public:
    Builder(const DiagramInput& in, DiagramFrame frame, SpacetimeDiagram& out,
            bool boosted = false, double beta = 0.0)
        : in_(in), frame_(frame), out_(out), boosted_(boosted), beta_(ClampFrameBeta(beta)) {
        c_ = std::isfinite(in.LightSpeed) && in.LightSpeed > 0 ? in.LightSpeed : kDefaultLightSpeed;
        v_ = std::isfinite(in.Velocity) ? std::clamp(in.Velocity, -kMaxRatio * c_, kMaxRatio * c_)
                                        : 0.0;
        s_ = InverseGamma(v_, c_);
        const CrossingTimes times = TimesOf(in);
        t0_ = times.start;
        tn_ = times.now;
        leftX_ = in.StationaryX;
        rightX_ = static_cast<double>(in.StationaryX) + in.ClockSpacing;
        minX_ = std::min({0.0, leftX_, rightX_});
        maxX_ = std::max({static_cast<double>(in.SceneWidth), leftX_, rightX_});
    }

    void Build() {
        // A later frame of the crossing last built keeps its ticks and events, which all come
        // before the new ones, and adds those; everything else is built anew.
        DiagramInput earlier = out_.builtFrom;
        earlier.FrameCount = in_.FrameCount;
        const CrossingTimes built = TimesOf(out_.builtFrom);
        extending_ = out_.built && out_.frame == frame_ && out_.boosted == boosted_ &&
                     out_.frameBeta == beta_ && earlier == in_ &&
                     built.start == t0_ && built.now <= tn_;
        if (extending_ && built.now == tn_) {
            out_.builtFrom = in_;
            return;
        }
        before_ = extending_ ? built.now : -1.0;
        if (!extending_) {
            out_.ticks.clear();
            out_.tickEnds.fill(0);
            out_.events.clear();
        }
        out_.frame = frame_;
        out_.boosted = boosted_;
        out_.frameBeta = beta_;
        out_.lines.clear();
        out_.labels.clear();
        out_.velocity = v_;
        out_.lightSpeed = c_;
        first_ = true;

        ParkedClock(leftX_, DiagramPart::ParkedLeft, 0);
        ParkedClock(rightX_, DiagramPart::ParkedRight, 1);
        eventsBefore_ = out_.events.size();
        runCount_ = 0;
        MovingClock(kRearClockShipX, DiagramPart::RearClock, 2);
        EndRun();
        MovingClock(kFrontClockShipX, DiagramPart::FrontClock, 3);
        EndRun();
        out_.ship = {ShipEnd(0.0, t0_), ShipEnd(kShipLength, t0_), ShipEnd(kShipLength, tn_),
                     ShipEnd(0.0, tn_)};
        for (const DiagramPoint& p : out_.ship) Grow(p);
        LightPulses();
        Line(minX_, tn_, maxX_, tn_, DiagramPart::NowParked);
        ShipSimultaneity();
        Passings();
        OrderEvents();
        out_.origin = Map(0.0, 0.0);
        Grow(out_.origin);
        Labels();
        LightToTheEdge();
        Axes();
        out_.built = true;
        out_.builtFrom = in_;
    }

  private:
    ShipEvent Ship(double shipX, double t) const {
        return LorentzTransformAt(ShipEvent{0.0, t, shipX, 0.0}, v_, c_, s_);
    }

    DiagramPoint Map(double x, double t) const {
        return boosted_ ? Boosted({x, c_ * t}, beta_) : MapEventAt(x, t, v_, c_, s_, frame_);
    }

    void Grow(DiagramPoint p) {
        DiagramBounds& b = out_.bounds;
        if (first_) {
            b = {p.x, p.x, p.ct, p.ct};
            first_ = false;
            return;
        }
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minCt = std::min(b.minCt, p.ct);
        b.maxCt = std::max(b.maxCt, p.ct);
    }

    void Line(double x1, double t1, double x2, double t2, DiagramPart part) {
        const DiagramLine line{Map(x1, t1), Map(x2, t2), part};
        Grow(line.from);
        Grow(line.to);
        out_.lines.push_back(line);
    }

    // The first tick's number of a clock whose ticks run from first to the reading at each
    // moment: the one after the last built when extending.
    double FirstNewTick(double first, double readingBefore) const {
        return extending_ ? std::max(first, std::floor(readingBefore / kTickInterval) + 1) : first;
    }

    // Puts a tick after the clock's (the clock-th) last one: each clock's ticks stay together.
    void AddTick(std::size_t clock, const DiagramTick& tick) {
        auto& ends = out_.tickEnds;
        out_.ticks.insert(out_.ticks.begin() + static_cast<std::ptrdiff_t>(ends[clock]), tick);
        for (std::size_t later = clock; later < ends.size(); ++later) ++ends[later];
    }

    void ParkedClock(double x, DiagramPart part, std::size_t clock) {
        Line(x, t0_, x, tn_, part);
        const double first = FirstNewTick(std::ceil(t0_ / kTickInterval), before_);
        const double last = std::floor(tn_ / kTickInterval);
        for (double k = first; k <= last; ++k)
            AddTick(clock, {Map(x, k * kTickInterval), part, k * kTickInterval});
    }

    // Parked time at which the ship clock at shipX reads reading: ShipT = T s - ShipX v / c^2.
    double TimeOfReading(double shipX, double reading) const {
        return (reading + shipX * v_ / (c_ * c_)) / s_;
    }

    void MovingClock(double shipX, DiagramPart part, std::size_t clock) {
        const ShipEvent start = Ship(shipX, t0_);
        const ShipEvent now = Ship(shipX, tn_);
        Line(start.X, t0_, now.X, tn_, part);
        const double first = FirstNewTick(std::ceil(start.ShipT / kTickInterval),
                                          extending_ ? Ship(shipX, before_).ShipT : 0.0);
        const double last = std::floor(now.ShipT / kTickInterval);
        const auto kind = part == DiagramPart::RearClock ? NotableEvent::Kind::RearTick
                                                         : NotableEvent::Kind::FrontTick;
        for (double k = first; k <= last; ++k) {
            const double t = TimeOfReading(shipX, k * kTickInterval);
            const double x = Ship(shipX, t).X;
            AddTick(clock, {Map(x, t), part, k * kTickInterval});
            out_.events.push_back({kind, x, t, k * kTickInterval});
        }
    }

    DiagramPoint ShipEnd(double shipX, double t) const { return Map(Ship(shipX, t).X, t); }

    // One pulse each way per turn of the left parked hand, from the moment it points up; each
    // followed from the start of the crossing (or its sending) until now or the scene's edge.
    void LightPulses() {
        const double reachRight = (maxX_ - leftX_) / c_;
        const double reachLeft = (leftX_ - minX_) / c_;
        for (double k = 0; k * kTurnPeriod <= tn_; ++k) {
            const double sent = k * kTurnPeriod;
            const double from = std::max(sent, t0_);
            const double toRight = std::min(tn_, sent + reachRight);
            const double toLeft = std::min(tn_, sent + reachLeft);
            if (sent >= t0_ && sent > before_)
                out_.events.push_back({NotableEvent::Kind::LightLeaves, leftX_, sent, 0.0});
            if (toRight > from)
                Line(leftX_ + c_ * (from - sent), from, leftX_ + c_ * (toRight - sent), toRight,
                     DiagramPart::Light);
            if (toLeft > from)
                Line(leftX_ - c_ * (from - sent), from, leftX_ - c_ * (toLeft - sent), toLeft,
                     DiagramPart::Light);
        }
        EndRun();
        for (double k = 0; rightX_ > leftX_ && k * kTurnPeriod <= tn_; ++k) {
            const double arrives = k * kTurnPeriod + (rightX_ - leftX_) / c_;
            if (arrives >= t0_ && arrives <= tn_ && arrives > before_)
                out_.events.push_back({NotableEvent::Kind::LightArrives, rightX_, arrives, 0.0});
        }
        EndRun();
    }

    // Earliest parked time first, ties broken by kind and place so that the order never
    // depends on how it was reached. The events came in runs already in that order (each
    // clock's ticks, the pulses leaving, the pulses arriving) and the few passings last: merged
    // run by run through storage kept from one frame to the next, they cost a fraction of a sort.
    void EndRun() { runs_[runCount_++] = out_.events.size(); }

    static bool Earlier(const NotableEvent& a, const NotableEvent& b) {
        if (a.t != b.t) return a.t < b.t;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.x < b.x;
    }

    // Merges the ordered events [from, middle) and [middle, to), through storage kept.
    void Merge(std::size_t from, std::size_t middle, std::size_t to) {
        const auto at = [this](std::size_t i) {
            return out_.events.begin() + static_cast<std::ptrdiff_t>(i);
        };
        std::vector<NotableEvent>& merged = out_.eventStorage;
        merged.clear();
        std::merge(at(from), at(middle), at(middle), at(to), std::back_inserter(merged), Earlier);
        std::copy(merged.begin(), merged.end(), at(from));
    }

    void OrderEvents() {
        std::vector<NotableEvent>& events = out_.events;
        std::sort(events.begin() + static_cast<std::ptrdiff_t>(runs_[runCount_ - 1]), events.end(),
                  Earlier);
        EndRun();
        for (std::size_t r = 1; r < runCount_; ++r) Merge(eventsBefore_, runs_[r - 1], runs_[r]);
        // The new events come after those kept, unless rounding put one a hair before.
        const std::size_t kept = eventsBefore_;
        if (kept > 0 && kept < events.size() && Earlier(events[kept], events[kept - 1]))
            Merge(0, kept, events.size());
    }

    // Where the scene's edge stops a pulse before the present, the drawing may reach farther (in
    // the ship frame it does): the pulse goes on, up to the present, as far as the drawing shows.
    void LightToTheEdge() {
        const DiagramBounds b = out_.bounds;
        for (double k = 0; k * kTurnPeriod <= tn_; ++k) {
            const double sent = k * kTurnPeriod;
            const double atRight = sent + (maxX_ - leftX_) / c_;
            const double atLeft = sent + (leftX_ - minX_) / c_;
            if (atRight < tn_)
                Clipped(Map(maxX_, atRight), Map(maxX_ + c_ * (tn_ - atRight), tn_), b);
            if (atLeft < tn_)
                Clipped(Map(minX_, atLeft), Map(minX_ - c_ * (tn_ - atLeft), tn_), b);
        }
    }

    // The part of the light line from a to b inside the bounds, if any.
    void Clipped(DiagramPoint a, DiagramPoint b, const DiagramBounds& box) {
        double from = 0.0;
        double to = 1.0;
        const double d[] = {b.x - a.x, b.ct - a.ct};
        const double start[] = {a.x, a.ct};
        const double low[] = {box.minX, box.minCt};
        const double high[] = {box.maxX, box.maxCt};
        for (int i = 0; i < 2; ++i) {
            if (d[i] == 0.0) {
                if (start[i] < low[i] || start[i] > high[i]) return;
                continue;
            }
            const double t1 = (low[i] - start[i]) / d[i];
            const double t2 = (high[i] - start[i]) / d[i];
            from = std::max(from, std::min(t1, t2));
            to = std::min(to, std::max(t1, t2));
        }
        // Less than a millimetre inside is none: in the parked frame the edge is the bounds'.
        if ((to - from) * std::hypot(d[0], d[1]) < 1e-3) return;
        out_.lines.push_back({{a.x + from * d[0], a.ct + from * d[1]},
                              {a.x + to * d[0], a.ct + to * d[1]},
                              DiagramPart::Light});
    }

    // Through the rear clock's present event to the event where the front clock shows the same
    // reading: later in parked time, since at equal parked times the front clock lags.
    void ShipSimultaneity() {
        const ShipEvent rear = Ship(kRearClockShipX, tn_);
        const double tMeet = TimeOfReading(kFrontClockShipX, rear.ShipT);
        const ShipEvent front = Ship(kFrontClockShipX, tMeet);
        Line(rear.X, tn_, front.X, tMeet, DiagramPart::NowShip);
        out_.lag = rear.ShipT - Ship(kFrontClockShipX, tn_).ShipT;
    }

    // A ship clock at ship metre shipX passes the parked clock at x when s shipX + v t = x.
    void Passings() {
        if (v_ == 0.0) return;
        using K = NotableEvent::Kind;
        const struct {
            double shipX;
            double x;
            K kind;
        } rows[] = {{kRearClockShipX, leftX_, K::RearPassesLeft},
                    {kRearClockShipX, rightX_, K::RearPassesRight},
                    {kFrontClockShipX, leftX_, K::FrontPassesLeft},
                    {kFrontClockShipX, rightX_, K::FrontPassesRight}};
        for (const auto& row : rows) {
            const double t = (row.x - s_ * row.shipX) / v_;
            if (t >= t0_ && t <= tn_ && t > before_) out_.events.push_back({row.kind, row.x, t, 0.0});
        }
    }

    DiagramLabel& Label(DiagramPoint at, const char* source, DiagramLabel::Anchor anchor,
                        DiagramLabel::Kind kind = DiagramLabel::Kind::Line) {
        DiagramLabel& label = out_.labels.emplace_back();
        label.at = at;
        label.text = source;
        label.anchor = anchor;
        label.source = source;
        label.kind = kind;
        return label;
    }

    void Labels() {
        using A = DiagramLabel::Anchor;
        // The parked clocks are named where the crossing starts, the ship's where it is now:
        // near the present the four would crowd each other.
        Label(Map(leftX_, t0_), QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "parked L"), A::End);
        Label(Map(rightX_, t0_), QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "parked R"),
              A::Start);
        Label(ShipEnd(kRearClockShipX, tn_), QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "rear"),
              A::End);
        Label(ShipEnd(kFrontClockShipX, tn_), QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "front"),
              A::Start);
        // Each line of simultaneity is named by its frame: in the ship frame the tilted one is
        // the parked frame's.
        Label(Map(minX_, tn_),
              QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "now, parked frame"), A::End);
        const DiagramLine& nowShip = out_.lines.back();
        Label(nowShip.to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "now, ship frame"),
              A::Start);

        // The lag where it is true: between the ship clocks' events at the same parked time.
        out_.lagEnds = {ShipEnd(kRearClockShipX, tn_), ShipEnd(kFrontClockShipX, tn_)};
        const DiagramPoint middle{(out_.lagEnds[0].x + out_.lagEnds[1].x) / 2,
                                  (out_.lagEnds[0].ct + out_.lagEnds[1].ct) / 2};
        // Nanoseconds with three decimals, as the Readings panel shows them; the C locale here,
        // the user's where it is shown.
        const double ns = out_.lag * 1e9;
        DiagramLabel& lag =
            Label(middle, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "lag %1 ns"), A::Start);
        lag.argument = FixedDecimal(ns, 3);
        lag.number = ns;
        lag.decimals = 3;
        lag.text.replace(lag.text.find("%1"), 2, lag.argument);
    }

    // A line through the origin in direction (dx, dct), clipped to the bounds.
    DiagramAxis AxisThroughOrigin(double dx, double dct, bool other, bool time) const {
        const DiagramBounds& b = out_.bounds;
        double from = -1e300;
        double to = 1e300;
        auto clip = [&](double d, double low, double high) {
            if (d == 0.0) {
                if (low > 0.0 || high < 0.0) to = from - 1;  // misses the box
                return;
            }
            const double a = low / d;
            const double z = high / d;
            from = std::max(from, std::min(a, z));
            to = std::min(to, std::max(a, z));
        };
        clip(dx, b.minX, b.maxX);
        clip(dct, b.minCt, b.maxCt);
        if (from > to) return {{}, {}, other, time};
        return {{from * dx, from * dct}, {to * dx, to * dct}, other, time};
    }

    void Axes() {
        if (boosted_) {
            BoostedAxes();
            return;
        }
        using A = DiagramLabel::Anchor;
        using K = DiagramLabel::Kind;
        // The other frame's axes lean by v/c, towards the light line in the parked frame and
        // away from it in the ship frame.
        const double beta = (frame_ == DiagramFrame::Parked ? 1.0 : -1.0) * v_ / c_;
        out_.otherBeta = beta;
        out_.axes = {AxisThroughOrigin(1, 0, false, false), AxisThroughOrigin(0, 1, false, true),
                     AxisThroughOrigin(1, beta, true, false),
                     AxisThroughOrigin(beta, 1, true, true)};
        const bool parked = frame_ == DiagramFrame::Parked;
        Label(out_.axes[0].to,
              parked ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x (m)")
                     : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x\u2032 (m)"),
              A::End, K::Axis);
        Label(out_.axes[1].to,
              parked ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t (m)")
                     : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t\u2032 (m)"),
              A::Start, K::Axis);
        Label(out_.axes[2].to,
              parked ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x\u2032")
                     : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x"),
              A::End, K::Axis);
        Label(out_.axes[3].to,
              parked ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t\u2032")
                     : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t"),
              A::Start, K::Axis);
        Label(out_.axes[1].to,
              parked ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "Parked frame")
                     : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "Ship frame"),
              A::Start, K::Title);
    }

    // In a frame of its own: its axes upright, the ship's and the parked frame's both leaning by
    // the velocity each has there.
    void BoostedAxes() {
        using A = DiagramLabel::Anchor;
        using K = DiagramLabel::Kind;
        const double ship = BetaSeenFrom(beta_, v_ / c_);
        const double parked = BetaSeenFrom(beta_, 0.0);
        out_.otherBeta = ship;
        out_.axes = {AxisThroughOrigin(1, 0, false, false), AxisThroughOrigin(0, 1, false, true),
                     AxisThroughOrigin(1, ship, true, false), AxisThroughOrigin(ship, 1, true, true),
                     AxisThroughOrigin(1, parked, true, false),
                     AxisThroughOrigin(parked, 1, true, true)};
        Label(out_.axes[0].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x\u2033 (m)"), A::End,
              K::Axis);
        Label(out_.axes[1].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t\u2033 (m)"),
              A::Start, K::Axis);
        Label(out_.axes[2].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x\u2032"), A::End,
              K::Axis);
        Label(out_.axes[3].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t\u2032"),
              A::Start, K::Axis);
        Label(out_.axes[4].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x"), A::End, K::Axis);
        Label(out_.axes[5].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "c\u00b7t"), A::Start,
              K::Axis);
        //: The title of a diagram drawn in a frame moving at %1 times the speed of light
        //: relative to the parked frame ("0.300").
        DiagramLabel& title =
            Label(out_.axes[1].to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "Frame at %1 c"),
                  A::Start, K::Title);
        title.argument = FixedDecimal(beta_, 3);
        title.number = beta_;
        title.decimals = 3;
        title.text.replace(title.text.find("%1"), 2, title.argument);
    }

    const DiagramInput& in_;
    DiagramFrame frame_;
    SpacetimeDiagram& out_;
    bool boosted_ = false;
    double beta_ = 0.0;
    double c_ = 0.0;
    double v_ = 0.0;
    double s_ = 1.0;  // 1 / gamma
    double t0_ = 0.0;
    double tn_ = 0.0;
    double leftX_ = 0.0;
    double rightX_ = 0.0;
    double minX_ = 0.0;
    double maxX_ = 0.0;
    bool first_ = true;
    bool extending_ = false;
    double before_ = -1.0;  // the parked time built up to before, when extending
    std::size_t eventsBefore_ = 0;
    // Where each run of already ordered events ends.
    std::array<std::size_t, 5> runs_{};
    std::size_t runCount_ = 0;
};

}  // namespace

const char* DiagramPartClass(DiagramPart part) {
    switch (part) {
        case DiagramPart::ParkedLeft:
            return "worldline parked-left";
        case DiagramPart::ParkedRight:
            return "worldline parked-right";
        case DiagramPart::RearClock:
            return "worldline rear-clock";
        case DiagramPart::FrontClock:
            return "worldline front-clock";
        case DiagramPart::Light:
            return "light";
        case DiagramPart::NowParked:
            return "now parked";
        case DiagramPart::NowShip:
            return "now ship";
        case DiagramPart::Axis:
            return "axis";
        case DiagramPart::Grid:
            return "grid";
        case DiagramPart::Hyperbola:
            return "hyperbola";
    }
    return "axis";
}

EventCoordinates CoordinatesOf(double x, double t, double velocity, double lightSpeed) {
    const double s = InverseGamma(velocity, lightSpeed);
    const double shipX = (x - velocity * t) / s;
    return {t, x, LorentzTransformAt(ShipEvent{0.0, t, shipX, 0.0}, velocity, lightSpeed, s).ShipT,
            shipX};
}

EventSeparation SeparationOf(const EventCoordinates& a, const EventCoordinates& b,
                             double lightSpeed) {
    EventSeparation d;
    d.dt = b.t - a.t;
    d.dx = b.x - a.x;
    d.dtPrime = b.tPrime - a.tPrime;
    d.dxPrime = b.xPrime - a.xPrime;
    d.interval = (lightSpeed * d.dt) * (lightSpeed * d.dt) - d.dx * d.dx;
    d.intervalPrime = (lightSpeed * d.dtPrime) * (lightSpeed * d.dtPrime) - d.dxPrime * d.dxPrime;
    return d;
}

const char* EventDescription(NotableEvent::Kind kind) {
    using K = NotableEvent::Kind;
    switch (kind) {
        case K::LightLeaves:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "light leaves parked L");
        case K::LightArrives:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "light reaches parked R");
        case K::RearTick: return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "rear reads %1 ns");
        case K::FrontTick:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "front reads %1 ns");
        case K::RearPassesLeft:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "rear passes parked L");
        case K::RearPassesRight:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "rear passes parked R");
        case K::FrontPassesLeft:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "front passes parked L");
        case K::FrontPassesRight:
            return QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "front passes parked R");
    }
    return "";
}

DiagramPoint MapEvent(double x, double t, double velocity, double lightSpeed, DiagramFrame frame) {
    return MapEventAt(x, t, velocity, lightSpeed, InverseGamma(velocity, lightSpeed), frame);
}

void BuildDiagram(const DiagramInput& in, DiagramFrame frame, SpacetimeDiagram& out) {
    Builder(in, frame, out).Build();
}

void BuildBoostedDiagram(const DiagramInput& in, double frameBeta, SpacetimeDiagram& out) {
    Builder(in, DiagramFrame::Parked, out, true, frameBeta).Build();
}

}  // namespace velox
