#pragma once

#include "engine/net/network_view.h"
#include "rider/walker/walking_character.h"

namespace palun {

class Button;

// The animator parameters that show how the walker goes: its pace in m/s, then five flags.
inline constexpr std::array<const char*, 6> kGaitParameters{"pace",     "moving", "airborne",
                                                            "crouched", "prone",  "rolling"};

// The player's walker: reads the input, and runs the character's steps in order.
//
// Fire mode and the arm weights are kept up for a character that holds something. Nobody does yet, so
// they rest at zero.
class JUCharacterController : public WalkingCharacter {
 public:
  enum class Locomotion { Free, AlwaysInFireMode, Classic };

  bool IsInMabarScene() const { return GetScene().Name() == "InGameMabar"; }

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  Handle<RigidBody> KarakterRB;
  Handle<NetworkView> photonView;  // only in the town online, where each client has every walker
  bool UseDefaultControllerInput = true;
  bool AutoRun = true;          // past half way on an axis
  bool WalkOnRunButton = true;  // with AutoRun, the run button walks
  bool DecreaseSpeedOnJump = false;
  bool BlockVerticalInput = false, BlockHorizontalInput = false;
  bool BlockFireModeOnCursorVisible = false;  // no item use while a desktop pointer shows
  bool BlockFireModeOnPunching = true;
  bool EnablePunchAttacks = true;
  bool EnableRoll = true;
  bool PhysicalDamage = true;
  bool DoRagdollPhysicalDamage = true;  // kept for the scenes; a hard enough hit fells the walker anyway
  float PhysicalDamageStartAt = 25;
  float PhysicalDamageMultiplier = 0.8f;
  float RagdollStartAtDamage = 10;
  std::vector<std::string> PhysicalDamageIgnoreTags{"Player", "Enemy", "Bones", "Wall", "Bullet"};

  Locomotion LocomotionMode = Locomotion::Free;
  bool IsItemEquiped = false, IsPunching = false, IsAiming = false, FiringMode = false, FiringModeIK = false;
  float LegsLayerWeight = 0, LookWeightIK = 0, ArmsWeightIK = 0;

 protected:
  virtual void ControllerInputs();
  virtual void SetupDefaultLayersWeights(float dt);
  virtual void SetAnimatorParameters();
  virtual void Movement(float dt);
  virtual void LocomotionModeController();

 protected:
  // Paused, or another player's.
  virtual bool SkipsFrame() const;
  virtual bool SkipsPhysicsStep() const;
  bool IsMine() const { return photonView && photonView->IsMine(); }

 private:
  void ReadStance(const WalkerInput& input);
  void ReadPace(const WalkerInput& input);
  void ReadSprint(const WalkerInput& input);
  void SprintForwardOnRunButton(const WalkerInput& input);
  void ReadItemUse(const WalkerInput& input);
  void UpdateWieldingWeights(float dt);
  bool TouchZone(const Object& zone);
};

// Knows the local player's controller.
class JUGameManager : public Component {
 public:
  JUCharacterController* GetPlayer();

 private:
  Handle<JUCharacterController> player_;
};

// The emote button: each press plays the other of the walker's two dances.
class AnimationEmot : public Component {
 public:
  virtual void ToggleAnimation();
  void StopAnimationsOnJoystickMove();

  void OnStart() override;

  Handle<Button> playPauseButton;
  bool isRobloxPlaying = false;
  bool isPubgPlaying = false;
  bool isJoystickMoving = false;

 protected:
  virtual Animator* WalkersAnimator() const;
};

}  // namespace palun
