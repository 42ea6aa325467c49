#pragma once

#include "spacetime_diagram.h"

namespace velox {

// The diagram's frame may move at any velocity along x from −0.999 c to 0.999 c relative to the
// parked frame: closer to c the picture would squeeze everything into the light lines.
constexpr double kMostFrameBeta = 0.999;

// beta held to the frame control's range; NaN counts as the parked frame.
double ClampFrameBeta(double beta);

// An event given as (x, c·t) in one frame, in the frame moving at beta·c along x relative to it,
// the two frames' origins the same event.
DiagramPoint Boosted(DiagramPoint p, double beta);

// The velocity (a fraction of c) of something moving at beta in the parked frame, as seen from
// the frame moving at frameBeta.
double BetaSeenFrom(double frameBeta, double beta);

// The frame control's keys: beta moved by step, held to the range.
double StepFrameBeta(double beta, double step);

// A frame key's step from target: moved by step and rounded to a hundredth of c (so that keys
// from a stop such as 0.6123 land on 0.62, 0.72, …), held to the range.
double KeyStepFrameBeta(double target, double step);

// A slider's position near a stop (the parked frame's 0, the ship's shipBeta) lands on it: within
// eight thousandths of c, a few pixels of any slider.
double SnappedFrameBeta(double beta, double shipBeta);

// The frame control's glide to a new velocity: eased out over about a fifth of a second,
// evenly in rapidity (so that equal steps look equal near c), reaching the target exactly.
class FrameGlide {
  public:
    // Goes to beta at once, with no glide.
    void JumpTo(double beta);
    // Glides from where it is now towards beta.
    void SetTarget(double beta);
    // Moves on by seconds of time and returns the velocity now.
    double Advance(double seconds);
    double Current() const { return current_; }
    double Target() const { return target_; }
    bool Moving() const { return current_ != target_; }

  private:
    double current_ = 0.0;
    double target_ = 0.0;
};

}  // namespace velox
