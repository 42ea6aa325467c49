/*
 * Does the velocity arithmetic for the diagram's moving frame and its glide. FrameGlide clamps
 * what it is given, which keeps atanh finite in Advance; a caller sets a target, then calls
 * Advance with the elapsed time until Moving is false.
 */
#include "frame_boost.h"

#include <algorithm>
#include <cmath>

namespace velox {
namespace {

// The glide's time constant: after five of them (0.2 s) a step is all but done.
constexpr double kGlideSeconds = 0.04;
// Closer than this in rapidity, the glide lands on its target: far below a pixel's tilt.
constexpr double kGlideLanding = 1e-5;

}  // namespace

double ClampFrameBeta(double beta) {
    // NaN needs its own case, as std::clamp would hand it back; an infinity goes to the end of its
    // sign.
    if (!std::isfinite(beta)) return std::isnan(beta) ? 0.0 : std::copysign(kMostFrameBeta, beta);
    return std::clamp(beta, -kMostFrameBeta, kMostFrameBeta);
}

DiagramPoint Boosted(DiagramPoint p, double beta) {
    const double gamma = 1.0 / std::sqrt((1.0 - beta) * (1.0 + beta));
    return {gamma * (p.x - beta * p.ct), gamma * (p.ct - beta * p.x)};
}

double BetaSeenFrom(double frameBeta, double beta) {
    return (beta - frameBeta) / (1.0 - beta * frameBeta);
}

double StepFrameBeta(double beta, double step) {
    return ClampFrameBeta(ClampFrameBeta(beta) + step);
}

double SnappedFrameBeta(double beta, double shipBeta) {
    // 0 is tried first, so it wins when both stops are near.
    for (const double stop : {0.0, shipBeta})
        if (std::abs(beta - stop) < 0.008) return stop;
    return ClampFrameBeta(beta);
}

double KeyStepFrameBeta(double target, double step) {
    const double moved = StepFrameBeta(target, step);
    if (std::abs(moved) == kMostFrameBeta) return moved;
    // From 0.999, a step of −0.1 gives 0.899 and lands on 0.90.
    return ClampFrameBeta(std::round(moved * 100.0) / 100.0);
}

void FrameGlide::JumpTo(double beta) {
    current_ = target_ = ClampFrameBeta(beta);
}

void FrameGlide::SetTarget(double beta) {
    target_ = ClampFrameBeta(beta);
}

double FrameGlide::Advance(double seconds) {
    if (current_ == target_) return current_;
    const double from = std::atanh(current_);
    const double to = std::atanh(target_);
    // The share of the gap left after this step: about 37% after 0.04 s; negative time moves
    // nothing.
    const double kept = std::exp(-std::max(seconds, 0.0) / kGlideSeconds);
    const double now = to + (from - to) * kept;
    current_ = std::abs(now - to) < kGlideLanding ? target_ : ClampFrameBeta(std::tanh(now));
    return current_;
}

}  // namespace velox
