#pragma once

#include "engine/net/network_view.h"

namespace palun {

// On a limb's end bone: bends the bones above it until it reaches the target, by reaching backwards and
// forwards along the chain. It works in the space of the chain's parent, and allocates only when built.
class IK : public Component {
 public:
  void Initialise();
  void DoIK();

  Vec3 GetPositionRootSpace(const Object& object) const;
  void SetPositionRootSpace(Object& object, Vec3 position) const;
  // Not the inverse of the setter: the solver undoes this form inside what it sets.
  Quat GetRotationRootSpace(const Object& object) const;
  void SetRotationRootSpace(Object& object, Quat rotation) const;

  void OnCreate() override { Initialise(); }
  void OnLateUpdate(float dt) override;

  int chainLength = 2;
  Handle<Object> target, pole;
  int iterations = 10;
  float delta = 0.001f;
  float snapBackStrength = 1;
  Vec3 extraRotation = kZero;
  int rotationParentNumber = 0;  // which bone gets it, counted up from the end
  bool hasCrashed = false;

 protected:
  struct Link {
    Handle<Object> bone;
    Vec3 position = kZero;
    Vec3 startDirection = kZero;  // to the next bone
    Quat startRotation = kIdentity;
    float length = 0;
  };

  std::vector<Link> chain_;  // from the top; empty when it could not be built

 private:
  void Reach(Vec3 goal);
  void BendTowardsPole();

  Handle<Object> root_;
  float completeLength = 0;
  Quat startRotationTarget = kIdentity;
};

// The owner's solves, and streams every bone.
class IKPhoton : public IK, public Networked {
 public:
  void ResetIK();

  void OnCreate() override { ResetIK(); }
  void OnLateUpdate(float dt) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

  float lerpSpeed = 10;
  // The streamed bones are in world space, so on a moving bike they run ahead of its eased copy. With
  // this the copy solves for itself instead.
  bool copySolves = false;

 private:
  Pose targetPose_;
};

}  // namespace palun
