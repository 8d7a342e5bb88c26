// Constraints pose bones after the animator, in the order in which they were added.
#pragma once

#include "engine/scene/object.h"

namespace palun {

class Constraint : public Component {
 public:
  Handle<Object> bone;
  Handle<Object> target;
  float weight = 1;

 protected:
  bool IsLinked() const { return bone && target && weight > 0; }
  void Turn(Object& object, Quat rotation) const;
};

// The bone takes the target's rotation.
class RotationConstraint : public Constraint {
 public:
  void OnAnimate(float dt) override;
};

// The bone takes the target's position and rotation.
class ParentConstraint : public Constraint {
 public:
  void OnAnimate(float dt) override;
};

// The bone's forward axis points at the target.
class AimConstraint : public Constraint {
 public:
  void OnAnimate(float dt) override;
};

// `bone`, the end of a limb, takes the target's pose as its parent and grandparent bend to reach it.
class TwoBoneConstraint : public Constraint {
 public:
  void OnAnimate(float dt) override;

  Handle<Object> hint;          // the middle joint points towards it
  Vec3 jointFacing = kForward;  // which way that joint points in the rest pose: forward for a knee
};

}  // namespace palun
