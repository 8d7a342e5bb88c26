// Components that pull bones towards targets. They run after the animator of their skeleton and in the
// order they were added, so add them from the hips outwards.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace palun {

class BoneConstraint : public Component {
 public:
  BoneConstraint(Handle<Object> constrained, Handle<Object> followed) : bone(constrained), target(followed) {}

  // Poses the bone now. Does nothing while a link is empty.
  void Apply();
  void OnAnimate(float /*dt*/) override { Apply(); }

  Handle<Object> bone;
  Handle<Object> target;
  float weight = 1;  // 0 leaves the bone alone; 0.5 goes half way from its rest pose or its animation

 protected:
  virtual void Solve() = 0;
  // Move a bone by the weight. The pose it starts from is remembered, so that on a bone which nothing
  // else moves a partial weight does not creep further every frame.
  struct Blender {
    void Set(Object& object, const Pose& localPose, float weight);
    void Turn(Object& object, Quat worldRotation, float weight);

    Pose source, result;
  };

  Blender blender_;
};

// Gives the bone the target's position and rotation.
class ParentConstraint : public BoneConstraint {
 public:
  using BoneConstraint::BoneConstraint;

 private:
  void Solve() override;
};

class RotationConstraint : public BoneConstraint {
 public:
  using BoneConstraint::BoneConstraint;

 private:
  void Solve() override;
};

// Points the bone's z at the target, with its y towards the target's.
class AimConstraint : public BoneConstraint {
 public:
  using BoneConstraint::BoneConstraint;

 private:
  void Solve() override;
};

// Bends a limb so that `bone`, its hand or foot, takes the target's pose, or reaches as near as it can.
// The bone's parent and grandparent are the limb; their joint points at the hint.
class TwoBoneConstraint : public BoneConstraint {
 public:
  TwoBoneConstraint(Handle<Object> tip, Handle<Object> followed, Handle<Object> jointHint, Vec3 facing)
      : BoneConstraint(tip, followed), hint(jointHint), jointFacing(facing) {}

  Handle<Object> hint;
  Vec3 jointFacing;  // the way the knee or elbow points, in the frame of either half of the limb

 private:
  void Solve() override;

  Blender upperBlender_, lowerBlender_;
};

}  // namespace palun
