#pragma once

#include <vector>

#include "engine/math/math.h"

namespace palun {

// A bike's measurements and mount points, in metres from the ground midway between its axles, unladen.
// Of a pair, the right one (+x) is given.
struct BikeLayout {
  float wheelbase = 0;
  float frontRadius = 0, rearRadius = 0;
  float frontWidth = 0, rearWidth = 0;  // of the tyres
  float sidewall = 0;
  float rake = 0;        // degrees that the fork leans back
  float forkLength = 0;  // from the axle to the top of the steering head

  // The rider
  Vec3 seat;  // on the cover, under the hips
  Vec3 grip;  // the middle of the grip
  Vec3 peg;   // under the sole: the top of the peg or of the floorboard
  Vec3 pillionSeat, pillionPeg;
  float torsoLean = 0;  // degrees forward of upright

  // Parts
  float forkTubeLength = 0;  // less than forkLength where a single stem goes on inside the bodywork
  Vec3 seatNose, seatEnd;    // on the cover
  float seatWidth = 0;
  Vec3 tail;       // the tip of the bodywork
  Vec3 screenTop;  // zero on a bike without a windscreen
  Vec3 lamp;
  bool lampSteers = false;
  Vec3 engine;  // the crankshaft
  float cylinderLean = 0;
  Vec3 armPivot;
  Vec3 shockTop, shockBottom;
  std::vector<Vec3> header;  // the exhaust pipe's corners, from the cylinder to the silencer
  Vec3 exhaustTip;
  Vec3 guard;  // low on the front of the flank, where crash bars and fog lamps bolt on
  Vec3 radiator;

  Vec3 FrontAxle() const { return {0, frontRadius, wheelbase / 2}; }
  Vec3 RearAxle() const { return {0, rearRadius, -wheelbase / 2}; }
  Quat ForkRotation() const { return Euler(-rake, 0, 0); }
  // `along` the fork from the axle, `x` to the right and `ahead` of it.
  Vec3 OnFork(float along, float x = 0, float ahead = 0) const {
    return FrontAxle() + ForkRotation() * Vec3(x, along, ahead);
  }
  Vec3 Head() const { return OnFork(forkLength); }
};

// `bike` is a position in BikeDesigns().
BikeLayout LayoutOfBike(int bike);

}  // namespace palun
