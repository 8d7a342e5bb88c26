#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace palun {

// A sprung wheel under the nearest RigidBody: a ray that pushes the body up, along and sideways. Its
// object is the hub with the spring fully compressed. Add it after whatever drives it.
class WheelCollider : public Component {
 public:
  // Where the wheel is now, steered but not spun.
  Pose WorldPose() const;

  void OnPhysicsStep(float dt) override;

  float radius = 0.3f;
  float suspensionDistance = 0.2f;
  float spring = 12000;  // N/m
  float damper = 1100;   // N·s/m
  float grip = 1.6f;     // the most sideways or driving force, over the load
  LayerMask ground = kAllLayers;
  // The body's own axes about which the wheel cannot turn it.
  glm::bvec3 heldAxes{false};

  float motorTorque = 0, brakeTorque = 0;  // N·m
  float steerAngle = 0;

  // As of the last step.
  bool isGrounded = false;
  float rpm = 0;
  float slip = 0;  // 0 while it grips, up to 1
  Vec3 contactPoint = kZero, contactNormal = kUp;

 private:
  float extension_ = 0;
};

}  // namespace palun
