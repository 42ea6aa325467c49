#include "ship_frame_picture.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "scene.h"

namespace velox {

namespace {

constexpr double kPi = 3.141592653589793;
// Radians of a hand per second of its clock's time, as in the parked view: a turn per 200 ns.
constexpr double kAngleScale = 1e7;
// A ship face is 100 ship metres wide; the front one follows the rear one.
constexpr double kShipFaceWidth = 100.0;
// The pulse track lies this many rows above the parked clocks' centres, as in the parked view.
constexpr int kPulseTrackHeight = 51;

// Whole pixels by flooring, so that a thing that leaves the scene on the left keeps its shape;
// values beyond int (far off the scene) saturate.
int Floor(double value) {
    const double f = std::floor(value);
    if (!(f > std::numeric_limits<int>::min()))
        return f != f ? 0 : std::numeric_limits<int>::min();
    if (!(f < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

// SplitMix64: a well-mixed 64-bit number for each star, so that a cell of the field is the same
// whenever it comes into view, with nothing stored.
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A clock whose face spans left to right (px) around centre, on row y with faces halfHeight
// high, showing reading.
DrawnClock PlaceClock(double left, double centre, double right, int y, int halfHeight,
                      double reading) {
    DrawnClock clock;
    clock.centerX = Floor(centre);
    // The face is as wide as its edges say, centred on its centre, as the parked view draws a
    // moving face.
    const int half = (Floor(right) - Floor(left)) / 2;
    clock.face = {clock.centerX - half, y - halfHeight, clock.centerX + half, y + halfHeight};
    const double angle = kPi * reading * kAngleScale;
    clock.tip.x = Floor(std::sin(angle) * (half - 2) + clock.centerX);
    clock.tip.y = Floor(y - std::cos(angle) * (halfHeight - 2));
    clock.reading = reading;
    return clock;
}

}  // namespace

ShipFrameLayout ShipFrameLayoutOf(const Scene& scene) {
    ShipFrameLayout layout;
    layout.width = scene.SceneWidth;
    layout.height = scene.SceneHeight;
    layout.upperY = scene.UpperY;
    layout.shipHalf = scene.UpperHalfHeight;
    layout.lowerY = scene.LowerY;
    layout.parkedRadius = scene.ClockRadius;
    layout.shipLeftX = scene.StationaryX - scene.ClockRadius;
    layout.parkedLeftX = scene.StationaryX;
    layout.parkedRightX = scene.StationaryX + scene.ClockSpacing;
    layout.trackY = scene.LowerY - kPulseTrackHeight;
    return layout;
}

double PulseX(const ShipFrameCrossing& crossing, int n, int direction, double t) {
    const double x0 = crossing.LeftParkedX();
    const double flashed = crossing.ShipTimeOfReading(x0, n * kPulsePeriod);
    return crossing.ParkedPointX(x0, flashed) +
           direction * crossing.LightSpeed() * (t - flashed);
}

int LatestPulse(const ShipFrameCrossing& crossing, double t) {
    return Floor(crossing.ParkedReading(crossing.LeftParkedX(), t) / kPulsePeriod);
}

ParkedStar StarOf(int cell, int index, int width, int height) {
    const std::uint64_t bits = Mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell))
                                    << 32) |
                                   static_cast<std::uint32_t>(index));
    ParkedStar star;
    if (width <= 0 || height <= 0) return star;
    star.parkedX = static_cast<double>(cell) * width +
                   static_cast<double>((bits & 0xFFFFFFFFu) % static_cast<std::uint32_t>(width));
    star.y = static_cast<int>((bits >> 32) % static_cast<std::uint32_t>(height));
    return star;
}

ShipFrameCrossing CrossingOf(const ShipFrameLayout& layout, double velocity, double lightSpeed) {
    return ShipFrameCrossing(velocity, lightSpeed, layout.width, layout.shipLeftX,
                             layout.parkedLeftX, layout.parkedRightX, layout.parkedRadius);
}

ShipFrameCrossing ShipFramePicture::Crossing(double velocity, double lightSpeed) const {
    return CrossingOf(layout_, velocity, lightSpeed);
}

