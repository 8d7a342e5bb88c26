/*
 * Sets up an arcade bike and groups its physics step into stages for subclasses to call. BeginStep
 * has to come first and return true, because later stages use the controls and local velocity it
 * stores and the body it has checked. Race progress is separate: one overload works out the
 * position along the route, the other passes a waypoint number to the race.
 */
#include "riding/arcade/arcade_bike.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "riding/ports.h"
#include "riding/skidmarks.h"

namespace palun {

void ArcadeBike::OnCreate() {
  CreateSkidmarks();
  CreateTireSmoke();
}

void ArcadeBike::CreateSkidmarks() {
  if (!bikeReferences.skidmarksPrefab) return GetLog().Warning("Template bekas ban belum diatur.");
  Object& marks = GetScene().Instantiate(bikeReferences.skidmarksPrefab);
  skidmarkController = marks.Get<SkidmarkController>();
  if (!skidmarkController) GetLog().Warning("SkidmarkController tidak ditemukan pada template bekas ban.");
}

void ArcadeBike::CreateTireSmoke() {
  if (!bikeReferences.tireSmokePrefab) return GetLog().Warning("Template asap ban belum diatur.");
  Object& smoke = GetScene().Instantiate(bikeReferences.tireSmokePrefab, *bikeReferences.RearWheel);
  smoke.SetLocalPosition({0, bikeGeometry.RearWheelRadius, 0});
  tireSmoke_ps = smoke.Get<ParticleSystem>();
  if (!tireSmoke_ps) return GetLog().Warning("ParticleSystem tidak ditemukan pada template asap ban.");
  tireSmoke_ps->Stop();
}

void ArcadeBike::FindRaceManager() {
  raceManager = GetScene().FindOfType<RaceReferee>();
  if (!raceManager) GetLog().Error("RaceManager tidak ditemukan!");
}

RigidBody& ArcadeBike::AddBody() {
  auto& body = Self().Add<RigidBody>();
  body.mass = 200;
  // AddForces brings its own gravity, and the two would add up.
  body.useGravity = false;
  body.continuous = true;
  // Heading, slope and lean belong to child objects; a collision that turned the body would tilt
  // them all with it.
  body.freezeRotation = glm::bvec3(true);
  bikeReferences.BikeRb = body;
  return body;
}

void ArcadeBike::StartBike() {
  canAccelerate = true;
  if (bikeAudio.engineSound) bikeAudio.engineSound->mute = false;
}

// Leaves the velocity alone, so a bike stopped at speed is not halted on the spot.
void ArcadeBike::StopBike() {
  canAccelerate = false;
  if (bikeAudio.engineSound) bikeAudio.engineSound->mute = true;
}

BikeControls ArcadeBike::ReadControls() const { return bikeInput.Read(GetInput()); }

bool ArcadeBike::BeginStep() {
  if (!bikeReferences.BikeRb) {
    // Speed() is taken from this, so a carried bike reports 0 and not its last speed.
    localBikeVelocity = kZero;
    return false;
  }
  controls_ = ReadControls();
  MeasureVelocity();
  return true;
}

// Measured against the Rotator because the body never turns. A bike that has turned to the right
// and rides at 20 m/s reads 20 forwards here, where the body's own axes would call it sideways.
void ArcadeBike::MeasureVelocity() { localBikeVelocity = Frame().ToLocalDirection(Body().velocity); }

void ArcadeBike::AddForces(float dt) {
  // Forces use last step's contacts: the rays are cast afterwards.
  AddGravity();
  calculateSuspensionParams();
  AddSuspension(dt);
  AddFriction(dt);
}

void ArcadeBike::FollowGround(float dt) {
  const BikeReferences& parts = bikeReferences;
  frontWheelIsGrounded = PlaceWheelOnGround(front_, *parts.FrontWheelParent, *parts.FrontWheel,
                                            bikeGeometry.FrontWheelRadius, bikeGeometry.FrontWheelAngle, dt);
  rearWheelIsGrounded = PlaceWheelOnGround(rear_, *parts.RearWheelParent, *parts.RearWheel,
                                           bikeGeometry.RearWheelRadius, bikeGeometry.RearWheelAngle, dt);
  calculateSurfaceParams();
  AlignRotator(dt);
}

void ArcadeBike::Steer(float dt) {
  // Left wins when both directions are held.
  CurrentSteerInput = controls_.left ? -1 : controls_.right ? 1 : 0;
  steeringAnimation(CurrentSteerInput, dt);
  AddTurning(CurrentSteerInput, dt);
  // Steering in the air holds the lean as it is.
  if (CurrentSteerInput == 0 || bikeIsGrounded || bikeSettings.canLeanInAir) {
    leaningAnimation(CurrentSteerInput, dt);
  }
}

void ArcadeBike::ShowWheelEffects(float dt) {
  tireAnimation(dt);
  UpdateEngineSound(dt);
  CalculateWheelSlips();
  UpdateSkidmarks();
  UpdateTireSmoke();
  UpdateSkidSound();
}

void ArcadeBike::UpdateProgress(const Route& waypoints) {
  const int index = currentWaypointIndex;
  if (!InRange(index, waypoints)) {
    progress = std::max(progress, 0.0f);
    return;
  }
  const Vec3 target = waypoints[index]->Position();
  const float distance = Distance(Self().Position(), target);
  const bool isLast = index + 1 == std::ssize(waypoints);
  progress = static_cast<float>(index);
  // The distance to the target is scaled by the length of the leg after it. Heading for point 3
  // from 10 m away, with 40 m from there to point 4, gives 3 + 1 - 0.25 = 3.75. Far away the sum
  // can drop below zero, hence the floor at the end.
  if (!isLast) progress += 1 - distance / Distance(target, waypoints[index + 1]->Position());
  // The index moves on after progress is computed, so it counts from the next step. The last point
  // leads back to 0.
  if (distance < kWaypointReach) currentWaypointIndex = isLast ? 0 : index + 1;
  progress = std::max(progress, 0.0f);
}

void ArcadeBike::UpdateProgress(int waypointIndex) {
  if (raceManager) raceManager->UpdateProgressForParticipant(Self(), waypointIndex);
}

// "BrinmoRed" and "Red" both give "CameraController_Red", so the two names share one camera set.
std::string CameraSetName(const Object& bike) {
  constexpr std::string_view kPrefix = "Brinmo";
  return "CameraController_" + bike.Name().substr(bike.Name().starts_with(kPrefix) ? kPrefix.size() : 0);
}

}  // namespace palun
