#pragma once

#include "engine/scene/object.h"

namespace palun {

// Where a rider's body goes in each riding state: nineteen objects on the bike.
struct RiderPoses {
  // The player's idle hip and spine and right hand are found by tag, so a scene can swap in another set
  // by hiding one and showing the other.
  void FindTargetsByTag(const Scene& scene);
  void UpdateTargetsIfHidden(const Scene& scene);

  Handle<Object> hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget, hipInAirTarget, hipReverseTarget;
  Handle<Object> spineIdleTarget, spineNormalSpeedTarget, spineHighSpeedTarget, spineReverseTarget;
  Handle<Object> leftlegIdleTarget, leftlegInMotionTarget, leftlegReverseTarget;
  Handle<Object> rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget;
  Handle<Object> leftHandTarget, rightHandTarget, leftHandReverseTarget, rightHandReverseTarget;
};

// Holds the player's poses, on the object tagged "Bat".
class BikerAnimationTargets : public Component, public RiderPoses {
 public:
  void OnStart() override { FindTargetsByTag(GetScene()); }
  void OnUpdate(float /*dt*/) override { UpdateTargetsIfHidden(GetScene()); }
};

}  // namespace palun
