#include "ship_frame.h"

#include <cmath>

namespace velox {

namespace {
constexpr double kSecondsPerFrame = 1e-9;
}

ShipFrameCrossing::ShipFrameCrossing(double velocity, double lightSpeed, int sceneWidth,
                                     int shipLeftX, int parkedLeftX, int parkedRightX,
                                     int parkedRadius)
    : v_(velocity),
      c_(lightSpeed),
      gamma_(1.0 / std::sqrt(1.0 - (velocity / lightSpeed) * (velocity / lightSpeed))),
      width_(sceneWidth),
      shipLeft_(shipLeftX),
      parkedLeft_(parkedLeftX),
      parkedRight_(parkedRightX),
      radius_(parkedRadius) {}

double ShipFrameCrossing::ShipTimeOfFrame(int frame) const {
    // The moment the right parked face's trailing edge stands at the right edge: then the frames
    // of a crossing, as long as the parked view's, carry the parked clocks across to the left
    // edge as the ship's rear clock is carried across there.
    const double start = (ParkedPointX(parkedRight_ + radius_, 0.0) - width_) / v_;
    return start + (frame + 1.0) * kSecondsPerFrame;
}

double ShipFrameCrossing::ParkedPointX(double parkedX, double t) const {
    return shipLeft_ + parkedX / gamma_ - v_ * t;
}

double ShipFrameCrossing::ParkedReading(double parkedX, double t) const {
    return t / gamma_ + v_ * parkedX / (c_ * c_);
}

double ShipFrameCrossing::ShipTimeOfReading(double parkedX, double parkedTime) const {
    return (parkedTime - v_ * parkedX / (c_ * c_)) * gamma_;
}

}  // namespace velox
