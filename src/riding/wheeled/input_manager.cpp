/*
 * Turns held keys and button flags into control values that drift towards their targets. Button
 * events only set flags and start resets, and the frame update then reads flags and keys together
 * and eases each value. Releasing a button also starts a routine that pulls the same value to zero
 * beside the update. The networked variant runs the easing for the owner alone and sends most flag
 * changes to the other copies by method name.
 */
#include "riding/wheeled/input_manager.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

constexpr float kLeanBack = -1.1f;
constexpr float kSnapToZero = 0.01f;

}  // namespace

void WheeledInputs::OnRidingButton(Action action, bool down) {
  using Reset = Routine (WheeledInputs::*)();
  // A press clears the opposite flag, so the two directions are not held at once. A release starts
  // the reset of the value that the flag drives.
  const auto set = [&](bool& flag, Reset reset, bool* opposite = nullptr) {
    flag = down;
    if (down && opposite) *opposite = false;
    if (!down) StartRoutine((this->*reset)());
  };
  switch (action) {
    case Action::BelokKiri: return set(isBelokKiri, &WheeledInputs::ResetHorizontalInput, &isBelokKanan);
    case Action::BelokKanan: return set(isBelokKanan, &WheeledInputs::ResetHorizontalInput, &isBelokKiri);
    case Action::Maju: return set(isMaju, &WheeledInputs::ResetVerticalInput);
    case Action::Brake: return set(isBrake, &WheeledInputs::ResetVerticalInput);
    case Action::LeanLeft: return set(isLeanLeft, &WheeledInputs::ResetLeanInput, &isLeanRight);
    case Action::LeanRight: return set(isLeanRight, &WheeledInputs::ResetLeanInput, &isLeanLeft);
    case Action::Standing:
      set(isStanding, &WheeledInputs::ResetWheelieInput);
      // Applies the lean at once instead of waiting for the next update.
      if (down) UpdateWheelie();
  }
}

Routine WheeledInputs::ResetInput(float& input) {
  while (input != 0) {
    Ease(input, 0);
    // Easing takes a share of what is left and would linger just above zero, while the bike tests
    // the throttle for exactly zero.
    if (std::abs(input) < kSnapToZero) break;
    co_await NextFrame();
  }
  input = 0;
}

void WheeledInputs::OnUpdate(float dt) {
  // Must come first: Ease and the reset routines take their time step from here.
  dt_ = dt;
  const Input& keys = GetInput();
  Ease(hzInput, keys.IsHeld(Key::D) || isBelokKanan ? 1 : keys.IsHeld(Key::A) || isBelokKiri ? -1 : 0);
  UpdateThrottle();
  GetLeanValue();
  UpdateWheelie();
  Ease(frontBreakInput, keys.IsHeld(Key::Space) ? 1 : 0);
  // This pulls against the throttle, which therefore settles near 0.49. The torques are tuned for that.
  Ease(vInput, isBrake ? -1 : 0);
}

void WheeledInputs::UpdateThrottle() {
  // With W held at 0.02 s per update, this pull and the later one settle at 0.96 / 1.96 = 0.49.
  // The brake button, pulled to 0 here and then to -1, settles near -0.51.
  Ease(vInput, GetInput().IsHeld(Key::W) || isMaju ? 1 : GetInput().IsHeld(Key::S) ? -1 : 0);
}

void WheeledInputs::GetLeanValue() {
  // Not eased unless it copies the steering, so the lean buttons give exactly 1, 0 or -1.
  leanInput = combineLeanAndSteering ? hzInput : isLeanRight ? 1 : isLeanLeft ? -1 : 0;
}

void WheeledInputs::GetLeanBackValue() {
  wheelieInput = GetInput().IsHeld(Key::LeftCtrl) ? -1.5f : GetInput().IsHeld(Key::LeftShift) ? 1.5f : 0;
}

void WheeledInputs::UpdateWheelie() {
  if (isStanding) {
    wheelieInput = kLeanBack;
  } else if (isLeanBack || GetInput().IsHeld(Key::LeftCtrl)) {
    Ease(wheelieInput, kLeanBack);
  } else if (wheelieInput != 0) {
    StartRoutine(ResetWheelieInput());
  }
}

void Input_Manager::OnUpdate(float dt) {
  // The base update goes first, as it stores the time step that Ease uses below.
  WheeledInputs::OnUpdate(dt);
  Ease(revInput, GetInput().IsHeld(Key::H) ? 1 : 0);
}

void Input_Manager::UpdateThrottle() {
  WheeledInputs::UpdateThrottle();
  // Tilted by more than 60 degrees, the throttle is pushed away from zero: with a share of 0.04,
  // 0.5 becomes 0.51.
  if (Self().Up().y < 0.5f) Ease(vInput, 1.5f * vInput);
}

void Input_ManagerPhoton::DeclareCalls(NetworkView& view) {
  using Me = Input_ManagerPhoton;
  // These names must match the strings that Tell is given, or a call would find no receiver.
  for (const auto& [name, receiver] : {std::pair{"SetBelokKiri", &Me::SetBelokKiri},
                                       {"SetBelokKanan", &Me::SetBelokKanan},
                                       {"SetMaju", &Me::SetMaju},
                                       {"SetBrake", &Me::SetBrake},
                                       {"SetLeanLeft", &Me::SetLeanLeft},
                                       {"SetLeanBack", &Me::SetLeanBack},
                                       {"SetStanding", &Me::SetStanding}}) {
    view.OnCall(name, *this, receiver);
  }
}

void Input_ManagerPhoton::OnUpdate(float dt) {
  if (IsMine()) WheeledInputs::OnUpdate(dt);
}

void Input_ManagerPhoton::Tell(const char* method, bool state) const {
  // Others is enough, since the sender has already set its own flag. A null name marks a button
  // that is not sent.
  if (method && View()) View()->Call(method, Receivers::Others, state);
}

void Input_ManagerPhoton::OnRidingButton(Action action, bool down) {
  // By action. The lean buttons are not sent.
  constexpr std::array<const char*, 7> kMethods{"SetBelokKiri", "SetBelokKanan", "SetMaju",    "SetBrake",
                                                nullptr,        nullptr,         "SetStanding"};
  WheeledInputs::OnRidingButton(action, down);
  // The table is indexed by the action's value, so it must keep the order of the Action enum and
  // have an entry for each.
  Tell(kMethods[static_cast<size_t>(action)], down);
}

void Input_ManagerPhoton::LeanLeft() { Tell("SetLeanLeft", isLeanLeft = true); }

void Input_ManagerPhoton::LeanBack(bool held) { Tell("SetLeanBack", isLeanBack = held); }

}  // namespace palun
