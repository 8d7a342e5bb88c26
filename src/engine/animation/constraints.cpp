#include "engine/animation/constraints.h"

namespace palun {

void Constraint::Turn(Object& object, Quat rotation) const {
  object.SetRotation(weight >= 1 ? rotation : Slerp(object.Rotation(), rotation, weight));
}

void RotationConstraint::OnAnimate(float /*dt*/) {
  if (IsLinked()) Turn(*bone, target->Rotation());
}

void ParentConstraint::OnAnimate(float /*dt*/) {
  if (IsLinked())
    Turn(bone->SetPosition(Lerp(bone->Position(), target->Position(), weight)), target->Rotation());
}

void AimConstraint::OnAnimate(float /*dt*/) {
  if (IsLinked()) Turn(*bone, LookRotation(target->Position() - bone->Position(), target->Up()));
}

void TwoBoneConstraint::OnAnimate(float /*dt*/) {
  if (!IsLinked() || !hint) return;
  constexpr float kSlack = 1e-3f;  // metres kept from the limb's straight and folded ends
  Object &lower = *bone->Parent(), &upper = *lower.Parent();
  const Vec3 root = upper.Position();
  const float a = Distance(root, lower.Position()), b = Distance(lower.Position(), bone->Position());
  const float shortest = std::abs(a - b) + kSlack, longest = a + b - kSlack;
  // Bones that have lost their length, as they do far from the origin where floats are coarse, leave the
  // limb as it is.
  if (!(shortest < longest)) return;
  const Vec3 toTarget = Normalize(target->Position() - root);
  const Vec3 outward = Normalize(ProjectOnPlane(hint->Position() - root, toTarget));
  const float reach = std::clamp(Distance(root, target->Position()), shortest, longest);

  // The law of cosines puts the joint this far along the line to the target, and the rest off it.
  const float along = (a * a - b * b + reach * reach) / (2 * reach);
  const Vec3 joint = root + toTarget * along + outward * std::sqrt(std::max(a * a - along * along, 0.0f));
  // Both bones keep the joint's hinge square to the limb's plane, so neither twists.
  const Vec3 hinge = Cross(toTarget, outward);
  const auto pointing = [&](Vec3 rest, Vec3 now) {
    return LookRotation(now, hinge) * Inverse(LookRotation(rest, Cross(rest, jointFacing)));
  };
  Turn(upper, pointing(lower.LocalPosition(), joint - root));
  Turn(lower, pointing(bone->LocalPosition(), root + toTarget * reach - joint));
  Turn(*bone, target->Rotation());
}

}  // namespace palun
