/*
 * Eases the rider's parts towards a standing pose, and slides the body with the lean and wheelie
 * inputs. The pose managers record the rest poses in OnStart, since every reset returns to them,
 * and keep the time step in dt_ because the easing methods are not given one. In the networked
 * variant only the owner answers the pose button; its parts are streamed, and copies ease towards
 * those values on every update.
 */
#include "rider/wheeled/standing_pose.h"

#include "engine/app.h"
#include "engine/scene/scene.h"
#include "riding/wheeled/input_manager.h"
#include "riding/wheeled/wheeled_bike.h"

namespace palun {
namespace {

WheeledBike* FindBike(const Component& poser) {
  auto* bike = poser.Self().GetInParents<WheeledBike>();
  if (!bike) poser.GetLog().Error("No bike controller was found on {} or above it.", poser.Self().Name());
  return bike;
}

// One axis of the lean. `timer` runs from 0, at `low`, to `span`; without input it runs back to the middle.
void Slide(float& offset, float& timer, float input, float low, float high, float span, float dt) {
  // The last run may have carried the timer past either end, so it is cut back before being used
  // again.
  timer = std::clamp(timer, 0.0f, span);
  const auto run = [&](float seconds) {
    timer += seconds;
    offset = Lerp(low, high, InverseLerp(0, span, timer));
  };
  if (input != 0) return run(input * dt);
  // Both tests can fire in one call, which keeps the offset from flickering around zero. Going
  // from -0.45 to 0.45 in 0.5 s, a dt of 0.02 moves it 0.036: an offset of 0.02 runs to -0.016,
  // then straight back to 0.02.
  if (offset > 0) run(-dt);
  if (offset < 0) run(dt);
}

}  // namespace

void PosedPart::Ease(const Pose& to, float positionShare, float rotationShare) const {
  object->SetLocalPose({Lerp(object->LocalPosition(), to.position, positionShare),
                        Slerp(object->LocalRotation(), to.rotation, Clamp01(rotationShare))});
}

void PosedPart::Remember() { initial = object->LocalPose(); }

void PosedPart::Reset() const { object->SetLocalPose(initial); }

void PoseManager::OnStart() {
  for (PosedPart* part : Parts()) part->Remember();
  rbController = FindBike(*this);
}

void PoseManager::OnUpdate(float dt) {
  dt_ = dt;
  if (!rbController) return;
  isStanding = rbController->IsStanding();
  if (!isStanding) return ResetPoseToDefault();
  GetLog().Info("Standing");
  auto* hud = GetScene().Instance<FungsiMobileMotor>();
  // Another player's rider must not use up this player's press.
  if (!hud || Self().IsRemote() || !std::exchange(hud->isPoseMotorCalled, false)) return;
  GetLog().Info("PoseMotor was called from FungsiMobileMotor");
  UpdateHandTransformsToTarget();
}

void PoseManager::UpdateHandTransformsToTarget() {
  for (const PosedPart* part : Parts())
    part->Ease({part->targetPosition, Euler(part->targetRotation)}, positionSpeed * dt_, rotationSpeed * dt_);
}

void PoseManager::ResetPoseToDefault() {
  for (const PosedPart* part : Parts()) part->Reset();
}

// On a copy a press changes nothing. The owner goes on to the base class's easing, not back into
// this override.
void PoseManagerPhoton::UpdateHandTransformsToTarget() {
  if (IsMine()) ApplyNetworkTransforms();
}

void PoseManagerPhoton::OnUpdate(float dt) {
  PoseManager::OnUpdate(dt);
  if (!IsMine()) ApplyNetworkTransforms();
}

void PoseManagerPhoton::WriteStream(NetStream& stream) {
  for (const PosedPart* part : Parts())
    stream.Write(part->object->LocalPosition(), ToEuler(part->object->LocalRotation()));
  stream.Write(isStanding);
}

void PoseManagerPhoton::ReadStream(const NetStream& stream) {
  // Two vectors for each of the four parts, in the order WriteStream sends them: position, then
  // Euler angles. Reading into a buffer first leaves the targets untouched when the read fails.
  std::vector<Vec3> values(Parts().size() * 2);
  if (!stream.Read(values, isStanding)) return;
  for (auto value = values.begin(); PosedPart * part : Parts()) {
    part->targetPosition = *value++;
    part->targetRotation = *value++;
  }
}

void PoseManagerFix::OnStart() {
  leftHandPos.Remember();
  leftHandPole.Remember();
  rbController = FindBike(*this);
}

void PoseManagerFix::OnUpdate(float dt) {
  dt_ = dt;
  // The exchange stands last, so a change made while the bike or the poses are missing is not used
  // up and takes effect later. Otherwise work is done only in the update where isStanding flips.
  if (!rbController || poses.empty() || std::exchange(wasStanding, isStanding) == isStanding) return;
  if (isStanding) {
    const int index = GetApp().GetRandom().Int(0, static_cast<int>(poses.size()));
    GetLog().Info("Selected Pose: {}", index);
    UpdateHandTransformsToTarget(index);
  } else {
    GetLog().Info("Resetting to Default Pose");
    ResetPoseToDefault();
  }
}

void PoseManagerFix::UpdateHandTransformsToTarget(int poseIndex) {
  if (poseIndex < 0 || poseIndex >= std::ssize(poses)) return;
  leftHandPos.Ease(poses[poseIndex].leftHand, positionSpeed * dt_, rotationSpeed * dt_);
  leftHandPole.Ease(poses[poseIndex].leftHandPole, positionSpeed * dt_, rotationSpeed * dt_);
}

void PoseManagerFix::ResetPoseToDefault() const {
  leftHandPos.Reset();
  leftHandPole.Reset();
}

void PlayerLeaning::OnUpdate(float dt) {
  constexpr int kSettlingFrames = 10;
  const auto* inputs = Self().GetInParents<WheeledInputs>();
  if (!inputs) return;
  Slide(forwardPos, forwardT, inputs->WheelieInput(), maxLeanBack, maxLeanForward, forwardLeanSmoothTime, dt);
  Slide(rightPos, rightT, inputs->LeanInput(), -maxLeanSide, maxLeanSide, rightLeanSmoothTime, dt);
  // The timers start at 0, the low end, so without input the first offsets lie near it. These ten
  // updates advance the timers but do not move the body.
  if (updateCount < kSettlingFrames) {
    ++updateCount;
  } else {
    Self().SetLocalPosition({rightPos, Self().LocalPosition().y, forwardPos});
  }
}

}  // namespace palun