ShipFrameDrawn ShipFrameClocks(const ShipFrameLayout& layout, int frame, double velocity,
                               double lightSpeed) {
    const ShipFrameCrossing crossing = CrossingOf(layout, velocity, lightSpeed);
    const double t = crossing.ShipTimeOfFrame(frame);
    ShipFrameDrawn drawn;
    drawn.valid = true;
    drawn.frame = frame;
    drawn.velocity = velocity;
    drawn.shipTime = t;
    // The ship at rest: full faces, both clocks on ship time.
    drawn.shipRear = PlaceClock(crossing.ShipPointX(0), crossing.ShipPointX(kShipFaceWidth / 2),
                                crossing.ShipPointX(kShipFaceWidth), layout.upperY,
                                layout.shipHalf, t);
    drawn.shipFront = PlaceClock(
        crossing.ShipPointX(kShipFaceWidth), crossing.ShipPointX(1.5 * kShipFaceWidth),
        crossing.ShipPointX(2 * kShipFaceWidth), layout.upperY, layout.shipHalf, t);
    // The parked clocks passing: contracted faces, each on its own reading.
    const double r = layout.parkedRadius;
    const auto parked = [&](double x) {
        return PlaceClock(crossing.ParkedPointX(x - r, t), crossing.ParkedPointX(x, t),
                          crossing.ParkedPointX(x + r, t), layout.lowerY, layout.parkedRadius,
                          crossing.ParkedReading(x, t));
    };
    drawn.parkedLeft = parked(crossing.LeftParkedX());
    drawn.parkedRight = parked(crossing.RightParkedX());
    return drawn;
}

void ShipFramePicture::LayOut(const ShipFrameLayout& layout) {
    layout_ = layout;
    drawn_ = ShipFrameDrawn{};
    surface_.SetFillColor(kBlack);
    surface_.FillRect({0, 0, layout_.width, layout_.height});
}

void ShipFramePicture::Line(int x1, int y1, int x2, int y2) {
    surface_.MoveTo(x1, y1);
    surface_.LineTo(x2, y2);
}

void ShipFramePicture::DrawClock(const DrawnClock& clock, int y) {
    surface_.SetPenColor(kWhite);
    surface_.Ellipse(clock.face);
    Line(clock.centerX, y, clock.tip.x, clock.tip.y);
}

void ShipFramePicture::DrawStars(const ShipFrameCrossing& crossing, double t, Color color) {
    const int width = layout_.width;
    const int height = layout_.height;
    if (width <= 0 || height <= 0) return;
    // The parked metres in view at t: x = A + X / gamma - v t runs over 0 to W.
    const double gamma = crossing.Gamma();
    const double shift = crossing.Velocity() * t - crossing.ShipPointX(0);
    const int firstCell = Floor(gamma * shift / width);
    const int lastCell = Floor(gamma * (shift + width) / width);
    for (int cell = firstCell; cell <= lastCell; ++cell) {
        for (int i = 0; i < kStarsPerCell; ++i) {
            const ParkedStar star = StarOf(cell, i, width, height);
            const int x = Floor(crossing.ParkedPointX(star.parkedX, t));
            if (x >= 0 && x < width) surface_.SetPixel(x, star.y, color);
        }
    }
}

void ShipFramePicture::DrawPulses(const ShipFrameCrossing& crossing, double t) {
    const int y = layout_.trackY;
    surface_.SetPenColor(kBlack);
    Line(0, y, layout_.width, y);
    surface_.SetPenColor(kYellow);
    const int latest = LatestPulse(crossing, t);
    for (int n = latest; n > latest - kShipFramePulses; --n) {
        for (const int direction : {1, -1}) {
            const int x = Floor(PulseX(crossing, n, direction, t));
            Line(x, y, x + direction * kPulseDashLength, y);
        }
    }
}

void ShipFramePicture::Draw(int frame, double velocity, double lightSpeed) {
    // Paint over what moved: the stars, and the faces with their hands inside them.
    if (drawn_.valid) {
        DrawStars(Crossing(drawn_.velocity, lightSpeed_), drawn_.shipTime, kBlack);
        surface_.SetFillColor(kBlack);
        surface_.SetPenColor(kBlack);
        surface_.Ellipse(drawn_.parkedLeft.face);
        surface_.Ellipse(drawn_.parkedRight.face);
    }

    const ShipFrameCrossing crossing = Crossing(velocity, lightSpeed);
    drawn_ = ShipFrameClocks(layout_, frame, velocity, lightSpeed);
    lightSpeed_ = lightSpeed;
    const double t = drawn_.shipTime;

    DrawStars(crossing, t, kWhite);
    surface_.SetFillColor(kBlack);
    DrawClock(drawn_.shipRear, layout_.upperY);
    DrawClock(drawn_.shipFront, layout_.upperY);
    DrawClock(drawn_.parkedLeft, layout_.lowerY);
    DrawClock(drawn_.parkedRight, layout_.lowerY);
    DrawPulses(crossing, t);
}

}  // namespace velox
