#pragma once

#include <string>
#include <string_view>

#include "color.h"
#include "drawing_surface.h"
#include "frame_drawing.h"
#include "geometry.h"
#include "moving_clock.h"
#include "random31.h"
#include "scene_host.h"
#include "ship_event.h"

namespace velox {

// The speed text is this label followed by the ratio v/c; a host that shows it translated
// replaces this exact prefix.
inline constexpr std::string_view kSpeedLabel = "Relative Velocity: ";

// The relativity scene: two parked clocks below, the two clocks of a ship crossing above them,
// light-pulse dashes between, stars behind. Units: one pixel is one metre, time in seconds,
// speeds in m/s; one frame is 1e-9 s of parked time.
//
// The state is public, named as the window that hosts the scene names it, so tests and the
// window can read (and tests set) any of it. Drawing goes to the surface only; everything that
// moves is erased by drawing it once more in the background colour.
class Scene {
  public:
    // decimalSeparator: the user's decimal separator for the speed text.
    Scene(DrawingSurface& surface, SceneHost& host, std::string_view decimalSeparator = ".");

    // Another decimal separator for the speed text (the user chose another language); the
    // text is written again at once.
    void SetDecimalSeparator(std::string_view decimalSeparator);

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- Layout ---

    // Lays the scene out for a width x height area and redraws its static part (background,
    // parked faces, stars) over all of it; writes the speed text. Keeps the ship, the frame and
    // the pulses where they are.
    void FormResize(int width, int height);
    // The same, for a repaint of damage: the drawing is confined to damage, and the parked hands
    // still shown outside it are erased by the next step as usual.
    void FormResize(int width, int height, const TRect& damage);
    // Fills the whole scene with color, which becomes the fill colour.
    void ClearScene(Color color);
    // Sets count white stars at random places and sets BandStarQuota.
    void ScatterStars(int count);
    // A random number from 0 to |n| - 1 from the scene's generator; 0 when n is 0.
    int RandomBelow(int n);

    // --- The moving ship ---

    // LorentzTransform (lorentz.h) with this scene's LightSpeed.
    ShipEvent LorentzTransform(ShipEvent in, double velocity) const;
    // Where a moving clock whose face starts offset ship metres from the ship's trailing end
    // is drawn in frame frame at velocity (m/s): its face's edges and centre (px, the face
    // being 2 * ((RightX - LeftX) / 2) wide around CenterX) and the event at its centre.
    struct ClockPlace {
        int LeftX = 0;
        int RightX = 0;
        int CenterX = 0;
        ShipEvent Centre;
    };
    ClockPlace PlaceClock(int offset, int frame, double velocity) const;
    // Erases clock as last drawn, restocks the stars behind the ship (MovingLeft only), and
    // draws the clock whose face starts offset ship metres behind... at its left edge, for the
    // current frame and speed.
    void DrawMovingClock(int Offset, MovingClock& clock);
    // A line in the pen colour from (x1, y1) to (x2, y2), the end pixel not drawn.
    void DrawLine(int x1, int y1, int x2, int y2);

    // --- The frame ---

    // The frame counter wraps to 0 when it reaches this. At 0.6c the ship covers 5.9 px per 1000
    // frames, so 32760 frames carry it across a designed window with room to spare.
    static constexpr int kFrameWrap = 32760;
    // The first frame of every crossing: the step from FrameCount 0 draws frame 1.
    static constexpr int kFirstFrame = 1;

    // Advances one frame of 1e-9 s, letting the host dispatch events at three points inside.
    void AnimateStep();
    // The same step without dispatching events, for a step asked for by a handler.
    void AdvanceFrame();
    // Paints the moving clocks and the parked hands over in the background colour, as they are
    // drawn now, leaving the rest of the picture.
    void EraseMovingParts();
    // Draws a frame again exactly as drawing described it (a frame this scene drew, kept by its
    // caller): from the state it was drawn from, with each clock at its own speed, the stars put
    // back behind the ship included. Leaves the scene as that step left it. Whatever the frame's
    // parts do not cover must already show what it showed before that frame was drawn.
    void DrawAgain(const FrameDrawing& drawing);
    // Draws the frame on screen (Shown) again, advancing nothing, so that a paused picture stays
    // whole and current after a key or a layout pass: exactly as first drawn, or, after a new
    // speed, as a step would draw it at that speed with the rear clock drawn once more at the
    // end. Draws no ship before the first frame.
    void RedrawFrame();

