/*
 * Adapts the walker and its emote button to a room where each client holds a copy of each player.
 * The owner's copy reads input and plays dances, while the other copies run physics and receive
 * the dance flags through the network stream. Timed locks on movement and damage are coroutines
 * that call a member function once their wait is over.
 */
#include "rider/walker/walker_online.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"

namespace palun {

// The template links the body and the direction; what it left empty is taken from the object, since the
// steps need both.
void JUCharacterControllerPhoton::OnCreate() {
  photonView = Self().GetInParents<NetworkView>();
  if (!rb) rb = Self().Get<RigidBody>();
  if (!DirectionTransform) DirectionTransform = Self();
}

bool JUCharacterControllerPhoton::SkipsFrame() const { return GetClock().timeScale == 0 || !IsMine(); }

bool JUCharacterControllerPhoton::SkipsPhysicsStep() const {
  // Ownership is left out on purpose, unlike in SkipsFrame, so the bodies of other players' copies
  // are stepped too.
  return IsDead || DisableAllMove || GetClock().timeScale == 0;
}

void JUCharacterControllerPhoton::ControllerInputs() {
  if (IsMine() && UseDefaultControllerInput) JUCharacterController::ControllerInputs();
}

void JUCharacterControllerPhoton::DisableLocomotion(float duration) {
  DisableAllMove = true;
  // Input is not read while movement is off, so old values would otherwise stay in place until it
  // returns.
  HorizontalX = VerticalY = VelocityMultiplier = 0;
  IsMoving = IsRunning = IsSprinting = sprintOnButton_ = false;
  if (duration > 0) StartRoutine(After(duration, &JUCharacterControllerPhoton::EnableMove));
}

void JUCharacterControllerPhoton::DisablePhysicalDamageForSeconds(float seconds) {
  PhysicalDamage = false;
  // Without this the earlier timer would end the protection too soon: 4 seconds asked for at 0 and
  // 5 more at 3 must last until 8, not 4.
  StopRoutine(damageBack_);
  damageBack_ = StartRoutine(After(seconds, &JUCharacterControllerPhoton::EnablePhysicalDamage));
}

Routine JUCharacterControllerPhoton::After(float seconds, void (JUCharacterControllerPhoton::*then)()) {
  co_await Seconds(seconds);
  (this->*then)();
}

void AnimationEmotPhoton::OnStart() {
  // Only the owner's copy listens, as the scene's one button is looked up by name and would
  // otherwise be wired to each copy.
  if (IsMine()) {
    const Object* button = GetScene().Find("TombolEmot", Include::Hidden);
    playPauseButton = button ? button->Get<Button>() : nullptr;
    if (playPauseButton) playPauseButton->onClick.Add(*this, &AnimationEmotPhoton::ToggleAnimation);
    if (!playPauseButton) GetLog().Warning("TombolEmot tidak ditemukan di scene.");
  }
  animController = Self().GetInChildren<Animator>(Include::Hidden);
  if (!animController) GetLog().Error("Animator tidak ditemukan pada PlayerWalk.");
}

void AnimationEmotPhoton::ToggleAnimation() {
  if (IsMine()) AnimationEmot::ToggleAnimation();
}

void AnimationEmotPhoton::WriteStream(NetStream& stream) {
  // ReadStream takes the two flags in this same order, so both must change together.
  stream.Write(isRobloxPlaying, isPubgPlaying);
  GetLog().Info("Mengirim data animasi: isRobloxPlaying: {} isPubgPlaying: {}", isRobloxPlaying,
                isPubgPlaying);
}

// The copy's animator turns these into the dances.
void AnimationEmotPhoton::ReadStream(const NetStream& stream) {
  if (!stream.Read(isRobloxPlaying, isPubgPlaying)) return;
  GetLog().Info("Menerima data animasi dari pemain lain: isRobloxPlaying: {} isPubgPlaying: {}",
                isRobloxPlaying, isPubgPlaying);
  if (!animController) return;
  animController->SetParameter("animroblox", isRobloxPlaying ? 1 : 0);
  animController->SetParameter("animpubg", isPubgPlaying ? 1 : 0);
}

}  // namespace palun
