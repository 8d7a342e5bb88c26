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
  return IsDead || DisableAllMove || GetClock().timeScale == 0;
}

void JUCharacterControllerPhoton::ControllerInputs() {
  if (IsMine() && UseDefaultControllerInput) JUCharacterController::ControllerInputs();
}

void JUCharacterControllerPhoton::DisableLocomotion(float duration) {
  DisableAllMove = true;
  HorizontalX = VerticalY = VelocityMultiplier = 0;
  IsMoving = IsRunning = IsSprinting = false;
  if (duration > 0) StartRoutine(After(duration, &JUCharacterControllerPhoton::EnableMove));
}

void JUCharacterControllerPhoton::DisablePhysicalDamageForSeconds(float seconds) {
  PhysicalDamage = false;
  StopRoutine(damageBack_);
  damageBack_ = StartRoutine(After(seconds, &JUCharacterControllerPhoton::EnablePhysicalDamage));
}

Routine JUCharacterControllerPhoton::After(float seconds, void (JUCharacterControllerPhoton::*then)()) {
  co_await Seconds(seconds);
  (this->*then)();
}

void AnimationEmotPhoton::OnStart() {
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

void WalkerStateSync::OnCreate() {
  if (!animator) animator = Self().GetInChildren<Animator>(Include::Hidden);
  // Moved by its owner's states alone.
  if (auto* body = Self().Get<RigidBody>(); body && !IsMine()) body->isKinematic = true;
}

void WalkerStateSync::WriteStream(NetStream& stream) {
  Sent state{Self().WorldPose()};
  for (size_t i = 0; i < state.gait.size(); ++i)
    state.gait[i] = animator ? animator->Parameter(kGaitParameters[i]) : 0;
  stream.Write(state.pose, state.gait);
}

void WalkerStateSync::ReadStream(const NetStream& stream) {
  Sent state;
  const float length = stream.Read(state.pose, state.gait) ? glm::length(state.pose.rotation) : 0;
  if (!(length > 0.5f)) return GetLog().Warning("Dropped a damaged walker state on '{}'.", Self().Name());
  state.pose.rotation /= length;
  timeline_.Add(View()->StateTime(), static_cast<float>(GetClock().time), std::move(state));
}

void WalkerStateSync::OnUpdate(float /*dt*/) {
  if (IsMine()) return;
  const auto sample = timeline_.At(static_cast<float>(GetClock().time));
  if (!sample) return;
  const float t = sample->share;
  Self().SetWorldPose({Lerp(sample->from.pose.position, sample->to.pose.position, t),
                       Slerp(sample->from.pose.rotation, sample->to.pose.rotation, t)});
  if (!animator) return;
  const Sent& nearer = t < 0.5f ? sample->from : sample->to;
  for (size_t i = 0; i < kGaitParameters.size(); ++i)
    animator->SetParameter(kGaitParameters[i], nearer.gait[i]);
  animator->SetParameter(kGaitParameters[0], Lerp(sample->from.gait[0], sample->to.gait[0], t));
}

}  // namespace palun
