#pragma once

#include "engine/core/event.h"
#include "engine/net/network_view.h"
#include "engine/scene/scene.h"
#include "riding/ports.h"

namespace palun {

class Animator;
class ArcadeBike;
class RigidBody;

// The crash detector of an arcade bike, on the bike's root. A hard hit hides the bike and leaves a loose
// dummy bike and a limp rider, posed as the rider sat, to carry on with its motion.
class CrashDetector : public CrashRecovery {
 public:
  bool HasCrashed() const { return hasCrashed_; }
  Object* CharacterRagdollInstance() const { return characterRagdollInstance_; }

  void ForceActivateRagdoll();
  // The bike comes back where and as it was hidden.
  void ReEnableBike() override;
  void ResetBikes() { ReEnableBike(); }

  void OnCollisionEnter(const Collision& collision) override;

  Handle<ArcadeBike> bikeController;
  Template dummyBikePrefab;
  Template characterRagdollPrefab;
  Handle<Animator> characterAnimator;
  float impactThreshold = 10;         // change of speed, m/s
  bool IgnoreBottomCollision = true;  // contacts no higher than the collider's centre never crash
  Event<> onRagdollActivated, onBikeReEnabled;

 protected:
  // The bike's velocity and spin, in m/s and rad/s, that the wreck and the rider carry on with.
  virtual std::pair<Vec3, Vec3> BikeMotion() const;

 private:
  // Asked for each time: the bike gets a new body when it is unloaded from the car.
  RigidBody* Body() const;
  bool IsBottomContact(Vec3 point) const;
  void CopyPose(const Object& ragdoll) const;

  bool hasCrashed_ = false;
  Handle<Object> bikeRagdollInstance_, characterRagdollInstance_;
};

// A computer rival's: poses the ragdoll from the animator that the scene links.
class RagdollActivatorAI : public CrashDetector {};

// The player's: poses the ragdoll from the rider tagged "Tpose".
class RagdollActivator : public CrashDetector {
 public:
  void OnStart() override { FindPoseSource(); }
  void OnUpdate(float dt) override;

 private:
  void FindPoseSource();

  Handle<Object> characterAnimatorObject_;
};

// An online bike's: the owner's copy tests its contacts and poses its ragdoll from its own rider; every
// other copy crashes and comes back with its owner, posed from the rider it shows.
class RagdollActivatorPhoton : public CrashDetector, public Networked {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;

  void DeclareCalls(NetworkView& view) override;
  void WriteStream(NetStream& stream) override { stream.Write(HasCrashed()); }
  void ReadStream(const NetStream& stream) override;

 protected:
  std::pair<Vec3, Vec3> BikeMotion() const override;

 private:
  void FindPoseSource();
  // The owner's bike is hidden while it lies crashed, and a hidden bike streams nothing, so both
  // edges are also told by a call.
  void TellCopies();
  void SyncCrash(bool crashed);
  // Nor does anyone who comes in while it lies there see the crash: that player alone is told where
  // the bike fell. Nothing is buffered, so whoever comes after the reset sees no crash.
  void TellNewcomer(const NetPlayer& newcomer);
  void SyncCrashPlace(Vec3 position, Quat rotation, Vec3 framePosition, Quat frameRotation);

  Handle<Object> characterAnimatorObject_;
  float lastStateTime_ = 0;  // by the owner's clock
};

}  // namespace palun
