#include "riding/arcade/online_bike.h"

#include "engine/audio/audio_source.h"
#include "engine/net/net_client.h"
#include "engine/physics/rigid_body.h"

namespace palun {
namespace {

constexpr float kStockAcceleration = 50;
constexpr float kMostTuning = 1000;                     // far beyond what the garage sells
constexpr int kSendRate = 60, kSerializationRate = 30;  // per second, for the whole service
constexpr float kLongestGuess = 0.25f;                  // seconds a copy runs on past its newest state
constexpr float kJump = 5;  // metres beyond what the speed explains: the owner was put somewhere

constexpr float kClockSlack = 0.25f;  // seconds that the copy's clock may fall behind the game's

bool IsSane(const Pose& pose) {
  const Quat& r = pose.rotation;
  return IsFinite(pose.position) && IsFinite(Vec3(r.x, r.y, r.z)) && std::isfinite(r.w) &&
         glm::length(r) > 0.5f;
}

}  // namespace

ArcadeBikeControllerProPhoton::ArcadeBikeControllerProPhoton() { timeline_.delay = 0.1f; }

void ArcadeBikeControllerProPhoton::OnCreate() {
  bikeInput.BindButtons(GetScene());
  Net(*this).sendRate = kSendRate;
  Net(*this).serializationRate = kSerializationRate;
  if (IsMine()) FindBikerAnimationObject();
  // A copy waits where it was made, not at the world's origin, until its owner's first state.
  networkedPosition_ = Self().Position();
  networkedRotation_ = Self().Rotation();
  if (bikeReferences.Rotator) {
    networkedRotatorPosition_ = Frame().Position();
    networkedRotatorRotation_ = Frame().Rotation();
  }
  ArcadeBike::OnCreate();
}

void ArcadeBikeControllerProPhoton::OnStart() {
  GetClock().targetFrameRate = kRidingFrameRate;
  if (IsMine()) FindBikerAnimationObject();
  LoadTuning(kStockAcceleration);
  // The owner's tuning may have come before this start, which must not put the local player's over it.
  if (ownersTuning_) SyncBikeSettings(ownersTuning_->first, ownersTuning_->second);
  if (IsMine() && View()) {
    View()->Call("SyncBikeSettings", Receivers::AllBuffered, bikeSettings.maxSpeed,
                 bikeSettings.acceleration);
  }
  if (GetScene().Name() == "InGameRace") FindRaceManager();
  SetUpGroundContact();
}

void ArcadeBikeControllerProPhoton::DeclareCalls(NetworkView& view) {
  view.OnCall("SyncBikeSettings", *this, &ArcadeBikeControllerProPhoton::SyncBikeSettings);
}

void ArcadeBikeControllerProPhoton::SyncBikeSettings(float maxSpeed, float acceleration) {
  const auto sane = [](float value) { return value > 0 && value <= kMostTuning; };
  if (!sane(maxSpeed) || !sane(acceleration)) {
    return GetLog().Warning("SyncBikeSettings ditolak: nilai tidak wajar ({}, {}).", maxSpeed, acceleration);
  }
  bikeSettings.maxSpeed = maxSpeed;
  bikeSettings.acceleration = acceleration;
  ownersTuning_ = {maxSpeed, acceleration};
}

// A copy is ridden by its owner: the local player's keys and buttons mean nothing to it.
BikeControls ArcadeBikeControllerProPhoton::ReadControls() const {
  return IsMine() ? ArcadeBike::ReadControls() : BikeControls{};
}

Vec3 ArcadeBikeControllerProPhoton::ShownVelocity() const {
  if (IsMine() || !shown_) return bikeReferences.BikeRb ? Body().velocity : kZero;
  return shown_->frame.rotation * shown_->velocity;
}

void ArcadeBikeControllerProPhoton::OnUpdate(float dt) {
  if (IsMine()) {
    controls_ = ReadControls();
    UpdateRiderFrame(dt);
    return;
  }
  EaseCopyWheelie(dt);
  manageWheelieParticles();
}

void ArcadeBikeControllerProPhoton::OnPhysicsStep(float dt) {
  if (!BeginStep()) return;
  if (IsMine()) {
    HandlePhysics(dt);
    Steer(dt);
    wheelieAnimation(dt);
    RunSharedTail(dt);
    return;
  }
  SmoothSyncMovement(dt);
  RunSharedTail(dt);
  // The tail's snap to the ground and its alignment were the owner's to make, and are in the state.
  if (shown_) Show(*shown_);
}

void ArcadeBikeControllerProPhoton::HandlePhysics(float dt) {
  MeasureVelocity();
  AddForces(dt);
  HandleAccelerationAndReverse(dt);
  UpdateGearShift();
  FollowGround(dt);
}

// The owner runs the ground contact a second time in the same step, as it always has.
void ArcadeBikeControllerProPhoton::RunSharedTail(float dt) {
  MeasureVelocity();
  AddForces(dt);
  HandleBurnoutAndRotation(dt);
  UpdateGearShift();
  UpdateHighSpeedParticle();
  FollowGround(dt);
  ApplyBurnoutRotation();
  ShowWheelEffects(dt);
}

// Without the player's bike's fading: the yaw grows with speed and the steering curve alone.
void ArcadeBikeControllerProPhoton::AddTurning(int input, float dt) {
  const auto target = static_cast<float>(input);
  const float steer = bikeSettings.useLerpTurning
                          ? MoveTowards(steerSmoother_, target, dt * bikeSettings.turnLerpSpeed)
                          : target;
  steerSmoother_ = steer;
  if (bikeIsGrounded) {
    const float angle = steer * currentSteerAngle_;
    if (IsSteering(angle))
      TurnFrame(angle, controls_.handBrake ? bikeSettings.driftTurnFactor : 1, projectedBikeUp_, dt);
  } else if (bikeSettings.canSteerInAir) {
    Frame().RotateWorld(kUp, steer * dt * bikeSettings.turnSpeedInAir);
  }
}

// A copy's pitch is its owner's, from the stream.
void ArcadeBikeControllerProPhoton::UpdateEngineSound(float dt) {
  if (IsMine()) ArcadeBike::UpdateEngineSound(dt);
}

void ArcadeBikeControllerProPhoton::WriteStream(NetStream& stream) {
  const float pitch = bikeAudio.engineSound ? bikeAudio.engineSound->pitch : bikeAudio.minPitch;
  stream.Write(isDoingWheelie, Self().Position(), Self().Rotation(), Frame().Position(), Frame().Rotation(),
               currentGear, currentLeanAngle, localBikeVelocity, bikeIsGrounded, pitch);
}

void ArcadeBikeControllerProPhoton::ReadStream(const NetStream& stream) {
  Sent state;
  if (!stream.Read(state.wheelie, state.root.position, state.root.rotation, state.frame.position,
                   state.frame.rotation, state.gear, state.lean, state.velocity, state.grounded,
                   state.pitch) ||
      !IsSane(state.root) || !IsSane(state.frame) || !IsFinite(state.velocity) ||
      !std::isfinite(state.lean) || !std::isfinite(state.pitch)) {
    return GetLog().Warning("Dropped a damaged bike state on '{}'.", Self().Name());
  }
  state.root.rotation = glm::normalize(state.root.rotation);
  state.frame.rotation = glm::normalize(state.frame.rotation);
  networkedPosition_ = state.root.position;
  networkedRotation_ = state.root.rotation;
  networkedRotatorPosition_ = state.frame.position;
  networkedRotatorRotation_ = state.frame.rotation;
  networkedGear_ = state.gear;
  networkedLeanAngle_ = state.lean;
  networkedVelocity_ = state.velocity;
  networkedIsGrounded_ = state.grounded;
  timeline_.Add(View()->StateTime(), CatchUpClock(), state);
}

// The moment shown runs `delay` behind the owner. Between two states the copy blends; past the newest
// it carries on at the streamed velocity for a moment; and it never eases towards a stale pose.
void ArcadeBikeControllerProPhoton::SmoothSyncMovement(float dt) {
  copyClock_ += dt;
  CatchUpClock();
  Body().isKinematic = true;  // whoever makes the bikes dynamic again means the owner's
  const auto sample = timeline_.At(copyClock_);
  if (!sample) return;
  shown_ = Blend(*sample);
  Show(*shown_);
  Body().velocity = ShownVelocity();
  currentLeanAngle = shown_->lean;
  bikeReferences.LeanTransform->SetLocalRotation(Euler(0, 0, currentLeanAngle));
  isDoingWheelie = shown_->wheelie;
  EaseCopyWheelie(dt);
  if (bikeAudio.engineSound) bikeAudio.engineSound->pitch = shown_->pitch;
}

ArcadeBikeControllerProPhoton::Sent ArcadeBikeControllerProPhoton::Blend(
    const StateTimeline<Sent>::Sample& sample) const {
  const Sent& from = sample.from;
  const Sent& to = sample.to;
  Sent blended = from;
  const float gap = sample.share > 0 ? Length(to.root.position - from.root.position) : 0;
  const float explained = Length(from.velocity) * kPhysicsStep * 4 + kJump;
  const float t = gap > explained ? 0 : sample.share;
  blended.root = {Lerp(from.root.position, to.root.position, t),
                  Slerp(from.root.rotation, to.root.rotation, t)};
  blended.frame = {Lerp(from.frame.position, to.frame.position, t),
                   Slerp(from.frame.rotation, to.frame.rotation, t)};
  blended.lean = Lerp(from.lean, to.lean, t);
  blended.velocity = Lerp(from.velocity, to.velocity, t);
  blended.pitch = Lerp(from.pitch, to.pitch, t);
  const Vec3 ahead = from.frame.rotation * from.velocity * std::min(sample.beyond, kLongestGuess);
  blended.root.position += ahead;
  blended.frame.position += ahead;
  return blended;
}

// The copy's clock counts its physics steps, so that each step shows a moment of its own, and catches up
// with the game's after the bike has been hidden.
float ArcadeBikeControllerProPhoton::CatchUpClock() {
  return copyClock_ = std::max(copyClock_, static_cast<float>(GetClock().time) - kClockSlack);
}

void ArcadeBikeControllerProPhoton::Show(const Sent& state) {
  Self().SetWorldPose(state.root);
  Frame().SetWorldPose(state.frame);
}

// Eased as the owner eases it, so the rider rises and falls with the front wheel instead of jumping.
void ArcadeBikeControllerProPhoton::EaseCopyWheelie(float dt) {
  EasePitch(isDoingWheelie ? -bikeSettings.maxWheelieAngle : 0, dt);
}

}  // namespace palun
