// What is seen and heard of an arcade bike's motion.
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "riding/arcade/arcade_bike.h"
#include "riding/skidmarks.h"

namespace palun {
namespace {

constexpr float kHighSpeedKmh = 80;
constexpr float kStanding = 1;  // m/s
constexpr float kRevvingBelow = 5;
constexpr float kLimiterMargin = 0.05f, kLimiterDrop = 0.2f;  // pitch
constexpr float kPitchRate = 3;                               // per second
constexpr float kIdleVolume = 0.5f, kVolumePerStep = 0.01f;
constexpr float kSlightestSlide = 0.01f;  // m/s
constexpr float kSmokeSlip = 0.5f, kAudibleSlip = 0.1f;

// Starts a system only when it is not running already: starting it again would restart its time.
void SetPlaying(ParticleSystem* particles, bool playing) {
  if (!particles || playing == particles->IsPlaying()) return;
  playing ? particles->Play() : particles->Stop();
}

void Spin(Object& wheel, float surfaceSpeed, float radius, float dt) {
  const Quat turn = AngleAxis(surfaceSpeed / radius * dt * kRadToDeg, kRight) * wheel.LocalRotation();
  wheel.SetLocalRotation(glm::normalize(Quat(turn.w, turn.x, 0, 0)));
}

}  // namespace

void ArcadeBike::manageWheelieParticles() { SetPlaying(bikeReferences.wheelieParticle, isDoingWheelie); }

void ArcadeBike::UpdateHighSpeedParticle() {
  SetPlaying(bikeReferences.highSpeedParticle, Speed() * kKmhPerMs > kHighSpeedKmh);
}

void ArcadeBike::tireAnimation(float dt) {
  const float forward = localBikeVelocity.z;
  Spin(*bikeReferences.FrontWheel, isApplyingBrake ? 0 : forward, bikeGeometry.FrontWheelRadius, dt);
  // A burnout near standstill comes before the brakes, so the wheel spins at maxSpeed although the
  // bike hardly moves. Once the bike rolls, either brake locks the wheel; otherwise it follows the
  // ground.
  const float rear = isDoingBurnout && std::abs(forward) < kStanding ? bikeSettings.maxSpeed
                     : isApplyingHandBrake || isApplyingBrake        ? 0
                                                                     : forward;
  Spin(*bikeReferences.RearWheel, rear, bikeGeometry.RearWheelRadius, dt);
}

void ArcadeBike::UpdateEngineSound(float dt) {
  AudioSource* engine = bikeAudio.engineSound;
  if (!engine) return;
  // A gear outside the table takes maxSpeed as its top, which avoids reading past gearSpeeds.
  const float topOfGear =
      InRange(currentGear, gearSpeeds) ? static_cast<float>(gearSpeeds[currentGear]) : bikeSettings.maxSpeed;
  const bool revving =
      controls_.accelerate && Speed() < kRevvingBelow && (isDoingBurnout || controls_.handBrake);
  if (bikeIsGrounded && revving) {
    engine->pitch = MoveTowards(engine->pitch, bikeAudio.maxPitch, dt);
    // Imitates a rev limiter: with a maxPitch of 2 the pitch climbs past 1.95, falls by 0.2 and
    // climbs again while the throttle is held.
    if (engine->pitch > bikeAudio.maxPitch - kLimiterMargin) engine->pitch -= kLimiterDrop;
  } else if (bikeIsGrounded) {
    // Halfway to the top of the gear the target lies midway between the two pitches. Off the
    // ground neither branch runs and the pitch holds.
    const float target = Lerp(bikeAudio.minPitch, bikeAudio.maxPitch, Speed() / topOfGear);
    engine->pitch = MoveTowards(engine->pitch, target, kPitchRate * dt);
  }
  const bool working = controls_.accelerate || controls_.reverse;
  // The step is per call, not per second: going from 0.5 to 1 takes fifty calls.
  engine->volume = MoveTowards(engine->volume, working ? 1 : kIdleVolume, kVolumePerStep);
}

// Measures how fast the wheel's mounting moves sideways in the plane of the bike's up axis, as a
// signed share of maxSpeed: 5 m/s at a maxSpeed of 50 gives 0.1.
float ArcadeBike::SideSlip(const Object& wheelParent) const {
  const Vec3 across = Normalize(ProjectOnPlane(wheelParent.Right(), projectedBikeUp));
  const float sliding = Dot(across, Body().VelocityAt(wheelParent.Position()));
  return std::abs(sliding) < kSlightestSlide ? 0 : sliding / bikeSettings.maxSpeed;
}

// Averages locking, 0 or 1, with the side slip: a side slip of 0.2 gives 0.6 on a locked wheel and
// 0.1 on a rolling one. Marks, smoke and skid sound read these results, so they should be worked
// out first.
void ArcadeBike::CalculateWheelSlips() {
  const auto total = [this](bool locked, const Object& parent) {
    return std::abs(((locked ? 1.0f : 0.0f) + SideSlip(parent)) / 2);
  };
  const bool moving = Speed() >= kStanding;
  const bool rearLocked = isApplyingBrake || isApplyingHandBrake || isDoingBurnout;
  front_.slip = bikeIsGrounded && moving ? total(isApplyingBrake, *bikeReferences.FrontWheelParent) : 0;
  // A burnout counts even at standstill, but for the rear wheel only.
  rear_.slip =
      bikeIsGrounded && (moving || isDoingBurnout) ? total(rearLocked, *bikeReferences.RearWheelParent) : 0;
}

void ArcadeBike::UpdateSkidmarks() {
  if (!skidmarkController) return;
  const auto mark = [this](Wheel& wheel, bool grounded) {
    // The returned index links the next mark to this one. Leaving the ground resets it to -1, so
    // landing starts a new strip instead of drawing across the jump.
    wheel.skidmarkIndex = grounded ? skidmarkController->AddSkidMark(wheel.hit.point, wheel.groundNormal,
                                                                     wheel.slip, wheel.skidmarkIndex)
                                   : -1;
  };
  mark(front_, frontWheelIsGrounded);
  mark(rear_, rearWheelIsGrounded);
}

void ArcadeBike::UpdateTireSmoke() { SetPlaying(tireSmoke_ps, rear_.slip > kSmokeSlip); }

void ArcadeBike::UpdateSkidSound() {
  AudioSource* skid = bikeAudio.SkidSound;
  if (!skid) return;
  skid->volume = std::max(front_.slip, rear_.slip);
  // A rolling wheel becomes audible at a side slip of about 0.2, since CalculateWheelSlips halves
  // it.
  skid->mute = skid->volume < kAudibleSlip;
}

}  // namespace palun
