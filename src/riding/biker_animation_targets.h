#pragma once

#include <array>

#include "engine/scene/object.h"

namespace palun {

inline constexpr const char* kHipIdleTag = "HipIdleTarget";
inline constexpr const char* kRightHandTag = "RightHandTarget";
inline constexpr const char* kSpineIdleTag = "SpineIdleTarget";

// Places on a bike for each part of its rider, in each state of riding.
struct BikerPoses {
  // In the order of the fields.
  std::array<Handle<Object>, 19> AllPoses() const;

  // Replaces the three tagged links by the shown objects that bear their tags.
  void FindTargetsByTag(const Scene& scene);
  // The same for each of them that has been hidden. An empty link stays empty.
  void UpdateTargetsIfHidden(const Scene& scene);

  Handle<Object> hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget, hipInAirTarget, hipReverseTarget;
  Handle<Object> spineIdleTarget, spineNormalSpeedTarget, spineHighSpeedTarget, spineReverseTarget;
  Handle<Object> leftlegIdleTarget, leftlegInMotionTarget, leftlegReverseTarget;
  Handle<Object> rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget;
  Handle<Object> leftHandTarget, rightHandTarget, leftHandReverseTarget, rightHandReverseTarget;
};

// Holds the poses of the player's bike, on the object tagged "Bat".
class BikerAnimationTargets : public Component, public BikerPoses {
 public:
  void OnStart() override { FindTargetsByTag(GetScene()); }
  void OnUpdate(float /*dt*/) override { UpdateTargetsIfHidden(GetScene()); }
};

}  // namespace palun
