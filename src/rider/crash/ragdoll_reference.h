#pragma once

#include "engine/physics/rigid_body.h"

namespace palun {

// The fifteen bodies of a ragdoll, on its root.
class RagdollReference : public Component {
 public:
  Handle<RigidBody> hips;
  Handle<RigidBody> leftUpperLeg, leftLowerLeg, leftFoot;
  Handle<RigidBody> rightUpperLeg, rightLowerLeg, rightFoot;
  Handle<RigidBody> chest;
  Handle<RigidBody> leftUpperArm, leftLowerArm, leftHand;
  Handle<RigidBody> rightUpperArm, rightLowerArm, rightHand;
  Handle<RigidBody> head;
};

}  // namespace palun
