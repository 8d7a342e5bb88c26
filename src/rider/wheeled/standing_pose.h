// How the rider of a wheel-collider bike shows off in a wheelie, and shifts in the seat.
#pragma once

#include "engine/net/network_view.h"
#include "riding/riding_hud.h"

namespace palun {

class WheeledBike;

// An object that is eased away from its local pose at rest, and snaps back to it.
struct PosedPart {
  void Ease(const Pose& to, float positionShare, float rotationShare) const;
  void Remember();
  void Reset() const;

  Handle<Object> object;
  Vec3 targetPosition = kZero, targetRotation = kZero;  // local; Euler degrees
  Pose initial;
};

// Each press of the pose button in a wheelie is worth two easing steps towards the standing pose.
class PoseManager : public StandingPoser {
 public:
  void UpdateHandTransformsToTarget() override;
  void ResetPoseToDefault();

  void OnStart() override;
  void OnUpdate(float dt) override;

  PosedPart leftHandPos, leftHandPole, badanPlayerTransform, kakiPosTransform;
  float positionSpeed = 1, rotationSpeed = 1;  // per second
  bool isStanding = false;

 protected:
  std::array<PosedPart*, 4> Parts() {
    return {&leftHandPos, &leftHandPole, &badanPlayerTransform, &kakiPosTransform};
  }

 private:
  Handle<WheeledBike> rbController;
  float dt_ = 0;
};

// On a copy, the parts' targets are the owner's present pose.
class PoseManagerPhoton : public PoseManager, public Networked {
 public:
  void UpdateHandTransformsToTarget() override;
  void ApplyNetworkTransforms() { PoseManager::UpdateHandTransformsToTarget(); }

  void OnUpdate(float dt) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;
};

// Takes one step towards a pose picked at random whenever somebody sets `isStanding`.
class PoseManagerFix : public Component {
 public:
  struct Pose {
    palun::Pose leftHand, leftHandPole;
  };

  void UpdateHandTransformsToTarget(int poseIndex);
  void ResetPoseToDefault() const;

  void OnStart() override;
  void OnUpdate(float dt) override;

  PosedPart leftHandPos, leftHandPole;
  std::vector<Pose> poses;
  float positionSpeed = 1, rotationSpeed = 1;
  bool isStanding = false;

 private:
  Handle<WheeledBike> rbController;
  bool wasStanding = false;
  float dt_ = 0;
};

// Slides the rider's body about with the lean and wheelie controls.
class PlayerLeaning : public Component, public Networked {
 public:
  void OnUpdate(float dt) override;
  void WriteStream(NetStream& stream) override { stream.Write(forwardPos, rightPos, forwardT, rightT); }
  void ReadStream(const NetStream& stream) override { stream.Read(forwardPos, rightPos, forwardT, rightT); }

  float maxLeanForward = 0.5f, maxLeanBack = -0.3f, maxLeanSide = 0.45f;
  float forwardLeanSmoothTime = 0.5f, rightLeanSmoothTime = 0.5f;  // from one end to the other
  float forwardPos = -0.01f, rightPos = -0.01f;

 private:
  float forwardT = 0, rightT = 0;
  int updateCount = 0;
};

using PlayerLeaningPhoton = PlayerLeaning;

}  // namespace palun
