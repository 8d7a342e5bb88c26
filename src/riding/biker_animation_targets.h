#pragma once

#include "engine/net/network_view.h"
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

// The same on an online bike: the owner keeps its links current and streams the nineteen poses. A copy
// reads them and keeps its own, which lie on its own bike already.
class BikerAnimationTargetsPhoton : public BikerAnimationTargets, public Networked {
 public:
  static constexpr size_t kStreamed = 19;

  void OnStart() override {
    if (IsMine()) BikerAnimationTargets::OnStart();
  }
  void OnUpdate(float dt) override {
    if (IsMine()) BikerAnimationTargets::OnUpdate(dt);
  }
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;
};

}  // namespace palun
