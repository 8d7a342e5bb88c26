#pragma once

#include "engine/animation/constraints.h"
#include "riding/biker_animation_targets.h"

namespace palun {

class ArcadeBike;

// Poses a seated rider: every frame it eases the targets that the rig follows towards the poses that
// fit the bike's speed, lean and ground contact.
class RiderPose : public Component, public RiderPoses {
 public:
  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<ArcadeBike> bikeController;
  float maxHipPosOffset = 0.2f;  // these four at full lean
  float maxHipRotOffset = 20;
  float maxSpineRotOffset = 10;
  float maxKneeOffset = 0.2f;
  float spineTipOffset = 10;
  float normalSpeedThreshold = 1;
  float highSpeedThreshold = 10;
  float leanSpeed = 20;  // per second
  float transitionSpeed = 5;
  bool useReverseLegAnimation = true;
  float reverseStepHeight = 0.25f;
  float reverseStepDistance = 0.5f;
  float reverseStepSpeed = 5;  // radians per second

  Handle<Object> hipTarget_rig, spineRootTarget_rig, spineTipTarget_rig;
  Handle<Object> rightLegTarget_rig, rightLegHint_rig, leftLegTarget_rig, leftLegHint_rig;
  Handle<Object> rightHandTarget_rig, leftHandTarget_rig, headLookAtTarget_rig;

  float currentSpeed = 0;  // negative backwards
  float currentLeanAngle = 0;

 protected:
  friend class CopyBikerControllerSettings;

  void InitializeRigTargets();
  // Every link, setting and running value but the bike's.
  void CopySettingsFrom(const RiderPose& source);
  void StoreKneeHints();
  void StoreReverseFeet();
  void ReadBike();
  // From the lean to the reverse steps, in that order.
  void PoseForBike(float dt);

 private:
  bool IsBackingUp() const;
  // Of four poses, the one for the present speed.
  const Object* BySpeed(Object* idle, Object* normal, Object* high, Object* reverse) const;
  void TransitionToTarget(Object& target, const Object* desiredTransform, Vec3 PositionOffset = kZero,
                          Vec3 RotationOffset = kZero) const;
  void HandleLeaning(float dt);
  void HandleHipTargets();
  void HandleSpineTargets();
  void HandleLegTargets();
  void KeepHandsOnHandlebars();
  void HandleKneesOffset(float dt);
  void ReverseLegAnimation();

  float leanRatio_ = 0;
  float leanLerp = 0;  // eases to 1 while steering is held
  Vec3 leftHintRest_, rightHintRest_, leftReverseRest_, rightReverseRest_;
};

// The player's: takes up whichever tagged idle poses are shown.
class BikerAnimationController : public RiderPose {
 public:
  void OnStart() override;
  void OnUpdate(float dt) override;
};

// A computer rival's: all its poses are linked by the scene.
class BikerAnimationControllerAI : public RiderPose {};

// A rider's rig, for whoever sets one up.
class BikerRigReferences : public Component {
 public:
  Handle<Constraint> hipRig, spineRootRig, spineTipRig;
  Handle<Constraint> RightLegRig, LeftLegRig, RightHandRig, LeftHandRig, headRig;
  Handle<Object> hipTarget, spineRootTarget, spineTipTarget;
  Handle<Object> rightLegTarget, rightLegHint, leftLegTarget, leftLegHint;
  Handle<Object> rightHandTarget, rightHandHint, leftHandTarget, leftHandHint, headLookAtTarget;
};

}  // namespace palun
