#include "engine/animation/constraints.h"

#include "engine/scene/object.h"

namespace palun {

void BoneConstraint::Apply() {
  if (bone && bone->Parent() && target) Solve();
}

void BoneConstraint::Blender::Set(Object& object, const Pose& localPose, float weight) {
  if (object.LocalPose() != result) source = object.LocalPose();
  result = weight >= 1 ? localPose
                       : Pose{Lerp(source.position, localPose.position, weight),
                              Slerp(source.rotation, localPose.rotation, weight)};
  object.SetLocalPose(result);
}

void BoneConstraint::Blender::Turn(Object& object, Quat worldRotation, float weight) {
  const Quat local = glm::normalize(Inverse(object.Parent()->Rotation()) * worldRotation);
  Set(object, {object.LocalPosition(), local}, weight);
}

void ParentConstraint::Solve() {
  const Object& parent = *bone->Parent();
  blender_.Set(*bone,
               {parent.ToLocalPoint(target->Position()), Inverse(parent.Rotation()) * target->Rotation()},
               weight);
}

void RotationConstraint::Solve() { blender_.Turn(*bone, target->Rotation(), weight); }

void AimConstraint::Solve() {
  blender_.Turn(*bone, LookRotation(target->Position() - bone->Position(), target->Up()), weight);
}

void TwoBoneConstraint::Solve() {
  Object& lower = *bone->Parent();
  Object* upper = lower.Parent();
  if (!hint || !upper || !upper->Parent()) return;

  const Vec3 root = upper->Position(), toTarget = target->Position() - root;
  const float scale = Length(Vec3(upper->WorldMatrix()[0]));
  const float a = Length(lower.LocalPosition()) * scale, b = Length(bone->LocalPosition()) * scale;
  const Vec3 along = Normalize(toTarget);
  const Vec3 hinge = Normalize(Cross(along, hint->Position() - root));
  if (hinge == kZero) return;

  // The joint is the apex of a triangle with sides a and b.
  constexpr float kSlack = 1e-4f;
  const float reach = std::min(std::max(Length(toTarget), std::abs(a - b) + kSlack), a + b - kSlack);
  const float foot = (a * a - b * b + reach * reach) / (2 * reach);
  const Vec3 joint = along * foot + Cross(hinge, along) * std::sqrt(std::max(0.0f, a * a - foot * foot));

  // Both halves share the hinge, so the limb never twists.
  const auto lay = [&](Vec3 localAxis, Vec3 worldAxis) {
    return LookRotation(worldAxis, hinge) * Inverse(LookRotation(localAxis, Cross(localAxis, jointFacing)));
  };
  upperBlender_.Turn(*upper, lay(lower.LocalPosition(), joint), weight);
  lowerBlender_.Turn(lower, lay(bone->LocalPosition(), along * reach - joint), weight);
  blender_.Turn(*bone, target->Rotation(), weight);
}

}  // namespace palun
