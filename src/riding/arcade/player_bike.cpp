/*
 * Runs the player's offline bike on two clocks. Each frame reads the controls, checks for a launch
 * wheelie and updates the rider, while each physics step takes the bike through the inherited
 * stages, from forces to wheel effects. At the start the tuning stored for currentMotorIndex is
 * loaded, and the engine clip arrives later through a routine. wheelieAnimation runs on both
 * clocks, each with its own dt, and the launch wheelie eases the pitch from a routine of its own.
 */
#include "riding/arcade/player_bike.h"

#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "riding/biker_animation_targets.h"
#include "riding/ports.h"

namespace palun {
namespace {

constexpr float kStockTopSpeed = 100;
constexpr float kStockAcceleration = 8;
constexpr float kMostTuning = 1000;  // far beyond what the garage sells: the store has been damaged

// Steering fades with speed: from its full angle and rate here, to nothing there.
constexpr float kFullSteeringKmh = 100, kNoSteeringKmh = 400;
constexpr float kSlightestSteer = 0.01f;  // radians

// The stock top speed of 100 lies below this, so a bike with no stored speed gets no launch
// wheelie.
constexpr float kLaunchWheelieTopSpeed = 240;
constexpr float kLaunchWheelieSeconds = 0.5f;
constexpr float kStanding = 1;  // m/s

}  // namespace

std::string SpeedometerText(float kmh) { return fmt::format("{}/Kmh", std::lrint(kmh)); }

// Both values pass one range check, above 0 and up to 1000; a NaN fails it too. A stored top speed
// of 1500 gives 100 and a warning, and nothing is written back. maxSpeed must stay above zero, as
// SideSlip divides by it.
void RiddenBike::LoadTuning(float defaultAcceleration) {
  const auto read = [this](const std::string& key, float fallback) {
    const float value = Store().GetFloat(key, fallback);
    if (value > 0 && value <= kMostTuning) return value;
    GetLog().Warning("⚠ {} berisi nilai yang tidak wajar ({}); memakai {}.", key, value, fallback);
    return fallback;
  };
  const std::string speedKey = keys::MotorSpeed(currentMotorIndex);
  bikeSettings.acceleration = read(keys::MotorAcceleration(currentMotorIndex), defaultAcceleration);
  bikeSettings.maxSpeed = read(speedKey, kStockTopSpeed);
  GetLog().Info("[Motor Index: {}] Key: {}, MaxSpeed: {}", currentMotorIndex, speedKey,
                bikeSettings.maxSpeed);
}

void RiddenBike::FindBikerAnimationObject() {
  bikerAnimationObject = GetScene().FindWithTag("Bat");
  if (!bikerAnimationObject) return GetLog().Warning("Objek dengan tag 'Bat' tidak ditemukan.");
  bikeReferences.BikerAnimationTargets = bikerAnimationObject->Get<BikerAnimationTargets>();
  if (!bikeReferences.BikerAnimationTargets)
    GetLog().Warning("Objek 'Bat' tidak memiliki BikerAnimationTargets.");
}

void RiddenBike::UpdateRiderFrame(float dt) {
  wheelieAnimation(dt);
  manageWheelieParticles();
  // While the rider is missing or hidden, the search is repeated every frame.
  if (!bikerAnimationObject || !bikerAnimationObject->IsActive()) FindBikerAnimationObject();
}

bool RiddenBike::IsSteering(float degrees) { return std::abs(degrees * kDegToRad) >= kSlightestSteer; }

void ArcadeBikeControllerPro::OnCreate() {
  const Object* speedometer = GetScene().Find("SpeedoMeterDigital");
  SpeedoMeterDigitalTxt = speedometer ? speedometer->Get<Text>() : nullptr;
  if (!SpeedoMeterDigitalTxt) GetLog().Warning("Teks 'SpeedoMeterDigital' tidak ditemukan.");
  ArcadeBike::OnCreate();
}

void ArcadeBikeControllerPro::OnStart() {
  GetClock().targetFrameRate = kRidingFrameRate;
  StartRoutine(LoadEngineClip());
  FindBikerAnimationObject();
  LoadTuning(kStockAcceleration);
  if (GetScene().Name() == "InGameRace") FindRaceManager();
  SetUpGroundContact();
}

Routine ArcadeBikeControllerPro::LoadEngineClip() {
  // The template's engine plays by itself; the player hears nothing until their own clip is ready.
  if (bikeAudio.engineSound) bikeAudio.engineSound->Stop();
  // Routine and callback share this slot, so a callback that outlives the routine still writes to
  // live memory.
  auto loaded = std::make_shared<std::shared_ptr<AudioClip>>();
  if (auto* source = GetScene().Instance<EngineClipSource>()) {
    // Named first: GCC 12 destroys a lambda inside a co_await expression twice.
    Routine loading = source->LoadMotorSoundCoroutine(currentMotorIndex,
                                                      [loaded](auto clip) { *loaded = std::move(clip); });
    co_await std::move(loading);
  }
  if (!bikeAudio.engineSound) co_return;
  // Without a source, or with a null clip, the template's own clip stays and is played.
  if (*loaded) bikeAudio.engineSound->clip = *loaded;
  bikeAudio.engineSound->Play();
}

void ArcadeBikeControllerPro::OnUpdate(float dt) {
  // Comes first, since CheckLaunchWheelie takes the throttle from controls_.
  controls_ = ReadControls();
  CheckLaunchWheelie();
  UpdateRiderFrame(dt);
}

void ArcadeBikeControllerPro::OnPhysicsStep(float dt) {
  if (!BeginStep()) return;
  if (SpeedoMeterDigitalTxt) SpeedoMeterDigitalTxt->SetText(SpeedometerText(Speed() * kKmhPerMs));
  AddForces(dt);
  HandleAccelerationAndReverse(dt);
  HandleBurnoutAndRotation(dt);
  UpdateGearShift();
  UpdateHighSpeedParticle();
  FollowGround(dt);
  Steer(dt);
  ApplyBurnoutRotation();
  wheelieAnimation(dt);
  ShowWheelEffects(dt);
}

void ArcadeBikeControllerPro::AddTurning(int input, float dt) {
  const float kmh = Speed() * kKmhPerMs;
  // At 250 km/h fade is 0.5: steering eases at 0.35 of turnLerpSpeed, the angle shrinks to 0.755
  // of its full size because fade is squared, and TurnFrame gets a scale of 0.375.
  const float fade = InverseLerp(kFullSteeringKmh, kNoSteeringKmh, kmh);
  const auto target = static_cast<float>(input);
  const float rate = bikeSettings.turnLerpSpeed * Lerp(0.5f, 0.2f, fade);
  // An input of 0 eases the steering back to the middle, and this goes on off the ground, where
  // TurnFrame is skipped.
  steerSmoother = bikeSettings.useLerpTurning ? MoveTowards(steerSmoother, target, rate * dt) : target;
  const float angle = bikeSettings.maxTurnAngle * Lerp(1, 0.02f, fade * fade) * steerSmoother;
  if (bikeIsGrounded && IsSteering(angle))
    TurnFrame(angle, Clamp01(1 - kmh / kNoSteeringKmh), projectedBikeUp, dt);
}

void ArcadeBikeControllerPro::CheckLaunchWheelie() {
  if (Speed() >= kStanding) return;
  isAutoWheelieTriggered = false;
  if (bikeSettings.maxSpeed < kLaunchWheelieTopSpeed || !controls_.accelerate) return;
  GetLog().Info("Trigger wheelie otomatis.");
  // Throttle held below 1 m/s gets here every frame, so the earlier routine is stopped first; two
  // at once would both pull at the pitch.
  StopRoutine(autoWheelieCoroutine);
  autoWheelieCoroutine = StartRoutine(LaunchWheelie());
}

Routine ArcadeBikeControllerPro::LaunchWheelie() {
  isAutoWheelieTriggered = true;
  for (float elapsed = 0; elapsed < kLaunchWheelieSeconds; elapsed += GetClock().frameTime) {
    EasePitch(-bikeSettings.maxWheelieAngle, GetClock().frameTime);
    co_await NextFrame();
  }
  // The exact comparison relies on EasePitch landing on 0, not just nearing it.
  while (ToEuler(bikeReferences.WheelieTransform->LocalRotation()).x != 0) {
    EasePitch(0, GetClock().frameTime);
    co_await NextFrame();
  }
  isAutoWheelieTriggered = false;
}

void ArcadeBikeControllerPro::ToggleSuspension() {
  // The riding screen flips its own copy of this flag in ToggleCeperMode; a direct call leaves
  // that copy behind until ShowBike reads it again.
  bikeSettings.isLowered = !bikeSettings.isLowered;
  GetLog().Info("Suspensi {}", bikeSettings.isLowered ? "Ceper" : "Normal");
}

}  // namespace palun
