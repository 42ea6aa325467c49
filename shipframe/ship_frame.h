#pragma once

namespace velox {

// The crossing as the ship measures it. The ship is at rest: its two faces of 100 ship metres
// stand at full length, their clocks synchronised on ship time. The parked clocks pass the other
// way at -v, each face contracted to 1/gamma of its width, each clock running slow by 1/gamma,
// and the one leading in their motion (the left one) behind the other by v * L / c^2.
//
// The events are the parked view's, only measured by the ship: the two frames share their origin
// as LorentzTransform has it (the ship's rear end passes parked x = 0 at parked time 0, its
// clock reading 0), so two clocks that meet read the same in both views. Units as in the scene:
// one pixel is one metre, seconds, m/s; parked metres X are the parked view's x.
//
// The picture mirrors the parked view's: the ship stands where the parked clocks stand there,
// and over the frames of a crossing the parked clocks come in at the right edge and leave at the
// left, as the ship comes in at the left and leaves at the right there. Frame f is ship time
// t0 + (f + 1) ns, t0 the moment the right parked face's trailing edge is at the right edge.
class ShipFrameCrossing {
  public:
    // velocity: the ship's speed in the parked frame (m/s, 0 < v < c); sceneWidth: px;
    // shipLeftX: the x (px) of the ship's rear end, where it stands; parkedLeftX,
    // parkedRightX: the parked clocks' centres (parked metres); parkedRadius: their faces'
    // radius at rest.
    ShipFrameCrossing(double velocity, double lightSpeed, int sceneWidth, int shipLeftX,
                      int parkedLeftX, int parkedRightX, int parkedRadius);

    double Velocity() const { return v_; }
    double LightSpeed() const { return c_; }
    double Gamma() const { return gamma_; }

    // Ship time of frame frame, s.
    double ShipTimeOfFrame(int frame) const;

    // The x (px) at ship time t of parked point X: x = shipLeftX + X / gamma - v t.
    double ParkedPointX(double parkedX, double t) const;
    // What the parked clock at parked point X reads at ship time t: T = t / gamma + v X / c^2.
    double ParkedReading(double parkedX, double t) const;
    // The ship time at which the parked clock at X reads parkedTime (ParkedReading's inverse).
    double ShipTimeOfReading(double parkedX, double parkedTime) const;
    // The x (px) of ship metre shipX (0 at the rear end, 200 at the front).
    double ShipPointX(double shipX) const { return shipLeft_ + shipX; }

    double LeftParkedX() const { return parkedLeft_; }
    double RightParkedX() const { return parkedRight_; }
    double ParkedRadius() const { return radius_; }

  private:
    double v_;
    double c_;
    double gamma_;
    double width_;
    double shipLeft_;
    double parkedLeft_;
    double parkedRight_;
    double radius_;
};

}  // namespace velox
