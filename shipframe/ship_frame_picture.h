#pragma once

#include <array>

#include "drawing_surface.h"
#include "geometry.h"
#include "ship_frame.h"

namespace velox {

class Scene;

// Where the ship-frame picture puts its rows, taken from the scene's layout so that both views
// share the same window: the ship on the upper row, the parked clocks on the lower one, the
// light pulses on the track between.
struct ShipFrameLayout {
    int width = 0;
    int height = 0;
    int upperY = 0;        // y of the ship clocks' centres
    int shipHalf = 50;     // half the height of a ship face
    int lowerY = 0;        // y of the parked clocks' centres
    int parkedRadius = 50;  // radius of a parked face at rest
    // x of the ship's rear end: the ship stands where the parked clocks stand in the parked view.
    int shipLeftX = 0;
    // The parked clocks' centres in the parked view: their places in the parked frame (metres).
    int parkedLeftX = 0;
    int parkedRightX = 0;
    int trackY = 0;  // y of the light pulses

    friend bool operator==(const ShipFrameLayout&, const ShipFrameLayout&) = default;
};
ShipFrameLayout ShipFrameLayoutOf(const Scene& scene);

// One clock as drawn: its face's bounding box, its centre and hand tip, and its reading.
struct DrawnClock {
    TRect face;
    int centerX = 0;
    Point tip;
    double reading = 0.0;  // s, the time whose angle the hand shows

    friend bool operator==(const DrawnClock&, const DrawnClock&) = default;
};

// What one frame of the ship-frame picture drew, enough to paint it over.
struct ShipFrameDrawn {
    bool valid = false;
    int frame = 0;
    double velocity = 0.0;
    double shipTime = 0.0;  // s
    DrawnClock shipRear;
    DrawnClock shipFront;
    DrawnClock parkedLeft;
    DrawnClock parkedRight;

    friend bool operator==(const ShipFrameDrawn&, const ShipFrameDrawn&) = default;
};

// Where frame frame at velocity (m/s) puts the four clocks and what they read: the drawing's
// clocks, computed without drawing.
ShipFrameDrawn ShipFrameClocks(const ShipFrameLayout& layout, int frame, double velocity,
                               double lightSpeed);
ShipFrameCrossing CrossingOf(const ShipFrameLayout& layout, double velocity, double lightSpeed);

// The light pulses of the parked view are light flashed by the left parked clock, one each
// time its hand passes twelve (every 200 ns of its own time), running both ways along the
// track. The ship frame sees them leave a clock that moves at -v: still at c, but spaced by the
// Doppler factor, wider ahead of the flashes going right and closer going left.
inline constexpr int kShipFramePulses = 12;          // dashes drawn each way, the latest ones
inline constexpr double kPulsePeriod = 200e-9;       // s of the left parked clock's time
inline constexpr int kPulseDashLength = 5;           // px

// A dash of light flashed when the left parked clock read n * kPulsePeriod: the x (px) at ship
// time t of its end that left the clock (it reaches kPulseDashLength further on), going right
// (+1) or left (-1). Before the flash there is no dash.
double PulseX(const ShipFrameCrossing& crossing, int n, int direction, double t);
// The latest flash the left parked clock has made by ship time t.
int LatestPulse(const ShipFrameCrossing& crossing, double t);

// The stars are at rest in the parked frame: a field of them, as dense on the parked frame's
// ground as the parked view's, passes with it at -v, contracted. Cell k holds the stars of
// parked metres k * width to (k + 1) * width, always the same ones: cell 0 is the parked view's
// window.
inline constexpr int kStarsPerCell = 100;
struct ParkedStar {
    double parkedX = 0.0;  // parked metres
    int y = 0;
};
ParkedStar StarOf(int cell, int index, int width, int height);

// Draws the crossing in the ship's frame into a surface, the same way the scene draws the parked
// view: what moved is painted over in the background colour and drawn anew. Allocates nothing.
class ShipFramePicture {
  public:
    explicit ShipFramePicture(DrawingSurface& surface) : surface_(surface) {}

    // Clears the whole picture for layout; the next Draw draws everything.
    void LayOut(const ShipFrameLayout& layout);
    // Forgets what is drawn without painting it over (the surface was cleared elsewhere).
    void Forget() { drawn_ = ShipFrameDrawn{}; }
    // Draws frame at velocity (m/s), painting over what the last Draw drew.
    void Draw(int frame, double velocity, double lightSpeed);

    const ShipFrameLayout& Layout() const { return layout_; }
    const ShipFrameDrawn& Drawn() const { return drawn_; }
    // The crossing of the frame last drawn.
    ShipFrameCrossing Crossing(double velocity, double lightSpeed) const;

  private:
    void DrawStars(const ShipFrameCrossing& crossing, double t, Color color);
    void DrawPulses(const ShipFrameCrossing& crossing, double t);
    void DrawClock(const DrawnClock& clock, int y);
    void Line(int x1, int y1, int x2, int y2);

    DrawingSurface& surface_;
    ShipFrameLayout layout_;
    ShipFrameDrawn drawn_;
    double lightSpeed_ = 0.0;  // of the frame last drawn
};

}  // namespace velox
