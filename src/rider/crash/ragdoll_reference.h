#pragma once

#include "engine/physics/rigid_body.h"

namespace palun {

// The fifteen bodies of a ragdoll, for whoever sets one up.
class RagdollReference : public Component {
 public:
  Handle<RigidBody> hips;
  Handle<RigidBody> leftUpperLeg, leftLowerLeg, leftFoot, rightUpperLeg, rightLowerLeg, rightFoot;
  Handle<RigidBody> chest;
  Handle<RigidBody> leftUpperArm, leftLowerArm, leftHand, rightUpperArm, rightLowerArm, rightHand;
  Handle<RigidBody> head;
};

}  // namespace palun
