/*
 * Declares the rider's controls as a shared base with an offline and a networked variant. Button
 * handlers funnel into OnRidingButton, which changes flags, and OnUpdate eases the public values
 * towards what flags and keys ask for. The bike reads those values through the getters, without
 * knowing which variant it has.
 */
#pragma once

#include "engine/net/network_view.h"
#include "riding/riding_hud.h"

namespace palun {

// Turns keys and buttons into the eased, analogue controls of a wheel-collider bike.
class WheeledInputs : public RidingButtonListener {
 public:
  void OnRidingButton(Action action, bool down) override;
  void OnPointerDownBelokKiri() { OnRidingButton(Action::BelokKiri, true); }
  void OnPointerUpBelokKiri() { OnRidingButton(Action::BelokKiri, false); }
  void OnPointerDownBelokKanan() { OnRidingButton(Action::BelokKanan, true); }
  void OnPointerUpBelokKanan() { OnRidingButton(Action::BelokKanan, false); }
  void OnPointerDownMaju() { OnRidingButton(Action::Maju, true); }
  void OnPointerUpMaju() { OnRidingButton(Action::Maju, false); }
  void OnPointerDownBrake() { OnRidingButton(Action::Brake, true); }
  void OnPointerUpBrake() { OnRidingButton(Action::Brake, false); }
  void OnPointerDownLeanLeft() { OnRidingButton(Action::LeanLeft, true); }
  void OnPointerUpLeanLeft() { OnRidingButton(Action::LeanLeft, false); }
  void OnPointerDownLeanRight() { OnRidingButton(Action::LeanRight, true); }
  void OnPointerUpLeanRight() { OnRidingButton(Action::LeanRight, false); }
  void OnPointerDownStanding() { OnRidingButton(Action::Standing, true); }
  void OnPointerUpStanding() { OnRidingButton(Action::Standing, false); }

  virtual void GetLeanValue();
  // The only source of the forward lean that a stoppie needs.
  virtual void GetLeanBackValue();

  void OnStart() override { hzInput = vInput = 0; }
  void OnUpdate(float dt) override;

  // Lean then copies the eased steering, and the lean buttons have no effect on it.
  bool combineLeanAndSteering = false;
  // The front brake then follows a negative throttle instead of its own input.
  bool combineBrakeInputs = false;
  // The share of the remaining gap closed per second, not a fixed speed.
  float inputChangeSpeed = 2;  // per second

  float HzInput() const { return hzInput; }
  float VInput() const { return vInput; }
  float LeanInput() const { return leanInput; }
  float WheelieInput() const { return wheelieInput; }
  float FrontBreakInput() const { return frontBreakInput; }

  float hzInput = 0;       // steering, right positive
  float vInput = 0;        // throttle, or brake and reverse
  float leanInput = 0;     // right positive
  float wheelieInput = 0;  // back negative
  float frontBreakInput = 0;
  bool isBelokKiri = false, isBelokKanan = false, isMaju = false, isBrake = false;
  bool isLeanLeft = false, isLeanRight = false, isLeanBack = false, isStanding = false;

 protected:
  // With a speed of 2 and a step of 0.02, an input at 0 with a target of 1 goes to 0.04, then to
  // 0.0784. It slows as it nears the target.
  void Ease(float& input, float target) const { input = Lerp(input, target, inputChangeSpeed * dt_); }
  // Runs inside OnUpdate before the brake's easing, so an override changes the value which that
  // step then pulls on.
  virtual void UpdateThrottle();

 private:
  // Beside the update's own easing, so a released control falls faster than it rose.
  Routine ResetHorizontalInput() { return ResetInput(hzInput); }
  Routine ResetVerticalInput() { return ResetInput(vInput); }
  Routine ResetLeanInput() { return ResetInput(leanInput); }
  Routine ResetWheelieInput() { return ResetInput(wheelieInput); }
  // Holds a reference across frames, so it may only be given a value that outlives the routine,
  // such as a member.
  Routine ResetInput(float& input);
  void UpdateWheelie();

  // Kept for the reset routines, which are given no time step of their own.
  float dt_ = 0;
};

class Input_Manager : public WheeledInputs {
 public:
  void OnUpdate(float dt) override;

  float RevInput() const { return revInput; }
  // Blends the engine's pitch towards its highest.
  float revInput = 0;
  // Written by the bike's Brakes, not here: true while the back brake works against a wheel
  // rolling forwards.
  bool isBraking = false;

 private:
  void UpdateThrottle() override;
};

// Only the owner's eases its inputs. The copies just mirror its buttons.
class Input_ManagerPhoton : public WheeledInputs, public Networked {
 public:
  void OnRidingButton(Action action, bool down) override;
  void LeanLeft();
  void LeanBack(bool held = true);

  // The setters are the receiving end of Tell. They assign the flag and nothing else: no opposite
  // is cleared and no reset is started.
  void SetBelokKiri(bool state) { isBelokKiri = state; }
  void SetBelokKanan(bool state) { isBelokKanan = state; }
  void SetMaju(bool state) { isMaju = state; }
  void SetBrake(bool state) { isBrake = state; }
  void SetLeanLeft(bool state) { isLeanLeft = state; }
  void SetLeanBack(bool state) { isLeanBack = state; }
  void SetStanding(bool state) { isStanding = state; }

  void DeclareCalls(NetworkView& view) override;
  void OnUpdate(float dt) override;

 private:
  void Tell(const char* method, bool state) const;
};

}  // namespace palun