    // --- Keys ---

    // The speed keys and SetSpeed keep v/c within these.
    static constexpr double kMinSpeedRatio = 0.01;
    static constexpr double kMaxSpeedRatio = 0.999;

    // Handles a key by its virtual-key code (virtual_keys.h): changes and clamps the speed,
    // erases both moving faces, rewrites the speed text; Esc and space ask the host to close.
    void FormKeyDown(int key);
    // What a speed key does after choosing its speed: sets velocity (m/s), erases both moving
    // faces, clamps the speed to 0.01c to 0.999c and rewrites the speed text.
    void SetSpeed(double velocity);

    // --- Layout values (pixels) ---
    int LowerY = 420;          // y of the parked clocks' centres
    int ClockRadius = 50;      // radius of the parked faces
    int ClockSpacing = 100;    // x distance between the parked clocks' centres
    int UpperY = 300;          // y of the moving clocks' centres
    int UpperHalfHeight = 50;  // half the height of a moving face

    // --- Scene state ---
    Color BackgroundColor = kBlack;
    ShipEvent EventIn;              // argument of the last transformation
    ShipEvent EventOut;             // result of the last transformation
    double LightSpeed = 0.0;        // c, m/s
    double Velocity = 0.0;          // ship speed v, m/s, 0.01c to 0.999c after every key
    int FrameCount = 0;             // frames since the ship started, 0 to 32759
    int ClockLeftX = 0;             // left edge of the moving face being drawn, px
    int ClockRightX = 0;            // right edge of the moving face being drawn, px
    int ClockCenterX = 0;           // centre of the moving face being drawn, px
    MovingClock MovingLeft;         // rear clock of the ship, ship metres 0 to 100
    MovingClock MovingRight;        // front clock of the ship, ship metres 100 to 200
    int StationaryX = 0;            // x of the left parked clock's centre
    double PulseOffsetRight = 0.0;  // offset of the right-going dashes, px, 0 to 61
    double PulseOffsetLeft = 0.0;   // offset of the left-going dashes, px, 0 to 61
    Point StationaryTip;            // parked hand tip of this frame (left clock)
    Point StationaryPrevTip;        // parked hand tip last drawn (left clock)
    double ParkedTime = 0.0;        // parked time, s, the parked hands last drawn show
    int SceneWidth = 0;             // px
    int SceneHeight = 0;            // px
    int BandStarQuota = 0;          // stars a band as high as a moving face holds across the scene
    int BandStarsPlaced = 0;        // stars put back behind the ship in this crossing
    // How the frame on screen was drawn. Its Frame is the frame on screen: FrameCount as of the
    // drawing. The two differ after the step in which the ship left the window: it drew the
    // crossing's last frame and set FrameCount to 0 for the next crossing.
    FrameDrawing Shown;
    // Layout passes so far (a repaint of damage included): each may scatter new stars.
    int LayoutCount = 0;
    // LayoutCount as of the last drawing of the frame on screen: equal to LayoutCount when the
    // frame was drawn again over the latest layout (paused), less when a layout came after it.
    int ShownLayout = 0;

  private:
    void Advance(bool pumpEvents);
    // Notes the state the frame FrameCount is drawn from in Shown.
    void BeginFrame();
    // The part of a step that draws: both clocks, the parked hands and the pulses, then the
    // pulse offsets advanced and the ship restarted once it has left the window. between runs
    // between the two clocks.
    template <typename Between>
    void DrawStep(Between&& between);
    // Paints both moving faces as last drawn over in the background colour.
    void EraseMovingFaces();
    void LayOut(int width, int height);
    void WriteSpeedText();
    // Erases the parked hands as last drawn and draws them for the time in EventOut.
    void DrawParkedHands();
    // Erases the pulse track and draws both sets of dashes at the given offsets (px).
    void DrawPulses(int offsetRight, int offsetLeft);

    DrawingSurface& surface_;
    SceneHost& host_;
    Random31 random_;
    std::string decimalSeparator_;
    char speedText_[96] = {};
    // Set between the drawing of the rear clock and of the front clock of a step.
    bool betweenClocks_ = false;
    bool stepping_ = false;  // inside AnimateStep or AdvanceFrame
};

}  // namespace velox
