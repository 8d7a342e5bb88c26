/*
 * Solves a limb in three stages: bone positions are copied into the chain, moved there as plain
 * points, then written back as rotations and positions. Initialise must run first, since each
 * solve turns the bones relative to the directions and rotations recorded then. Reach satisfies
 * the lengths and the goal, and the pole afterwards only swings the inner joints. In the networked
 * variant the owner solves and streams its bones, while a copy either applies them or solves for
 * itself.
 */
#include "riding/wheeled/limb_solver.h"

#include "engine/scene/scene.h"
#include "riding/wheeled/companions.h"

namespace palun {

Vec3 IK::GetPositionRootSpace(const Object& object) const {
  // Without a root, when the top bone has no parent, positions are plain world positions.
  return root_ ? root_->ToLocalDirection(object.Position() - root_->Position()) : object.Position();
}

void IK::SetPositionRootSpace(Object& object, Vec3 position) const {
  object.SetPosition(root_ ? root_->ToWorldDirection(position) + root_->Position() : position);
}

Quat IK::GetRotationRootSpace(const Object& object) const {
  return root_ ? Inverse(object.Rotation()) * root_->Rotation() : object.Rotation();
}

void IK::SetRotationRootSpace(Object& object, Quat rotation) const {
  object.SetRotation(root_ ? root_->Rotation() * rotation : rotation);
}

void IK::Initialise() {
  chain_.clear();
  Object* bone = &Self();
  // Climbs from the end bone and inserts at the front, so the chain runs from the top down. A
  // chainLength of 2 takes three bones, and the loop leaves bone at the parent of the top one.
  for (; bone && std::ssize(chain_) <= chainLength; bone = bone->Parent())
    chain_.insert(chain_.begin(), Link{bone});
  if (chainLength < 0 || std::ssize(chain_) <= chainLength) {
    chain_.clear();
    return GetLog().Error("The chain value is longer than the ancestor chain!");
  }
  root_ = bone;
  // A target made where the end bone already is leaves the limb's reach unchanged until somebody
  // moves it.
  if (!target) target = GetScene().AddObject(Self().Name() + " Target", Self().Position());
  startRotationTarget = GetRotationRootSpace(*target);
  completeLength = 0;
  for (size_t i = 0; i < chain_.size(); ++i) {
    Link& link = chain_[i];
    const bool isEnd = i + 1 == chain_.size();
    link.startRotation = GetRotationRootSpace(*link.bone);
    link.startDirection =
        GetPositionRootSpace(isEnd ? *target : *chain_[i + 1].bone) - GetPositionRootSpace(*link.bone);
    link.length = isEnd ? 0 : Length(link.startDirection);
    completeLength += link.length;
  }
}

void IK::DoIK() {
  // Also rebuilds when chainLength was changed while running, taking the present pose as the new
  // rest pose.
  if (target && std::ssize(chain_) != chainLength + 1) Initialise();
  if (!target || chain_.empty()) return;
  for (Link& link : chain_) link.position = GetPositionRootSpace(*link.bone);
  const Quat targetRotation = GetRotationRootSpace(*target);
  Reach(GetPositionRootSpace(*target));
  if (pole) BendTowardsPole();
  // From the top down, because setting a bone carries its children along, and they are then put
  // right in their turn.
  for (size_t i = 0; i < chain_.size(); ++i) {
    const Link& link = chain_[i];
    // The end bone turns as far as the target has turned since Initialise. The others turn from
    // their rest direction to the new one.
    const Quat turn = i + 1 == chain_.size()
                          ? Inverse(targetRotation) * startRotationTarget
                          : FromToRotation(link.startDirection, chain_[i + 1].position - link.position);
    SetRotationRootSpace(*link.bone, glm::normalize(turn * Inverse(link.startRotation)));
    SetPositionRootSpace(*link.bone, link.position);
  }
}

void IK::Reach(Vec3 goal) {
  const size_t end = chain_.size() - 1;
  const Vec3 toGoal = goal - chain_[0].position;
  // Out of reach, the limb is laid straight towards the goal: with lengths 0.3 and 0.25 and a goal
  // 0.6 away, the end stops at 0.55. A chain of a single bone also leaves here, so end - 1 below
  // cannot wrap round.
  if (LengthSquared(toGoal) >= completeLength * completeLength) {
    for (size_t i = 0; i < end; ++i)
      chain_[i + 1].position = chain_[i].position + Normalize(toGoal) * chain_[i].length;
    return;
  }
  // Sets the starting guess. A snapBackStrength of 1 begins from the rest shape, and 0 from the
  // present pose.
  for (size_t i = 0; i < end; ++i) {
    chain_[i + 1].position =
        Lerp(chain_[i + 1].position, chain_[i].position + chain_[i].startDirection, snapBackStrength);
  }
  const auto pull = [](Link& moved, const Link& anchor, float length) {
    moved.position = anchor.position + Normalize(moved.position - anchor.position) * length;
  };
  for (int pass = 0; pass < iterations; ++pass) {
    chain_[end].position = goal;
    // Backwards from the goal, leaving the top bone alone. The forward pass comes last and starts
    // from that fixed bone, so the lengths hold even if the end stops short of the goal.
    for (size_t i = end - 1; i > 0; --i) pull(chain_[i], chain_[i + 1], chain_[i].length);
    for (size_t i = 0; i < end; ++i) pull(chain_[i + 1], chain_[i], chain_[i].length);
    if (LengthSquared(chain_[end].position - goal) < delta * delta) break;
  }
}

void IK::BendTowardsPole() {
  const Vec3 hint = GetPositionRootSpace(*pole);
  // Turning a joint about the line between its neighbours keeps its distance to both, so the
  // solved lengths survive.
  for (size_t i = 1; i + 1 < chain_.size(); ++i) {
    const Vec3 base = chain_[i - 1].position, joint = chain_[i].position - base;
    const Vec3 axis = Normalize(chain_[i + 1].position - base);
    const float angle = SignedAngle(ProjectOnPlane(joint, axis), ProjectOnPlane(hint - base, axis), axis);
    if (axis != kZero) chain_[i].position = base + AngleAxis(angle, axis) * joint;
  }
}

void IK::OnLateUpdate(float /*dt*/) {
  if (hasCrashed) return;
  DoIK();
  const int turned = chainLength - rotationParentNumber;
  // The solve may have left the chain empty, hence the range check.
  if (extraRotation == kZero || turned < 0 || turned >= std::ssize(chain_)) return;
  Object& bone = *chain_[turned].bone;
  // The solve has just set this rotation afresh, so the extra turn does not build up from frame to
  // frame. It carries the bones below it along.
  bone.SetLocalRotation(Euler(ToEuler(bone.LocalRotation()) + extraRotation));
}

void IKPhoton::ResetIK() {
  Initialise();
  hasCrashed = false;
  // Starts a copy's easing from where it stands until the first state arrives.
  targetPose_ = Self().WorldPose();
  if (!GetScene().FindWithTag("Motor")) GetLog().Error("No object with the tag 'Motor' was found.");
}

void IKPhoton::OnLateUpdate(float dt) {
  if (IsMine() || copySolves) {
    IK::OnLateUpdate(dt);
  } else {
    const float share = Clamp01(dt * lerpSpeed);
    Self().SetWorldPose({Lerp(Self().Position(), targetPose_.position, share),
                         Slerp(Self().Rotation(), targetPose_.rotation, share)});
  }
  if (!IsMine() || !hasCrashed || !View()) return;
  // Reached on every frame of a crash. The sensor itself sees to it that only one call goes out.
  auto* sensor = View()->Self().Get<CrashControllerPhoton>();
  sensor ? sensor->AnnounceCrash() : GetLog().Error("CrashControllerPhoton not found on parent object");
}

void IKPhoton::WriteStream(NetStream& stream) {
  stream.Write(Self().WorldPose(), hasCrashed);
  // Bones go from the top down, the order in which ReadStream applies them. Both sides need chains
  // of the same length.
  for (const Link& link : chain_) stream.Write(link.bone->WorldPose());
}

void IKPhoton::ReadStream(const NetStream& stream) {
  std::vector<Pose> poses(chain_.size());
  if (!stream.Read(targetPose_, hasCrashed, poses) || copySolves) return;
  for (size_t i = 0; i < poses.size(); ++i) chain_[i].bone->SetWorldPose(poses[i]);
}

}  // namespace palun
