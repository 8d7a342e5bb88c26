/*
 * Gives a bike its extras, which work through the WheeledBike on the same object: slope probing,
 * levelling, crash detection, boost and skid marks. The leveller and the boost read their state in
 * the frame updates and act on it in the physics steps. The probe's slope feeds the leveller's dot
 * products and its loop guard. The crash sensor sets isCrashed, which stops both levelling and
 * burning. The boost only keeps its tanks and isBoosting, and the bike turns that into torque or
 * force.
 */
#include "riding/wheeled/companions.h"

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "riding/skidmarks.h"
#include "riding/wheeled/input_manager.h"
#include "riding/wheeled/wheeled_bike.h"

namespace palun {
namespace {

constexpr size_t kRear = WheeledBike::kRear, kFront = WheeledBike::kFront;
constexpr float kProbeReach = 1000;
constexpr float kCrashWindow = 0.05f;  // seconds
constexpr float kNitrousStep = 0.02f;  // seconds that a physics step counts for

}  // namespace

WheeledBike& BikeCompanion::Bike() const { return *Self().Get<WheeledBike>(); }

bool GroundProbe::IsNeeded() const { return Self().Get<AutoLeveller>()->safeWheelies; }

void GroundProbe::OnStart() {
  if (!IsNeeded()) return;
  rearRayPos->SetPosition(Bike().wheels[kRear]->Position());
  frontRayPos->SetPosition(Bike().wheels[kFront]->Position());
}

void GroundProbe::OnUpdate(float /*dt*/) {
  if (!IsNeeded()) return;
  const Vec3 frontHub = Bike().wheelColliders[kFront]->Self().Position();
  // Both rays must start at one height, or their lengths could not tell uphill from downhill.
  frontRayPos->SetPosition({frontHub.x, rearRayPos->Position().y, frontHub.z});
  const auto cast = [&](Object& holder) {
    holder.SetRotation(Euler(-Self().Rotation().x, 0, 0));
    return GetApp().Service<Physics>().Raycast({holder.Position(), -holder.Up()}, kProbeReach,
                                               {.layers = layerMask});
  };
  const std::optional<RayHit> front = cast(*frontRayPos), rear = cast(*rearRayPos);
  // A miss keeps the last angle. Ground tilted by 10 degrees gives 170 here and 10 in actualAngle.
  if (rear) surfaceAngle = Angle(rear->normal, -kUp);
  upHill = (front ? front->distance : 0) < (rear ? rear->distance : 0);

  actualAngle = 180 - surfaceAngle;
  const float rise = upHill ? 1 : -1;
  forwardY = std::min(rise * Clamp01(actualAngle / 45), 0.5f);
  // A raised nose counts down from 360, so a pitch of 330 on a 10 degree climb gives 360 - 330 -
  // 10 = 20.
  wheelieAngleMinusSurfaceAngle = 360 - Repeat(ToEuler(Self().LocalRotation()).x, 360) - rise * actualAngle;
}

void AutoLeveller::OnUpdate(float /*dt*/) {
  if (!IsMine()) return;
  const Vec3 forward = Self().Forward(), velocity = Bike().rb->velocity;
  // Both dots are zero on an upright bike. On flat ground a nose raised by 30 degrees gives -0.5
  // here.
  forwardDot = Dot(Self().Up(), Normalize({forward.x, Self().Get<GroundProbe>()->forwardY, forward.z}));
  rightDot = Dot(Self().Up(), Normalize(Self().Right() * Vec3(1, 0, 1)));
  // A bike at rest has no direction of travel to compare with.
  forwardAngle = Length(velocity) > 1e-5f ? Angle(forward, velocity) : 0;
  upAngularVelocity = Bike().rb->angularVelocity.y;
}

void AutoLeveller::OnPhysicsStep(float /*dt*/) {
  if (!IsMine()) return;
  if (!Bike().isCrashed) Level();
  if (Bike().isGrounded && forwardAngle > 45) {
    Bike().rb->AddTorque(-kUp * glm::sign(upAngularVelocity) * antiSpinTorque, ForceMode::Acceleration);
  }
}

void AutoLeveller::Level() const {
  const WheeledBike& bike = Bike();
  const float roll = Repeat(ToEuler(Self().Rotation()).z, 360);
  if (roll < 90 || (roll > 270 && bike.isGrounded)) {
    const Vec3 righting = kForward * rightDot * autoLevelForce;
    // This comes on top of the righting below, so past dotForAutoLevel the pull is three times as
    // strong.
    if (bike.inputs->HzInput() != 0 && bike.inputs->LeanInput() == -bike.inputs->HzInput())
      bike.Spin(righting * 2.0f);
    if (std::abs(rightDot) > dotForAutoLevel) bike.Spin(righting);
  }
  if (!safeWheelies || !bike.wheelColliders[kRear]->isGrounded || bike.wheelColliders[kFront]->isGrounded)
    return;
  const bool tooHigh = Self().Get<GroundProbe>()->wheelieAngleMinusSurfaceAngle > maxWheelieAngle;
  // forwardDot is negative with the nose up, so the product pushes the nose down: at 30 degrees on
  // flat ground, -10 * 2 * -0.5 = 10.
  bike.Spin(kRight * -antiLoopStrength * autoLevelForce * forwardDot * (tooHigh ? maxAngleMultiplier : 1));
}

void CrashSensor::OnStart() {
  const NetPlayer* owner = View() ? View()->Owner() : nullptr;
  if (nicknameText && owner) nicknameText->SetText(owner->nickname);
}

void CrashSensor::OnUpdate(float dt) {
  if (!Bike().isCrashed) announced_ = false;
  // Sampled as a window opens and again as it closes. Falling from 12 to 6 m/s in between loses 6,
  // over the limit of 5.
  if (counter == 0) rbSpeed = Length(Bike().rb->velocity);
  counter += dt;
  if (counter < kCrashWindow) return;
  lateRbSpeed = Length(Bike().rb->velocity);
  if (rbSpeed - lateRbSpeed > decelerationSpeedForCrash) OnCrash();
  counter = 0;
}

void CrashSensor::OnTriggerEnter(Collider& other) {
  if (std::ranges::count(crashTag, other.Self().Tag()) > 0) OnCrash();
}

void CrashSensor::OnCrash() { Bike().isCrashed = true; }

void CrashSensor::AnnounceCrash() {
  // The exchange is tested last, so the flag is not spent while there is no view or no crash.
  if (View() && Bike().isCrashed && !std::exchange(announced_, true)) View()->Call("OnCrash", Receivers::All);
}

void Nitrous::OnStart() {
  if (!hasNitrous) return;
  ogTimeToRefilTanks = timeToRefil;
  ogTimeToEmptyTanks = timeToEmptyTank;
  ogNoTanks = numberOfTanks;
  SetActive(vfx, false);
}

void Nitrous::OnUpdate(float /*dt*/) {
  if (!IsMine() || !hasNitrous || Bike().isCrashed) return;
  isHoldingNitrous = GetInput().IsHeld(Key::LeftAlt);
  if (isHoldingNitrous) startBoost = true;
  if (isHoldingNitrous && numberOfTanks == 0) SetBoosting(false);
}

void Nitrous::OnPhysicsStep(float /*dt*/) {
  if (!IsMine() || !hasNitrous) return;
  (saveNitrous ? isHoldingNitrous : startBoost) && !Bike().isCrashed ? Burn() : Refill();
  // The steps can overshoot. Clamping lands the refill timer on exactly the full value that Refill
  // compares with.
  timeToEmptyTank = std::clamp(timeToEmptyTank, 0.0f, ogTimeToEmptyTanks);
  timeToRefil = std::clamp(timeToRefil, 0.0f, ogTimeToRefilTanks);
}

void Nitrous::SetBoosting(bool boosting) {
  isBoosting = boosting;
  SetActive(vfx, boosting);
  if (nitrousSFX && boosting != nitrousSFX->IsPlaying()) boosting ? nitrousSFX->Play() : nitrousSFX->Stop();
}

void Nitrous::Burn() {
  SetBoosting(timeToEmptyTank > 0 && numberOfTanks > 0);
  if (isBoosting) {
    // Scaled so that both timers run out together: 5 / 3 * 0.02 = 0.033 for each 0.02 burnt.
    // Letting go with 1.5 s of 3 left leaves 2.5 of 5, from which Refill works out the same 1.5.
    timeToRefil -= ogTimeToRefilTanks / ogTimeToEmptyTanks * kNitrousStep;
    timeToEmptyTank -= kNitrousStep;
  }
  if (timeToEmptyTank > 0 || numberOfTanks < 1) return;
  --numberOfTanks;
  timeToEmptyTank = ogTimeToEmptyTanks;
  timeToRefil = ogTimeToRefilTanks;
  if (saveNitrous) return;
  startBoost = false;
  if (numberOfTanks > 0) return;
  // One tank with both timers at zero is the state Refill also leaves after adding a tank: empty,
  // and filling from nothing.
  numberOfTanks = 1;
  timeToEmptyTank = timeToRefil = 0;
}

void Nitrous::Refill() {
  SetBoosting(false);
  if (timeToRefil < ogTimeToRefilTanks) timeToRefil += kNitrousStep;
  timeToEmptyTank = ogTimeToEmptyTanks * InverseLerp(0, ogTimeToRefilTanks, timeToRefil);
  if (timeToRefil != ogTimeToRefilTanks || numberOfTanks == ogNoTanks) return;
  ++numberOfTanks;
  timeToRefil = timeToEmptyTank = 0;
}

void TyreTracks::OnPhysicsStep(float /*dt*/) {
  for (const size_t i : {kRear, kFront}) {
    const WheelCollider& wheel = *Bike().wheelColliders[i];
    // Storing -1 when the slip ends keeps two separate skids from being joined. Each wheel has its
    // own index, so their strips stay apart.
    lastMarks_[i] = marks && wheel.slip > 0.1f ? marks->AddSkidMark(wheel.contactPoint, wheel.contactNormal,
                                                                    wheel.slip, lastMarks_[i])
                                               : -1;
  }
}

}  // namespace palun
