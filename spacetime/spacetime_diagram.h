#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "diagram_input.h"

namespace velox {

// One point of the diagram in the frame it is drawn in: x and c·t, both in metres.
struct DiagramPoint {
    double x = 0.0;
    double ct = 0.0;
};

// What a line of the diagram shows. Each has its SVG class (DiagramPartClass).
enum class DiagramPart {
    ParkedLeft,   // worldline of the left parked clock's centre
    ParkedRight,  // worldline of the right parked clock's centre
    RearClock,    // worldline of the rear moving clock's centre (ship metre 50)
    FrontClock,   // worldline of the front moving clock's centre (ship metre 150)
    Light,        // a light pulse from the left parked clock
    NowParked,    // the parked frame's line of simultaneity through the present
    NowShip,      // the ship's line of simultaneity through the rear clock's present event
    Axis,         // no longer among the lines: see DiagramAxis
    Grid,         // the other frame's line of constant c·t′ or x′ (CalibrationGrid)
    Hyperbola,    // a calibration hyperbola (c·t)² − x² = (c·τ)²
};

// "worldline parked-left", "light", "now ship", ...
const char* DiagramPartClass(DiagramPart part);

struct DiagramLine {
    DiagramPoint from;
    DiagramPoint to;
    DiagramPart part = DiagramPart::Axis;
};

// A mark every 50 ns of one clock's own time (a quarter turn of its hand).
struct DiagramTick {
    DiagramPoint at;
    DiagramPart clock = DiagramPart::ParkedLeft;
    double reading = 0.0;  // the clock's own time there, s
};

struct DiagramLabel {
    enum class Anchor { Start, End };  // the text begins, or ends, at the point
    // What it names, for the SVG class and the drawing order: a line, an axis, the frame.
    enum class Kind { Line, Axis, Title };
    DiagramPoint at;
    std::string text;  // in English; short enough to need no heap
    Anchor anchor = Anchor::Start;
    // For a translation: the English text, or its pattern with %1 standing for argument.
    const char* source = "";
    std::string argument;  // number, C locale, `decimals` places
    double number = NAN;   // the argument's value, for the user's locale; NaN if none
    int decimals = 3;
    Kind kind = Kind::Line;
};

// An axis through the origin, the event where both frames' coordinates are zero: the ship's
// rear end at the scene's left edge at time 0, a nanosecond before the crossing's first frame.
// Clipped to the diagram's bounds.
struct DiagramAxis {
    DiagramPoint from;
    DiagramPoint to;
    bool otherFrame = false;  // the axis of the frame the diagram is not drawn in, tilted
    bool time = false;        // c·t (or c·t′) rather than x
};

struct DiagramBounds {
    double minX = 0.0;
    double maxX = 0.0;
    double minCt = 0.0;
    double maxCt = 0.0;
};

// An event of the crossing a student may want to measure. Parked coordinates.
struct NotableEvent {
    enum class Kind {
        LightLeaves,   // a pulse leaves the left parked clock
        LightArrives,  // a pulse reaches the right parked clock
        RearTick,      // the rear ship clock ticks (reading: its own time)
        FrontTick,
        RearPassesLeft,  // the rear ship clock passes the left parked clock
        RearPassesRight,
        FrontPassesLeft,
        FrontPassesRight,
    };
    Kind kind = Kind::LightLeaves;
    double x = 0.0;        // m
    double t = 0.0;        // s
    double reading = 0.0;  // s, the ship clock's reading for a tick
};

// An event in both frames: parked time and position, ship time (the ship clock's reading
// there) and ship position (ship metres from its rear end).
struct EventCoordinates {
    double t = 0.0;       // s
    double x = 0.0;       // m
    double tPrime = 0.0;  // s
    double xPrime = 0.0;  // m
};

EventCoordinates CoordinatesOf(double x, double t, double velocity, double lightSpeed);

// From a to b in both frames, and the interval (c·Δt)² − Δx² in each, m².
struct EventSeparation {
    double dt = 0.0;
    double dx = 0.0;
    double dtPrime = 0.0;
    double dxPrime = 0.0;
    double interval = 0.0;
    double intervalPrime = 0.0;
};

EventSeparation SeparationOf(const EventCoordinates& a, const EventCoordinates& b,
                             double lightSpeed);

// The English description of an event kind; "%1" stands for a tick's reading in ns.
const char* EventDescription(NotableEvent::Kind kind);

// The crossing so far, from frame 0 to the frame on screen, in one frame of reference.
struct SpacetimeDiagram {
    DiagramFrame frame = DiagramFrame::Parked;
    std::vector<DiagramLine> lines;
    // The ship between its ends (ship metres 0 and 200): rear end at the start, front end at the
    // start, front end now, rear end now.
    std::array<DiagramPoint, 4> ship{};
    std::vector<DiagramTick> ticks;
    std::vector<DiagramLabel> labels;
    DiagramBounds bounds;  // of everything drawn
    // How far the front clock's reading lags the rear one's at the same parked time, seconds.
    double lag = 0.0;
    // Rear and front clock now, on the parked frame's line of simultaneity: where they show
    // readings that differ by the lag.
    std::array<DiagramPoint, 2> lagEnds{};
    // The frame's own x and c·t axes, then the other frame's; in a boosted diagram the ship's,
    // then the parked frame's.
    std::array<DiagramAxis, 6> axes{};
    // Drawn in a frame moving at frameBeta·c relative to the parked frame (BuildBoostedDiagram)
    // rather than in the parked or the ship frame.
    bool boosted = false;
    double frameBeta = 0.0;
    // The velocity (a fraction of c) of the frame of axes 2 and 3, seen in the diagram's frame.
    double otherBeta = 0.0;
    std::span<const DiagramAxis> DrawnAxes() const {
        return {axes.data(), boosted ? axes.size() : std::size_t{4}};
    }
    DiagramPoint origin;
    // The crossing's notable events so far, earliest parked time first.
    std::vector<NotableEvent> events;
    // Storage the building reuses to put the events in order.
    std::vector<NotableEvent> eventStorage;
    // What the last building was of, for a later frame of the same crossing to extend it (the
    // same input again changes nothing): its input, where each clock's ticks end in ticks.
    bool built = false;
    DiagramInput builtFrom;
    std::array<std::size_t, 4> tickEnds{};
    double velocity = 0.0;     // m/s, as used
    double lightSpeed = 0.0;   // m/s, as used
};

// Ship metres of the moving clocks' centres and of the ship's ends, as the scene lays them out.
constexpr double kRearClockShipX = 50.0;
constexpr double kFrontClockShipX = 150.0;
constexpr double kShipLength = 200.0;
// Seconds of a clock's own time between ticks, and per turn of a hand.
constexpr double kTickInterval = 50e-9;
constexpr double kTurnPeriod = 200e-9;

// Fills out (reusing its storage) with the diagram of in, seen from frame. Everything is built
// in the parked frame, clipped there to the crossing's time (frame 0 to the frame on screen)
// and light to the scene's width, then mapped into frame event by event. out as last built
// from the same input is left as it is; from an earlier frame of the same crossing, it is
// extended to the diagram built anew.
void BuildDiagram(const DiagramInput& in, DiagramFrame frame, SpacetimeDiagram& out);

// The same in the frame moving at frameBeta·c (ClampFrameBeta) along x relative to the parked
// frame, the origin shared: the parked and the ship frame's axes both tilt, the frame's own are
// x″ and c·t″. frame is Parked (its lines of simultaneity and legend are named as there).
void BuildBoostedDiagram(const DiagramInput& in, double frameBeta, SpacetimeDiagram& out);

// The event at parked position x (m) and parked time t (s) in frame, by the scene's own
// transformation (lorentz.h): ship position x' from X = x'/gamma + v t, reading from the scene.
DiagramPoint MapEvent(double x, double t, double velocity, double lightSpeed, DiagramFrame frame);

}  // namespace velox
