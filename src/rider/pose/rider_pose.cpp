/*
 * Turns the bike's velocity, lean, steering and ground contact into movements of the targets that
 * a rider's rig follows. Start-up records the rest positions of the knees and reversing feet, and
 * each update reads the bike and then runs the posing steps in a fixed order. The steps share the
 * signed speed and the lean ratio, so the bike must be read first and the lean worked out before
 * the hips, spine and knees. The player's version also looks up its tagged targets before either
 * phase.
 */
#include "rider/pose/rider_pose.h"

#include "engine/core/clock.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

// Leaves a margin below zero, so that a bike rolling back slightly at rest keeps its idle pose.
constexpr float kBackingUpBelow = -0.5f;  // m/s

}  // namespace

void RiderPose::OnStart() {
  StoreKneeHints();
  InitializeRigTargets();
  StoreReverseFeet();
}

void RiderPose::StoreKneeHints() {
  leftHintRest_ = leftLegHint_rig->LocalPosition();
  rightHintRest_ = rightLegHint_rig->LocalPosition();
}

// ReverseLegAnimation moves these same targets, so their rest has to be taken before the first
// update; steps added to the current position would pile up.
void RiderPose::StoreReverseFeet() {
  leftReverseRest_ = leftlegReverseTarget->LocalPosition();
  rightReverseRest_ = rightlegReverseTarget->LocalPosition();
}

void RiderPose::InitializeRigTargets() {
  if (hipIdleTarget) hipTarget_rig->SetLocalPose(hipIdleTarget->LocalPose());
  // The spine takes only a rotation and the feet below only a position; their other values stay as
  // the scene set them.
  for (Object* spine : {spineRootTarget_rig, spineTipTarget_rig}) {
    if (spineIdleTarget) spine->SetLocalRotation(spineIdleTarget->LocalRotation());
  }
  rightLegTarget_rig->SetLocalPosition(rightlegIdleTarget->LocalPosition());
  leftLegTarget_rig->SetLocalPosition(leftlegIdleTarget->LocalPosition());
}

void RiderPose::OnUpdate(float dt) {
  ReadBike();
  PoseForBike(dt);
}

void RiderPose::ReadBike() {
  const Vec3 velocity = bikeController->localBikeVelocity;
  // The sign comes from the forward axis alone, the size from the whole velocity: (3, 0, -4) gives
  // -5.
  currentSpeed = velocity.z < 0 ? -Length(velocity) : Length(velocity);
  currentLeanAngle = bikeController->currentLeanAngle;
}

void RiderPose::PoseForBike(float dt) {
  HandleLeaning(dt);
  HandleHipTargets();
  HandleSpineTargets();
  HandleLegTargets();
  KeepHandsOnHandlebars();
  HandleKneesOffset(dt);
  ReverseLegAnimation();
}

bool RiderPose::IsBackingUp() const {
  // A burnout does not count as backing up, whatever the speed reads.
  return currentSpeed < kBackingUpBelow && !bikeController->isDoingBurnout;
}

// Tested from the fastest down, so normalSpeedThreshold must not exceed highSpeedThreshold. With 1
// and 10, a speed of 10 gives high, 4 normal, 0.5 and -0.3 idle, and -3 reverse, or idle if
// useReverseLegAnimation is off. An unlinked pose comes back as null.
const Object* RiderPose::BySpeed(Object* idle, Object* normal, Object* high, Object* reverse) const {
  if (currentSpeed >= highSpeedThreshold) return high;
  if (currentSpeed >= normalSpeedThreshold) return normal;
  return IsBackingUp() && useReverseLegAnimation ? reverse : idle;
}

// Covers a share of the remaining way each frame: at 0.02 s and a transitionSpeed of 5, a tenth.
// The offsets are in the pose's own axes, so they turn with the bike. With no pose the target
// stays put.
void RiderPose::TransitionToTarget(Object& target, const Object* desiredTransform, Vec3 PositionOffset,
                                   Vec3 RotationOffset) const {
  if (!desiredTransform) return;
  const float t = GetClock().frameTime * transitionSpeed;
  target.SetWorldPose({Lerp(target.Position(), desiredTransform->ToWorldPoint(PositionOffset), t),
                       Slerp(target.Rotation(), desiredTransform->Rotation() * Euler(RotationOffset), t)});
}

void RiderPose::HandleLeaning(float dt) {
  // Only the hip roll uses this, so the hips roll in and out smoothly as steering starts and
  // stops.
  leanLerp = Lerp(leanLerp, bikeController->CurrentSteerInput != 0 ? 1 : 0, dt * leanSpeed);
  // Signed share of full lean: 20 of 40 degrees gives 0.5. maxLeanAngle must not be zero.
  leanRatio_ = currentLeanAngle / bikeController->bikeSettings.maxLeanAngle;
}

void RiderPose::HandleHipTargets() {
  const Object* pose = bikeController->bikeIsGrounded ? BySpeed(hipIdleTarget, hipNormalSpeedTarget,
                                                                hipHighSpeedTarget, hipReverseTarget)
                                                      : hipInAirTarget.Get();
  // At a ratio of 0.5 and an offset of 0.2 the hips go 0.1 sideways and 0.05 down. Leaning the
  // other way flips the sideways part, while the absolute value keeps the drop downwards.
  const float shift = leanRatio_ * maxHipPosOffset;  // into the bend, and down by half as much
  TransitionToTarget(*hipTarget_rig, pose, {-shift, -std::abs(shift) / 2, 0},
                     {0, 0, leanRatio_ * maxHipRotOffset * leanLerp});
}

