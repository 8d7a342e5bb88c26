// How the rider of a wheel-collider bike falls off, and gets back on.
#pragma once

#include "engine/net/network_view.h"

namespace palun {

class CrashSensor;
class IK;
class RigidBody;
class WheeledBike;

// On the rider: a ragdoll that is held still until the bike crashes.
class RagdollManager : public Component {
 public:
  void SetCrashedState();
  void ResetRiderState();

  void OnStart() override;
  void OnUpdate(float dt) override;

  bool resetRider = false;  // asks for the rider back, on the next frame

 protected:
  void Restore();

  Handle<WheeledBike> rbScript;
  size_t bodiesThrown_ = SIZE_MAX;  // how many of them get the bike's velocity

 private:
  void SetLimp(bool limp);

  std::vector<Handle<Collider>> colliders;
  std::vector<std::pair<Handle<RigidBody>, Pose>> rbs;  // with the local pose at rest
  std::vector<Handle<IK>> ikScripts;
  bool velocitySet = false;
};

class RagdollManagerPhoton : public RagdollManager, public Networked {
 public:
  RagdollManagerPhoton() { bodiesThrown_ = 1; }

  void OnPlayerCrashed(int viewID);
  void OnPlayerReset(int viewID);

  void DeclareCalls(NetworkView& view) override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

  float lerpSpeed = 10;
  float sendRate = 20;

 private:
  bool IsCopyOf(int viewID) const { return rbScript && !IsMine() && View()->Id() == viewID; }
  void Smooth(float dt) const;
  void Tell(const char* method) const;

  Pose target_;
};

// On a part of the rider with a trigger: touching anything crashes the bike.
class TriggerToCollider : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider&) override { SetSolidIfUnmanaged(false); }

  std::string dontCollideWithTag = "Player";

 private:
  void SetSolidIfUnmanaged(bool solid) const;
};

// Shows the reset control while the bike tagged "Motor" lies crashed, and stands the bike up again.
class WheeledBikeReset : public Component {
 public:
  void ResetMotor();
  void SetTombolResetVisibility(bool visible) const;

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Object> TombolReset;

 protected:
  Handle<WheeledBike> rbController;
};

class KeyBoardShortCuts : public WheeledBikeReset {
 public:
  void OnStart() override;
};

// Finds its control by the name "Reset", and also answers the F key.
class KeyBoardShortCutsPhoton : public WheeledBikeReset {
 public:
  Object* FindInactiveObjectByName(std::string_view name) const;

  void OnStart() override;
  void OnUpdate(float dt) override;
};

}  // namespace palun
