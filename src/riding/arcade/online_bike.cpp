#include "riding/arcade/online_bike.h"

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_client.h"
#include "engine/physics/rigid_body.h"

namespace palun {
namespace {

constexpr float kStockAcceleration = 50;
constexpr float kMostTuning = 1000;                     // far beyond what the garage sells
constexpr int kSendRate = 60, kSerializationRate = 30;  // per second, for the whole service
constexpr float kLongestGuess = 0.25f;                  // seconds a copy runs on past its newest state
constexpr float kJump = 5;           // metres beyond what the speed explains: the owner was put somewhere
constexpr float kLongestGap = 0.5f;  // seconds without states: the owner was hidden or paused

// m/s, beyond the garage's fastest tuning: a copy that moves further in a step was put there.
constexpr float kFastestBike = 250;
// How far the velocity of a state may bend the path past the gap between two states, as a share of the
// gap and in metres. An honest state's velocity explains the gap; a lie could drive the copy into
// whoever stands there.
constexpr float kTangentStretch = 1.5f, kTangentSlack = 0.1f;
constexpr float kClockSlack = 0.25f;   // seconds that the copy's clock may fall behind the game's
constexpr float kSlowestSteer = 0.5f;  // m/s; below this a copy's turning says nothing of its bars

// Along a curve that leaves `a` and reaches `b` at the given displacements per unit of t, so that a bend
// stays round between states.
Vec3 Hermite(Vec3 a, Vec3 leaving, Vec3 b, Vec3 arriving, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * leaving + (-2 * t3 + 3 * t2) * b +
         (t3 - t2) * arriving;
}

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
  copyClock_ = static_cast<float>(GetClock().time);
  // A copy waits where it was made, not at the world's origin, until its owner's first state.
  networkedPosition = Self().Position();
  networkedRotation = Self().Rotation();
  if (bikeReferences.Rotator) {
    networkedRotatorPosition = Frame().Position();
    networkedRotatorRotation = Frame().Rotation();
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
                          ? MoveTowards(steerSmoother, target, dt * bikeSettings.turnLerpSpeed)
                          : target;
  steerSmoother = steer;
  if (bikeIsGrounded) {
    const float angle = steer * currentSteerAngle;
    if (IsSteering(angle))
      TurnFrame(angle, controls_.handBrake ? bikeSettings.driftTurnFactor : 1, projectedBikeUp, dt);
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
  networkedPosition = state.root.position;
  networkedRotation = state.root.rotation;
  networkedRotatorPosition = state.frame.position;
  networkedRotatorRotation = state.frame.rotation;
  networkedGear = state.gear;
  networkedLeanAngle = state.lean;
  networkedVelocity = state.velocity;
  networkedIsGrounded = state.grounded;
  timeline_.Add(View()->StateTime(), CatchUpClock(), state);
}

// The moment shown runs a little behind the owner. Between two states the copy follows a curve that
// fits their positions and velocities; past the newest it carries on for a moment; and it never eases
// towards a stale pose. What the owner's own step does to its pose, aligning to the ground and snapping
// onto it, is already in the states.
void ArcadeBikeControllerProPhoton::SmoothSyncMovement(float dt) {
  copyClock_ += dt;
  CatchUpClock();
  Body().isKinematic = true;  // whoever makes the bikes dynamic again means the owner's
  const auto sample = timeline_.At(copyClock_);
  if (!sample) return;
  const bool wasShown = shown_.has_value();
  const Quat before = wasShown ? shown_->frame.rotation : kIdentity;
  const Vec3 was = Self().Position();
  shown_ = Blend(*sample);
  Show(*shown_);
  // Placed, not driven: it brings no impact to whatever it lands on.
  if (Distance(was, Self().Position()) > kFastestBike * dt) Body().Place();
  if (wasShown) TurnCopyBars(before, dt);
  Body().velocity = ShownVelocity();
  currentLeanAngle = shown_->lean;
  bikeReferences.LeanTransform->SetLocalRotation(Euler(0, 0, currentLeanAngle));
  isDoingWheelie = shown_->wheelie;
  EaseCopyWheelie(dt);
  if (bikeAudio.engineSound) bikeAudio.engineSound->pitch = shown_->pitch;
}

// The owner's bars are not in the state, but they are what turns the bike: a copy turns its own as far
// as the owner's must be for the turn the copy makes, eased as the owner eases them.
void ArcadeBikeControllerProPhoton::TurnCopyBars(Quat before, float dt) {
  const float speed = shown_->velocity.z;
  float steer = 0;
  if (std::abs(speed) > kSlowestSteer && shown_->grounded && dt > 0) {
    const Quat now = shown_->frame.rotation;
    const float turnRate = SignedAngle(before * kForward, now * kForward, now * kUp) * kDegToRad / dt;
    steer = std::atan(turnRate * wheelbase / speed) * kRadToDeg;
  }
  const float most = bikeSettings.maxTurnAngle;
  Object& bars = *bikeReferences.BikeSteering;
  bars.SetLocalRotation(Slerp(bars.LocalRotation(), Euler(0, std::clamp(steer, -most, most), 0),
                              dt * bikeSettings.steeringAnimationSpeed));
}

ArcadeBikeControllerProPhoton::Sent ArcadeBikeControllerProPhoton::Blend(
    const StateTimeline<Sent>::Sample& sample) const {
  const Sent& from = sample.from;
  const Sent& to = sample.to;
  const float gap = Length(to.root.position - from.root.position);
  const bool jumped = sample.span > kLongestGap || gap > Length(to.velocity) * sample.span + kJump;
  // Past the newest state it carries on as the last two went, for a moment. Over a jump it stays, then
  // goes at once.
  const float t = jumped ? (sample.share < 1 ? 0 : 1)
                         : std::min(sample.share, 1 + kLongestGuess / std::max(sample.span, kPhysicsStep));
  const float turn = std::min(t, 1.0f);
  Sent blended = t < 1 ? from : to;
  const auto path = [&](Vec3 a, Vec3 b) {
    const float most = Length(b - a) * kTangentStretch + kTangentSlack;
    const auto bounded = [most](Vec3 tangent) {
      return Length(tangent) > most ? tangent * (most / Length(tangent)) : tangent;
    };
    return t > 1 ? glm::mix(a, b, t)
                 : Hermite(a, bounded(Moved(from, sample.span)), b, bounded(Moved(to, sample.span)), t);
  };
  blended.root = {path(from.root.position, to.root.position),
                  Slerp(from.root.rotation, to.root.rotation, turn)};
  blended.frame = {path(from.frame.position, to.frame.position),
                   Slerp(from.frame.rotation, to.frame.rotation, turn)};
  blended.lean = Lerp(from.lean, to.lean, turn);
  blended.velocity = Lerp(from.velocity, to.velocity, turn);
  blended.pitch = Lerp(from.pitch, to.pitch, turn);
  return blended;
}

// The copy's clock counts its physics steps, so that each step shows a moment of its own, and catches up
// with the game's after the bike has been hidden.
float ArcadeBikeControllerProPhoton::CatchUpClock() {
  return copyClock_ = std::max(copyClock_, static_cast<float>(GetClock().time) - kClockSlack);
}

Vec3 ArcadeBikeControllerProPhoton::Moved(const Sent& state, float seconds) {
  return state.frame.rotation * state.velocity * seconds;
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