void RiderPose::HandleSpineTargets() {
  // Chosen by speed even in the air, where the hips and legs have poses of their own.
  const Object* pose =
      BySpeed(spineIdleTarget, spineNormalSpeedTarget, spineHighSpeedTarget, spineReverseTarget);
  const float roll = leanRatio_ * maxSpineRotOffset;
  TransitionToTarget(*spineRootTarget_rig, pose, kZero, {0, 0, roll});
  TransitionToTarget(*spineTipTarget_rig, pose, kZero, {spineTipOffset, 0, roll});
}

void RiderPose::HandleLegTargets() {
  const auto choose = [this](Object* idle, Object* moving, Object* reverse) {
    // Legs have no pose for high speed, so the moving one fills both places, and it serves in the
    // air as well.
    return bikeController->bikeIsGrounded ? BySpeed(idle, moving, moving, reverse) : moving;
  };
  TransitionToTarget(*rightLegTarget_rig,
                     choose(rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget));
  TransitionToTarget(*leftLegTarget_rig,
                     choose(leftlegIdleTarget, leftlegInMotionTarget, leftlegReverseTarget));
}

void RiderPose::KeepHandsOnHandlebars() {
  const auto hold = [this](Object& hand, const Object* forwards, const Object* backwards) {
    // Set outright, not eased: an eased hand would trail behind the grip of a moving bike. The
    // backwards grips depend on IsBackingUp alone, not on useReverseLegAnimation.
    if (const Object* grip = IsBackingUp() ? backwards : forwards) hand.SetWorldPose(grip->WorldPose());
  };
  hold(*rightHandTarget_rig, rightHandTarget, rightHandReverseTarget);
  hold(*leftHandTarget_rig, leftHandTarget, leftHandReverseTarget);
}

void RiderPose::HandleKneesOffset(float dt) {
  const float lean = std::abs(leanRatio_);
  // Grows with the square of the lean up to full lean and in proportion beyond it: with 0.2, a
  // lean of 0.5 gives 0.05, 1 gives 0.2 and 1.5 gives 0.3. Both knees move outwards, whichever way
  // the bike leans.
  const Vec3 spread = kRight * (maxKneeOffset * lean * std::min(lean, 1.0f));
  leftLegHint_rig->SetLocalPosition(
      Lerp(leftLegHint_rig->LocalPosition(), leftHintRest_ - spread, dt * leanSpeed));
  rightLegHint_rig->SetLocalPosition(
      Lerp(rightLegHint_rig->LocalPosition(), rightHintRest_ + spread, dt * leanSpeed));
}

void RiderPose::ReverseLegAnimation() {
  const auto step = [this](double phase) {
    // The foot is lifted while it travels from front to back and stays at rest height on the way
    // forward, because the negative half of the sine is cut off.
    return Vec3(0, reverseStepHeight * std::max(std::sin(phase), 0.0), reverseStepDistance * std::cos(phase));
  };
  const double phase = GetClock().time * reverseStepSpeed;
  leftlegReverseTarget->SetLocalPosition(leftReverseRest_ + step(phase));
  // Half a turn behind the other foot, so that one is lifted while the other is down. This step
  // runs last, so HandleLegTargets follows the new positions from the next frame on.
  rightlegReverseTarget->SetLocalPosition(rightReverseRest_ + step(phase + kPi));
}

void RiderPose::CopySettingsFrom(const RiderPose& source) {
  // Copies only the shared pose links; the fields below are listed by hand, so a new setting has
  // to be added here too. bikeController is left out on purpose of the target keeping its own
  // bike.
  static_cast<RiderPoses&>(*this) = source;
  maxHipPosOffset = source.maxHipPosOffset;
  maxHipRotOffset = source.maxHipRotOffset;
  maxSpineRotOffset = source.maxSpineRotOffset;
  maxKneeOffset = source.maxKneeOffset;
  spineTipOffset = source.spineTipOffset;
  normalSpeedThreshold = source.normalSpeedThreshold;
  highSpeedThreshold = source.highSpeedThreshold;
  leanSpeed = source.leanSpeed;
  transitionSpeed = source.transitionSpeed;
  useReverseLegAnimation = source.useReverseLegAnimation;
  reverseStepHeight = source.reverseStepHeight;
  reverseStepDistance = source.reverseStepDistance;
  reverseStepSpeed = source.reverseStepSpeed;
  hipTarget_rig = source.hipTarget_rig;
  spineRootTarget_rig = source.spineRootTarget_rig;
  spineTipTarget_rig = source.spineTipTarget_rig;
  rightLegTarget_rig = source.rightLegTarget_rig;
  rightLegHint_rig = source.rightLegHint_rig;
  leftLegTarget_rig = source.leftLegTarget_rig;
  leftLegHint_rig = source.leftLegHint_rig;
  rightHandTarget_rig = source.rightHandTarget_rig;
  leftHandTarget_rig = source.leftHandTarget_rig;
  headLookAtTarget_rig = source.headLookAtTarget_rig;
  currentSpeed = source.currentSpeed;
  currentLeanAngle = source.currentLeanAngle;
  leanRatio_ = source.leanRatio_;
  leanLerp = source.leanLerp;
  // The rests go with the rig links above: they were measured on those same objects.
  leftHintRest_ = source.leftHintRest_;
  rightHintRest_ = source.rightHintRest_;
  leftReverseRest_ = source.leftReverseRest_;
  rightReverseRest_ = source.rightReverseRest_;
}

void BikerAnimationController::OnStart() {
  // Must come first, because the base start reads positions through these links.
  FindTargetsByTag(GetScene());
  RiderPose::OnStart();
}

void BikerAnimationController::OnUpdate(float dt) {
  // Done before posing, so that this frame already eases towards the newly linked poses.
  UpdateTargetsIfHidden(GetScene());
  RiderPose::OnUpdate(dt);
}

}  // namespace palun
