#include "spacetime_diagram.h"

#include <algorithm>
#include <cmath>

#include "decimal_text.h"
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

// Parked-frame builder: every event goes through Map on its way into out.
class Builder {
  public:
    Builder(const DiagramInput& in, DiagramFrame frame, SpacetimeDiagram& out)
        : frame_(frame), out_(out) {
        c_ = std::isfinite(in.LightSpeed) && in.LightSpeed > 0 ? in.LightSpeed : kDefaultLightSpeed;
        v_ = std::isfinite(in.Velocity) ? std::clamp(in.Velocity, -kMaxRatio * c_, kMaxRatio * c_)
                                        : 0.0;
        s_ = std::sqrt(1.0 - (v_ * v_) / (c_ * c_));
        t0_ = FrameTime(0);
        tn_ = FrameTime(std::clamp(in.FrameCount, 0, kFrameLimit - 1));
        leftX_ = in.StationaryX;
        rightX_ = static_cast<double>(in.StationaryX) + in.ClockSpacing;
        minX_ = std::min({0.0, leftX_, rightX_});
        maxX_ = std::max({static_cast<double>(in.SceneWidth), leftX_, rightX_});
    }

    void Build() {
        out_.frame = frame_;
        out_.lines.clear();
        out_.ticks.clear();
        out_.labels.clear();
        first_ = true;

        ParkedClock(leftX_, DiagramPart::ParkedLeft);
        ParkedClock(rightX_, DiagramPart::ParkedRight);
        MovingClock(kRearClockShipX, DiagramPart::RearClock);
        MovingClock(kFrontClockShipX, DiagramPart::FrontClock);
        out_.ship = {ShipEnd(0.0, t0_), ShipEnd(kShipLength, t0_), ShipEnd(kShipLength, tn_),
                     ShipEnd(0.0, tn_)};
        for (const DiagramPoint& p : out_.ship) Grow(p);
        LightPulses();
        Line(minX_, tn_, maxX_, tn_, DiagramPart::NowParked);
        ShipSimultaneity();
        Labels();
        Axes();
    }

  private:
    ShipEvent Ship(double shipX, double t) const {
        return LorentzTransform(ShipEvent{0.0, t, shipX, 0.0}, v_, c_);
    }

    DiagramPoint Map(double x, double t) const { return MapEvent(x, t, v_, c_, frame_); }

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

    void ParkedClock(double x, DiagramPart part) {
        Line(x, t0_, x, tn_, part);
        const double first = std::ceil(t0_ / kTickInterval);
        const double last = std::floor(tn_ / kTickInterval);
        for (double k = first; k <= last; ++k)
            out_.ticks.push_back({Map(x, k * kTickInterval), part});
    }

    // Parked time at which the ship clock at shipX reads reading: ShipT = T s - ShipX v / c^2.
    double TimeOfReading(double shipX, double reading) const {
        return (reading + shipX * v_ / (c_ * c_)) / s_;
    }

    void MovingClock(double shipX, DiagramPart part) {
        const ShipEvent start = Ship(shipX, t0_);
        const ShipEvent now = Ship(shipX, tn_);
        Line(start.X, t0_, now.X, tn_, part);
        const double first = std::ceil(start.ShipT / kTickInterval);
        const double last = std::floor(now.ShipT / kTickInterval);
        for (double k = first; k <= last; ++k) {
            const double t = TimeOfReading(shipX, k * kTickInterval);
            out_.ticks.push_back({Map(Ship(shipX, t).X, t), part});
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
            if (toRight > from)
                Line(leftX_ + c_ * (from - sent), from, leftX_ + c_ * (toRight - sent), toRight,
                     DiagramPart::Light);
            if (toLeft > from)
                Line(leftX_ - c_ * (from - sent), from, leftX_ - c_ * (toLeft - sent), toLeft,
                     DiagramPart::Light);
        }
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

    void Label(DiagramPoint at, const char* source, DiagramLabel::Anchor anchor,
               std::string_view argument = {}) {
        DiagramLabel& label = out_.labels.emplace_back();
        label.at = at;
        label.text = source;
        label.anchor = anchor;
        label.source = source;
        label.argument = argument;
        if (const auto mark = label.text.find("%1"); mark != std::string::npos)
            label.text.replace(mark, 2, argument);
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
        // Away from the ship's clocks, named at its right end once the ship nears the edge: at
        // the left end in the parked frame, where the line is level; halfway along in the ship
        // frame, where the left end runs into the top of the ct axis.
        const DiagramPoint nowLeft = Map(minX_, tn_);
        const DiagramPoint nowRight = Map(maxX_, tn_);
        if (frame_ == DiagramFrame::Parked) {
            Label(nowLeft, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "now"), A::End);
        } else {
            Label({(nowLeft.x + nowRight.x) / 2, (nowLeft.ct + nowRight.ct) / 2},
                  QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "now"), A::Start);
        }

        // "lag 200.0 ns": nanoseconds with one decimal, whatever the user's locale.
        const double ns = std::round(out_.lag * 1e10) / 10;
        const DiagramLine& nowShip = out_.lines.back();
        Label(nowShip.to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "lag %1 ns"), A::Start,
              FixedDecimal(ns, 1));
    }

    void Axes() {
        const DiagramBounds b = out_.bounds;
        const DiagramLine x{{b.minX, b.minCt}, {b.maxX, b.minCt}, DiagramPart::Axis};
        const DiagramLine ct{{b.minX, b.minCt}, {b.minX, b.maxCt}, DiagramPart::Axis};
        out_.lines.push_back(x);
        out_.lines.push_back(ct);
        using A = DiagramLabel::Anchor;
        Label(x.to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "x (m)"), A::End);
        Label(ct.to, QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "ct (m)"), A::End);
        Label(ct.to,
              frame_ == DiagramFrame::Parked
                  ? QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "Parked frame")
                  : QT_TRANSLATE_NOOP("velox::SpacetimeDiagram", "Ship frame"),
              A::Start);
    }

    DiagramFrame frame_;
    SpacetimeDiagram& out_;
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
    }
    return "axis";
}

DiagramPoint MapEvent(double x, double t, double velocity, double lightSpeed, DiagramFrame frame) {
    if (frame == DiagramFrame::Parked) return {x, lightSpeed * t};
    const double v = velocity;
    const double c = lightSpeed;
    const double s = std::sqrt(1.0 - (v * v) / (c * c));
    const double shipX = (x - v * t) / s;
    return {shipX, c * LorentzTransform(ShipEvent{0.0, t, shipX, 0.0}, v, c).ShipT};
}

void BuildDiagram(const DiagramInput& in, DiagramFrame frame, SpacetimeDiagram& out) {
    Builder(in, frame, out).Build();
}

}  // namespace velox
