#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace palun::bikes {

// Keeps the suspension's pieces on the wheels, wherever the game puts those. For the eye only.
class RunningGear : public Component {
 public:
  // A piece hinged at its origin, whose z axis is turned and stretched to reach a point by the rear wheel.
  struct Strut {
    Handle<Object> hinge;
    Vec3 fromAxle;
    float length;
  };

  static Quat StrutRotation(Vec3 reach) { return Euler(std::atan2(-reach.y, reach.z) * kRadToDeg, 0, 0); }

  void OnLateUpdate(float dt) override;

  Handle<Object> frontWheel, rearWheel;
  Handle<Object> sliders;
  std::vector<Strut> struts;  // children of this component's object
};

}  // namespace palun::bikes
