// The walker in a room: every client has a copy of every player's, and only the owner's reads input.
#pragma once

#include "rider/walker/character_controller.h"

namespace palun {

// The networked walker's controller. Its physics step runs on every copy, with the controls released.
class JUCharacterControllerPhoton : public JUCharacterController {
 public:
  // Stops all movement, and after `duration` seconds, when above 0, starts it again.
  void DisableLocomotion(float duration);
  void EnableMove() { DisableAllMove = false; }
  void EnablePhysicalDamage() { PhysicalDamage = true; }
  void DisablePhysicalDamage() { PhysicalDamage = false; }
  // A later call replaces the time of an earlier one.
  void DisablePhysicalDamageForSeconds(float seconds);

  void OnCreate() override;

 protected:
  bool SkipsFrame() const override;
  bool SkipsPhysicsStep() const override;
  void ControllerInputs() override;

 private:
  Routine After(float seconds, void (JUCharacterControllerPhoton::*then)());

  RoutineId damageBack_ = 0;
};

// The emote button of the walker in a room. The owner plays the dances; the copies hear which one.
class AnimationEmotPhoton : public AnimationEmot, public Networked {
 public:
  void ToggleAnimation() override;

  void OnStart() override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

  Handle<Animator> animController;

 protected:
  Animator* WalkersAnimator() const override { return animController; }
};

}  // namespace palun
