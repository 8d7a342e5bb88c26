#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace palun {

// Smooths an object that is moved in physics steps. During steps its local pose is the true one; for
// the rest of the frame it lies between the last two steps. Setting the pose in a frame is a jump.
// A RigidBody with `interpolate` adds one by itself.
class Interpolation : public Component {
 public:
  void OnEnable() override { known_ = false; }
  void OnReparented() override { known_ = false; }

  void BeforeStep();
  void Show(float fractionOfStep);

 private:
  void ReadTruePose();

  Pose previous_, current_, shown_;
  bool known_ = false;    // previous_ is valid
  bool showing_ = false;  // the object holds shown_ in place of current_
};

}  // namespace palun
