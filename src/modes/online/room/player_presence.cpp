/*
 * Shows a networked player's name and keeps remote copies of its body moving. On the owner's side,
 * PlayerSync sends the pose by a call every physics step, and the stream carries the pose with the
 * animator's speed and grounded state. On the other clients both routes fill the same network
 * fields, and OnPhysicsStep moves the copy towards them.
 */
#include "modes/online/room/player_presence.h"

#include "engine/net/net_client.h"

namespace palun {
namespace {

constexpr char kPoseCall[] = "SyncPositionRotation";
constexpr char kSpeed[] = "Speed";
constexpr char kGrounded[] = "Grounded";

}  // namespace

void NicknameMabar::DeclareCalls(NetworkView& view) {
  view.OnCall("UpdateNicknameRPC", *this, &NicknameMabar::UpdateNicknameRPC, Callers::Owner);
}

void NicknameMabar::UpdateNickname() {
  const NetPlayer* owner = View() ? View()->Owner() : nullptr;
  if (!owner)
    return GetLog().Warning("The name tag '{}' has no networked object or no owner.", Self().Name());
  nicknameText->SetText(owner->nickname);
}

void NicknameMabar::UpdateNicknameRPC(const std::string& newNickname) {
  // The rename comes first because UpdateNickname reads the name back from the owner.
  if (View() && View()->Owner()) Net(*this).RenameLocally(View()->Owner()->actor, newNickname);
  UpdateNickname();
}

void PlayerSync::OnCreate() {
  rb = Self().Get<RigidBody>();
  if (!animator) animator = Self().Get<Animator>();
  // Until it hears from its owner, a copy stays where it was made.
  SyncPositionRotation(Self().Position(), Self().Rotation());
  // A copy is moved by the network values alone; as a dynamic body it would also be pulled by
  // gravity and collisions.
  if (rb && !IsMine()) rb->isKinematic = true;
}

void PlayerSync::DeclareCalls(NetworkView& view) {
  view.OnCall(kPoseCall, *this, &PlayerSync::SyncPositionRotation);
}

void PlayerSync::OnPhysicsStep(float dt) {
  if (IsMine()) {
    if (View()) View()->Call(kPoseCall, Receivers::Others, Self().Position(), Self().Rotation());
    return;
  }
  // Each step covers a share of the remaining gap: a step of 0.02 s at a lerpSpeed of 15 covers
  // 0.3 of it.
  Self().SetPosition(Lerp(Self().Position(), networkPosition, dt * lerpSpeed));
  Self().SetRotation(Slerp(Self().Rotation(), networkRotation, dt * lerpSpeed));
  if (!animator) return;
  animator->SetParameter(kSpeed, networkAnimatorSpeed);
  animator->SetParameter(kGrounded, networkIsGrounded);
}

void PlayerSync::SyncPositionRotation(Vec3 position, Quat rotation) {
  networkPosition = position;
  networkRotation = rotation;
}

void PlayerSync::WriteStream(NetStream& stream) {
  stream.Write(Self().WorldPose(), animator ? animator->Parameter(kSpeed) : 0.0f,
               animator && animator->Parameter(kGrounded) != 0);
}

void PlayerSync::ReadStream(const NetStream& stream) {
  // The order must match WriteStream: the pose as position and rotation, then speed, then
  // grounded.
  stream.Read(networkPosition, networkRotation, networkAnimatorSpeed, networkIsGrounded);
}

}  // namespace palun
