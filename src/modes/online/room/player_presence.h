// What a networked player's template carries, so that the others see who it is and where.
#pragma once

#include "engine/animation/animator.h"
#include "engine/net/network_view.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/world_text.h"

namespace palun {

// A name tag with the owner's nickname.
class NicknameMabar : public Component, public Networked {
 public:
  void UpdateNickname();
  // Only the owner can make this call.
  void UpdateNicknameRPC(const std::string& newNickname);

  void OnStart() override { UpdateNickname(); }
  void DeclareCalls(NetworkView& view) override;

  Handle<WorldText> nicknameText;
};

// The owner sends its body's pose and its gait; the copies ease towards them.
class PlayerSync : public Component, public Networked {
 public:
  void SyncPositionRotation(Vec3 position, Quat rotation);

  void OnCreate() override;
  void OnPhysicsStep(float dt) override;
  void DeclareCalls(NetworkView& view) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

  Handle<RigidBody> rb;
  Handle<Animator> animator;  // with the parameters "Speed" and "Grounded"
  float lerpSpeed = 15;       // per second

  Vec3 networkPosition = kZero;
  Quat networkRotation = kIdentity;
  float networkAnimatorSpeed = 0;
  bool networkIsGrounded = false;
};

}  // namespace palun
