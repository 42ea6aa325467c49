#include "scene.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "lorentz.h"
#include "speed_text.h"
#include "virtual_keys.h"

namespace velox {
namespace {

constexpr double kPi = 3.141592653589793;
// Parked seconds per frame.
constexpr double kSecondsPerFrame = 1e-9;
// Radians of a clock hand per second of its clock's time: one turn per 2e-7 s.
constexpr float kAngleScale = 1e7f;
// Vertical reach of every hand, and the length of the parked ones.
constexpr float kHandLength = 48.0f;
constexpr int kPulseTrackHeight = 51;  // rows above the parked clocks' centres
constexpr int kDashCount = 12;         // dashes in each direction
constexpr int kDashSpacing = 61;       // px between dashes; the pulse offsets wrap past it
constexpr int kDashLength = 5;
// The dashes move 61 px per 200 frames, one parked turn, so one new dash leaves the left parked
// clock per turn.
constexpr double kPulseAdvance = 0.305;
constexpr int kRestartTipX = 80;
// Ship metres from a moving face's left edge to its right edge and to its centre.
constexpr int kFaceShipWidth = 100;
constexpr int kFaceShipHalf = 50;

constexpr double kArrowFraction = 0.03;
constexpr double kPageFraction = 0.3;
constexpr double kMinRatio = Scene::kMinSpeedRatio;
constexpr double kMaxRatio = Scene::kMaxSpeedRatio;

// No window comes near this size; keeping every layout input inside it keeps all layout
// arithmetic well inside int.
constexpr int kSizeLimit = 1 << 24;

// Truncation toward zero, as every conversion of a position or count does. Values beyond int
// (not reachable with the scene's speeds and sizes) saturate instead of being undefined.
int Trunc(double value) {
    if (!(value > std::numeric_limits<int>::min()))
        return value != value ? 0 : std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int ClampSize(int size) {
    return size < -kSizeLimit ? -kSizeLimit : (size > kSizeLimit ? kSizeLimit : size);
}

// Lifts the clip of a repaint however the layout pass ends.
class ClipGuard {
  public:
    ClipGuard(DrawingSurface& surface, const TRect& clip) : surface_(surface) {
        surface_.SetClip(clip);
    }
    ~ClipGuard() { surface_.ClearClip(); }
    ClipGuard(const ClipGuard&) = delete;
    ClipGuard& operator=(const ClipGuard&) = delete;

  private:
    DrawingSurface& surface_;
};

}  // namespace

Scene::Scene(DrawingSurface& surface, SceneHost& host, std::string_view decimalSeparator)
    : surface_(surface), host_(host), decimalSeparator_(decimalSeparator.substr(0, 16)) {
    surface_.SetFillColor(BackgroundColor);
    LightSpeed = 299792458.0;
    Velocity = LightSpeed * 0.6;
    EventIn.T = 0;
    FrameCount = 0;
    // Before the first layout UpperY still holds its initial 300, and so do these tips.
    MovingLeft.PrevCenterX = 0;
    MovingLeft.PrevTip = {80, UpperY};
    MovingRight.PrevCenterX = 0;
    MovingRight.PrevTip = {200, UpperY};
    PulseOffsetRight = 0.0;
    PulseOffsetLeft = 0.0;
}

void Scene::FormResize(int width, int height) {
    LayOut(width, height);
}

void Scene::FormResize(int width, int height, const TRect& damage) {
    // Outside the damage the parked hands last drawn are still on the screen: unless the clocks
    // moved, the next step must still erase them from where they are.
    const Point shownTip = StationaryPrevTip;
    const Point shownCentre{StationaryX, LowerY};
    {
        ClipGuard clip(surface_, damage);
        LayOut(width, height);
    }
    if (shownCentre == Point{StationaryX, LowerY}) StationaryPrevTip = shownTip;
}

void Scene::LayOut(int width, int height) {
    ++LayoutCount;
    SceneWidth = ClampSize(width);
    SceneHeight = ClampSize(height);
    LowerY = SceneHeight - ClockRadius - 10;
    UpperY = SceneHeight - 2 * ClockRadius - UpperHalfHeight - 30;
    ClearScene(BackgroundColor);
    // Key code 0 changes no speed; what is wanted is the handler's tail: both moving faces
    // erased, the speed clamped and the speed text written.
    FormKeyDown(0);
    StationaryX = (SceneWidth - ClockSpacing) / 2;
    // The next step erases the old parked hand as a line from the centre to this tip: nothing.
    StationaryPrevTip = {StationaryX, LowerY};
    surface_.SetPenColor(kWhite);
    surface_.Ellipse({StationaryX - ClockRadius, LowerY - ClockRadius, StationaryX + ClockRadius,
                      LowerY + ClockRadius});
    surface_.Ellipse({StationaryX + ClockSpacing - ClockRadius, LowerY - ClockRadius,
                      StationaryX + ClockSpacing + ClockRadius, LowerY + ClockRadius});
    ScatterStars(100);
}

void Scene::ClearScene(Color color) {
    surface_.SetFillColor(color);
    surface_.FillRect({0, 0, SceneWidth, SceneHeight});
}

void Scene::ScatterStars(int count) {
    const int width = SceneWidth;
    const int height = SceneHeight;
    // A scene without area has no place for a star.
    if (width > 0 && height > 0) {
        for (int i = 0; i < count; ++i) {
            const int x = RandomBelow(width);
            const int y = RandomBelow(height);
            surface_.SetPixel(x, y, kWhite);
        }
    }
    // A scene without height has no band to fill.
    BandStarQuota = height == 0 ? 0 : Trunc(UpperHalfHeight * 2.0 * count / height);
}

int Scene::RandomBelow(int n) {
    return velox::RandomBelow(random_, n);
}

ShipEvent Scene::LorentzTransform(ShipEvent in, double velocity) const {
    return velox::LorentzTransform(in, velocity, LightSpeed);
}

Scene::ClockPlace Scene::PlaceClock(int offset, int frame, double velocity) const {
    ShipEvent in = EventIn;
    in.T = (frame + 1) * kSecondsPerFrame;
    const auto at = [&](int shipX) {
        in.ShipX = shipX;
        return LorentzTransform(in, velocity);
    };
    ClockPlace place;
    place.LeftX = Trunc(at(offset).X);
    place.RightX = Trunc(at(offset + kFaceShipWidth).X);
    place.Centre = at(offset + kFaceShipHalf);
    place.CenterX = Trunc(place.Centre.X);
    return place;
}

void Scene::DrawMovingClock(int Offset, MovingClock& clock) {
    // The faces wipe the stars of the band they sweep; behind the rear face, bring the band's
    // star count up to its share of the scene so far. The product is formed in 64 bits, which
    // gives the 32-bit result wherever that one is defined. Stars go back only into the rows a
    // face covers (its box leaves out the bottom row): a star below them would never be wiped,
    // and every crossing would add more. They lie just left of the old face's box, where painting
    // that face over never reaches, so they may be set before it.
    if (&clock == &MovingLeft && SceneWidth != 0) {
        const TRect& old = clock.Face;
        while (static_cast<std::int64_t>(old.Left) * BandStarQuota / SceneWidth > BandStarsPlaced &&
               old.Left < SceneWidth) {
            const int row = RandomBelow(2 * UpperHalfHeight);
            surface_.SetPixel(old.Left - 1, old.Top + row, kWhite);
            ++BandStarsPlaced;
        }
    }

    const ClockPlace place = PlaceClock(Offset, FrameCount, Velocity);
    EventIn.ShipX = Offset + kFaceShipHalf;
    EventIn.T = place.Centre.T;
    EventOut = place.Centre;
    ClockLeftX = place.LeftX;
    ClockRightX = place.RightX;
    ClockCenterX = place.CenterX;

    // Paint the face of the last frame over, hand and any stars inside it included, and draw the
    // new one.
    const TRect oldFace = clock.Face;
    const int half = (ClockRightX - ClockLeftX) / 2;
    clock.Face = {ClockCenterX - half, UpperY - UpperHalfHeight, ClockCenterX + half,
                  UpperY + UpperHalfHeight};
    surface_.ReplaceEllipse(oldFace, BackgroundColor, clock.Face, kWhite);
    clock.CenterX = ClockCenterX;

    // The old hand goes only now, after the new face is drawn over most of it.
    surface_.SetPenColor(BackgroundColor);
    DrawLine(clock.PrevCenterX, UpperY, clock.PrevTip.x, clock.PrevTip.y);

    // The hand's tip runs on an ellipse squeezed sideways with the face, two pixels inside it.
    clock.ShipT = EventOut.ShipT;
    const double theta = (kPi * EventOut.ShipT) * kAngleScale;
    clock.Tip.x = Trunc(std::sin(theta) * (half - 2) + ClockCenterX);
    clock.Tip.y = Trunc(UpperY - std::cos(theta) * kHandLength);
    surface_.SetPenColor(kWhite);
    DrawLine(clock.CenterX, UpperY, clock.Tip.x, clock.Tip.y);

    clock.PrevTip = clock.Tip;
    clock.PrevCenterX = clock.CenterX;
}

void Scene::DrawLine(int x1, int y1, int x2, int y2) {
    surface_.MoveTo(x1, y1);
    surface_.LineTo(x2, y2);
}

void Scene::AnimateStep() {
    Advance(true);
}

void Scene::AdvanceFrame() {
    Advance(false);
}

void Scene::Advance(bool pumpEvents) {
    const auto pump = [&] {
        if (pumpEvents) host_.PumpEvents();
    };
    stepping_ = true;
    pump();
    // Also brings a counter from outside its range back to 0 rather than letting it run on.
    FrameCount = (FrameCount >= kFrameWrap - 1 || FrameCount < 0) ? 0 : FrameCount + 1;
    pump();
    BeginFrame();
    DrawStep(pump);
    stepping_ = false;
}

void Scene::BeginFrame() {
    Shown = FrameDrawing{};
    Shown.Valid = true;
    Shown.Frame = FrameCount;
    Shown.RearBefore = MovingLeft;
    Shown.FrontBefore = MovingRight;
    Shown.ParkedTipBefore = StationaryPrevTip;
    Shown.PulseOffsetRightBefore = PulseOffsetRight;
    Shown.PulseOffsetLeftBefore = PulseOffsetLeft;
    Shown.BandStarsPlacedBefore = BandStarsPlaced;
    Shown.RandomBefore = random_;
}

template <typename Between>
void Scene::DrawStep(Between&& between) {
    ShownLayout = LayoutCount;
    Shown.RearVelocity = Velocity;
    DrawMovingClock(0, MovingLeft);
    betweenClocks_ = true;
    between();
    betweenClocks_ = false;
    Shown.FrontVelocity = Velocity;
    DrawMovingClock(kFaceShipWidth, MovingRight);
    if (Shown.RearDrawnAgain) DrawMovingClock(0, MovingLeft);
    DrawParkedHands();

    DrawPulses(Trunc(PulseOffsetRight), Trunc(PulseOffsetLeft));
    // 0.305 has no exact double: 200 additions give 60.99999999999995, so the offsets wrap at
    // the 201st and the dash pattern repeats every 201 frames.
    PulseOffsetRight = PulseOffsetRight + kPulseAdvance;
    if (PulseOffsetRight > kDashSpacing) PulseOffsetRight = 0;
    PulseOffsetLeft = PulseOffsetLeft + kPulseAdvance;
    if (PulseOffsetLeft > kDashSpacing) PulseOffsetLeft = 0;

    // Once the rear clock's centre is more than half a face past the right edge, the whole ship
    // is out of sight: start it again at the left edge.
    Shown.ShipRestarted = MovingLeft.PrevCenterX - UpperHalfHeight > SceneWidth;
    if (Shown.ShipRestarted) {
        MovingLeft.PrevCenterX = 0;
        MovingLeft.PrevTip.x = kRestartTipX;
        FrameCount = 0;
        BandStarsPlaced = 0;
    }
}

void Scene::DrawAgain(const FrameDrawing& drawing) {
    const double shownVelocity = Velocity;
    FrameCount = drawing.Frame;
    MovingLeft = drawing.RearBefore;
    MovingRight = drawing.FrontBefore;
    StationaryPrevTip = drawing.ParkedTipBefore;
    PulseOffsetRight = drawing.PulseOffsetRightBefore;
    PulseOffsetLeft = drawing.PulseOffsetLeftBefore;
    BandStarsPlaced = drawing.BandStarsPlacedBefore;
    random_ = drawing.RandomBefore;
    Shown = drawing;
    Velocity = drawing.RearVelocity;
    DrawStep([&] {
        // What the speed key between the clocks did.
        if (drawing.RearErased) EraseMovingFaces();
        Velocity = drawing.FrontVelocity;
    });
    if (Velocity != shownVelocity) WriteSpeedText();
}

void Scene::RedrawFrame() {
    // Inside a step the frame is not whole yet; the step draws it.
    if (!Shown.Valid || stepping_) return;
    FrameDrawing drawing = Shown;
    if (drawing.FrontVelocity != Velocity) {
        // At the new speed the ship jumps, and erasing the front clock's old face can cut into
        // the rear clock just drawn. A running animation mends that in its next frame; a paused
        // one has none, so the rear clock is drawn once more (the two never overlap).
        drawing.RearVelocity = Velocity;
        drawing.FrontVelocity = Velocity;
        drawing.RearErased = false;
        drawing.RearDrawnAgain = true;
    }
    EraseMovingParts();
    DrawAgain(drawing);
}

void Scene::EraseMovingFaces() {
    surface_.SetPenColor(BackgroundColor);
    surface_.Ellipse(MovingLeft.Face);
    surface_.Ellipse(MovingRight.Face);
}

void Scene::EraseMovingParts() {
    EraseMovingFaces();
    DrawLine(StationaryX, LowerY, StationaryPrevTip.x, StationaryPrevTip.y);
    DrawLine(StationaryX + 2 * ClockRadius, LowerY, StationaryPrevTip.x + 2 * ClockRadius,
             StationaryPrevTip.y);
}

void Scene::DrawParkedHands() {
    // The right parked clock shows the same time as the left one, 2 * ClockRadius to its right.
    const int rightShift = 2 * ClockRadius;
    surface_.SetPenColor(BackgroundColor);
    DrawLine(StationaryX, LowerY, StationaryPrevTip.x, StationaryPrevTip.y);
    DrawLine(StationaryX + rightShift, LowerY, StationaryPrevTip.x + rightShift,
             StationaryPrevTip.y);

    // EventOut.T is this frame's parked time, (FrameCount + 1) * 1e-9 s.
    ParkedTime = EventOut.T;
    const double angle = (kPi * EventOut.T) * kAngleScale;
    StationaryTip.x = Trunc(std::sin(angle) * kHandLength + StationaryX);
    StationaryTip.y = Trunc(LowerY - std::cos(angle) * kHandLength);

    surface_.SetPenColor(kWhite);
    DrawLine(StationaryX, LowerY, StationaryTip.x, StationaryTip.y);
    DrawLine(StationaryX + rightShift, LowerY, StationaryTip.x + rightShift, StationaryTip.y);
    StationaryPrevTip = StationaryTip;
}

void Scene::DrawPulses(int offsetRight, int offsetLeft) {
    // A line leaves out its end pixel, so the erasing line must end one past the last column:
    // ending it on the last column would leave a dash's pixel there yellow for good.
    const int trackY = LowerY - kPulseTrackHeight;
    surface_.SetPenColor(BackgroundColor);
    DrawLine(0, trackY, SceneWidth, trackY);
    surface_.SetPenColor(kYellow);
    for (int i = 0; i < kDashCount; ++i) {
        const int x = StationaryX + kDashSpacing * i + offsetRight;
        DrawLine(x, trackY, x + kDashLength, trackY);
    }
    for (int j = 0; j < kDashCount; ++j) {
        const int x = StationaryX - kDashSpacing * j - offsetLeft;
        DrawLine(x, trackY, x - kDashLength, trackY);
    }
}

void Scene::FormKeyDown(int key) {
    const double c = LightSpeed;
    double v = Velocity;
    // Each step moves the speed toward or away from c by a share of the gap that is left, so
    // the steps shrink near c. A downward step at a low speed can overshoot below zero; the
    // clamp lifts it.
    switch (key) {
        case kKeyEscape:
        case kKeySpace:
            host_.RequestClose();
            break;
        case kKeyPageUp:
            v = v * ((c / v - 1) * kPageFraction + 1);
            break;
        case kKeyPageDown:
            v = v * (1 - (c / v - 1) * kPageFraction);
            break;
        case kKeyEnd:
            v = kMinRatio * c;
            break;
        case kKeyHome:
            v = kMaxRatio * c;
            break;
        case kKeyLeft:
        case kKeyDown:
            v = v * (1 - (c / v - 1) * kArrowFraction);
            break;
        case kKeyUp:
        case kKeyRight:
            v = v * ((c / v - 1) * kArrowFraction + 1);
            break;
        default:
            break;
    }
    SetSpeed(v);
}

void Scene::SetSpeed(double velocity) {
    Velocity = velocity;
    EraseMovingFaces();
    // Between the two clocks of a step this erases the rear clock just drawn.
    if (betweenClocks_) Shown.RearErased = true;

    // The lower test is written so that a speed that is not a number is lifted as well.
    const double c = LightSpeed;
    if (kMaxRatio * c < Velocity) {
        Velocity = kMaxRatio * c;
    } else if (!(Velocity >= kMinRatio * c)) {
        Velocity = kMinRatio * c;
    }
    WriteSpeedText();
}

void Scene::SetDecimalSeparator(std::string_view decimalSeparator) {
    decimalSeparator_ = decimalSeparator.substr(0, 16);
    WriteSpeedText();
}

void Scene::WriteSpeedText() {
    constexpr std::size_t labelLength = kSpeedLabel.size();
    std::memcpy(speedText_, kSpeedLabel.data(), labelLength);
    const std::string_view number =
        FormatRatio(Velocity / LightSpeed, decimalSeparator_, speedText_ + labelLength,
                    sizeof speedText_ - labelLength);
    host_.SetSpeedText({speedText_, labelLength + number.size()});
}

}  // namespace velox
