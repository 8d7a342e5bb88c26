#pragma once

#include "engine/core/event.h"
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

}  // namespace palun
