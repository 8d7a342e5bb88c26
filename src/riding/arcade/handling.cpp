// How an arcade bike's controls become motion.
#include "engine/audio/audio_source.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

constexpr float kShiftPause = 0.3f;  // seconds without drive
constexpr float kShiftVolume = 0.5f;
constexpr float kBurnoutSpinBelow = 1;  // m/s
constexpr float kLeanInputRate = 10;    // per second

}  // namespace

void ArcadeBike::AddFriction(float dt) {
  // A burnout's spin sets a sideways velocity of its own, which this friction would take away
  // again.
  if (!bikeIsGrounded || isBournoutRotating) return;
  const float sideways = localBikeVelocity.x;
  const float grip = bikeSettings.frictionCoefficient *
                     bikeCurves.FrictionCurve.Evaluate(std::abs(sideways / bikeSettings.maxSpeed)) *
                     (controls_.handBrake ? bikeSettings.driftFrictionFactor : 1);
  // The sideways speed over dt is what would end the slide in one step, and grip is the share of
  // it applied. Sliding at 2 m/s with a grip of 0.5 and a step of 0.02 s gives 50 m/s², which
  // takes off 1 m/s.
  Body().AddForceAtPosition(Frame().Right() * (-sideways / dt * grip), Self().Position(),
                            ForceMode::Acceleration);
}

void ArcadeBike::HandleAccelerationAndReverse(float dt) {
  if (!bikeIsGrounded || !canAccelerate || isDoingBurnout) return;
  isApplyingHandBrake = controls_.handBrake;
  float acceleration = 0;
  if (controls_.handBrake) {
    const float forward = localBikeVelocity.z;
    // The hand brake goes before throttle and reverse. Capping it at the speed over dt lets it
    // stop the bike but not throw it backwards: at 0.1 m/s and 0.02 s it brakes with 5 m/s² at
    // most.
    acceleration =
        -std::copysign(std::min(bikeSettings.handBrakeDeceleration, std::abs(forward) / dt), forward);
  } else if (controls_.accelerate || controls_.reverse) {
    acceleration = ThrottleAcceleration(dt);
  } else {
    isApplyingBrake = false;
    AddRollingResistance();
  }
  Body().AddAcceleration(DriveDirection() * acceleration);
}

// Throttle or reverse: each brakes while the bike still rolls the other way. Throttle wins.
float ArcadeBike::ThrottleAcceleration(float dt) {
  const BikeSettings& settings = bikeSettings;
  const float forward = localBikeVelocity.z;
  // True for throttle while rolling backwards, and for reverse while rolling forwards or standing.
  // From a standstill, reverse thus begins with a step of braking, whose backward push makes the
  // next step a true reverse.
  isApplyingBrake = controls_.accelerate == (forward < 0);
  if (isApplyingBrake) return controls_.accelerate ? settings.deceleration : -settings.deceleration;
  if (controls_.accelerate) {
    const float pull = bikeCurves.AccelerationCurve.Evaluate(Speed() / settings.maxSpeed);
    // The second term lands exactly on top speed: at 49.9 of 50 m/s and 0.02 s no more than 5 m/s²
    // is left. Above top speed it turns negative and pulls the bike back.
    return std::min(settings.acceleration * pull, (settings.maxSpeed - forward) / dt);
  }
  const float pull = bikeCurves.ReverseAccelerationCurve.Evaluate(Speed() / settings.reverseMaxSpeed);
  // Both terms are negative here, so max picks the weaker push, as min does for the throttle.
  return std::max(-settings.reverseAcceleration * pull, -(forward + settings.reverseMaxSpeed) / dt);
}

// Fades out below 1 m/s instead of pushing the bike the other way.
void ArcadeBike::AddResistance(float strength) {
  const float forward = localBikeVelocity.z;
  const Vec3 resistance = DriveDirection() * (forward >= 0 ? -strength : strength);
  Body().AddAcceleration(ClampLength(resistance, strength * std::abs(forward)));
}

void ArcadeBike::HandleBurnoutAndRotation(float dt) {
  const bool held = controls_.accelerate && controls_.reverse;
  isDoingBurnout = held && frontWheelIsGrounded && rearWheelIsGrounded;
  isBournoutRotating = held && (controls_.left || controls_.right) && Speed() < kBurnoutSpinBelow;
  if (!isDoingBurnout) return;
  ApplyBrake();
  isApplyingBrake = true;
  if (!isBournoutRotating) {
    // Starting again from zero lets the next spin build up smoothly.
    rotationAmount = burnoutLerp = 0;
    return;
  }
  rotationDirection = controls_.left ? -1 : 1;
  burnoutLerp = MoveTowards(burnoutLerp, 1, dt * bikeSettings.burnoutSmoothness);
  // Degrees for this step: 90 per second over 0.02 s is 1.8. ApplyBurnoutRotation turns the frame
  // by it afterwards, scaled by the same burnoutLerp as the slide below.
  rotationAmount = bikeSettings.burnoutRotationSpeed * dt;
  // The body slides against the turn, so the bike pivots about its front wheel.
  const float arm = Distance(bikeReferences.FrontWheel->Position(), Frame().Position());
  Body().velocity = Frame().Right() * (-rotationDirection * arm * rotationAmount * burnoutLerp);
}

void ArcadeBike::ApplyBurnoutRotation() {
  if (isBournoutRotating) Frame().RotateWorld(kUp, burnoutLerp * rotationDirection * rotationAmount);
}

void ArcadeBike::UpdateGearShift() {
  // The speeds must ascend, since the loop ends at the first one not exceeded: with 10, 20 and 30,
  // a speed of 25 gives gear 2. At or below the first speed the gear stays as it was.
  for (int i = 0; i < std::ssize(gearSpeeds) && Speed() > static_cast<float>(gearSpeeds[i]); ++i) {
    currentGear = i + 1;
  }
  if (engagedGear_ != currentGear) SetCurrntGearProperty(currentGear);
}

void ArcadeBike::SetCurrntGearProperty(int gear) {
  // Stored whether or not a pause follows, so that one change is not handled again in the next
  // step.
  engagedGear_ = gear;
  AudioSource* shift = bikeAudio.gearShiftSound;
  if (controls_.accelerate && localBikeVelocity.z > 0 && !(shift && shift->IsPlaying()) && bikeIsGrounded) {
    bikeEvents.OnGearChange.Raise();
    if (shift) shift->Play();
    StartRoutine(shiftingGear());
  }
  if (bikeAudio.engineSound) bikeAudio.engineSound->volume = kShiftVolume;
}

Routine ArcadeBike::shiftingGear() {
  canAccelerate = false;
  // The count tells OnDisable that a gear change is what holds canAccelerate off, so it does not
  // lift a stop set for another reason.
  ++shiftPauses_;
  co_await Seconds(kShiftPause);
  --shiftPauses_;
  canAccelerate = true;
}

// A hidden bike's routines stop with it: a gear change's pause must not stay on for good.
void ArcadeBike::OnDisable() {
  // The exchange clears the count because a stopped routine no longer gets to lower it.
  if (!Self().IsActive() && std::exchange(shiftPauses_, 0) > 0) canAccelerate = true;
}

void ArcadeBike::steeringAnimation(int input, float dt) {
  // More than looks: turning uses this angle too, so it has to be kept up to date even if the bars
  // are not seen.
  currentSteerAngle = bikeSettings.maxTurnAngle * bikeCurves.SteeringCurve.Evaluate(
                                                      std::abs(localBikeVelocity.z) / bikeSettings.maxSpeed);
  // Only the bars show the opposite lock. currentSteerAngle keeps its value, so a drifting bike
  // still turns towards the input.
  const float lock = controls_.handBrake ? -bikeSettings.maxTurnAngle : currentSteerAngle;  // opposite lock
  Object& bars = *bikeReferences.BikeSteering;
  bars.SetLocalRotation(Slerp(bars.LocalRotation(), Euler(0, lock * static_cast<float>(input), 0),
                              dt * bikeSettings.steeringAnimationSpeed));
}

void ArcadeBike::TurnFrame(float steerDegrees, float scale, Vec3 axis, float dt) {
  // The yaw rate of a two-wheeler is speed times the tangent of the steering angle over the
  // wheelbase. At 10 m/s, a tangent of 0.1 and a wheelbase of 1.25 m it is 0.8 rad/s, or about 0.9
  // degrees in 0.02 s. Rolling backwards makes it negative and turns the bike the other way.
  const float radiansPerSecond = localBikeVelocity.z * std::tan(steerDegrees * kDegToRad) / wheelbase;
  Frame().RotateWorld(axis, radiansPerSecond * scale * dt * kRadToDeg);
}

void ArcadeBike::leaningAnimation(int input, float dt) {
  // Eased twice: the input takes 0.1 s from upright to full, and the transform then follows the
  // resulting angle at its own rate. AddSuspension reads that transform, so leaning also weakens
  // the spring.
  leanSmoother = MoveTowards(leanSmoother, static_cast<float>(input), dt * kLeanInputRate);
  currentLeanAngle = -leanSmoother * bikeSettings.maxLeanAngle *
                     bikeCurves.LeanCurve.Evaluate(Speed() / bikeSettings.maxSpeed);
  Object& lean = *bikeReferences.LeanTransform;
  lean.SetLocalRotation(
      Slerp(lean.LocalRotation(), Euler(0, 0, currentLeanAngle), dt * bikeSettings.leaningAnimationSpeed));
}

void ArcadeBike::wheelieAnimation(float dt) {
  UpdateWheelieFlag();
  // Both conditions count: the flag can outlast the button in the air, and the front wheel must
  // come down as soon as the button is released.
  EasePitch(isDoingWheelie && controls_.wheelie ? -bikeSettings.maxWheelieAngle : 0, dt);
}

// Released in the air, a wheelie lasts until the front wheel lands.
void ArcadeBike::UpdateWheelieFlag() {
  if (controls_.wheelie && rearWheelIsGrounded) isDoingWheelie = true;
  if (!controls_.wheelie && frontWheelIsGrounded) isDoingWheelie = false;
}

void ArcadeBike::EasePitch(float target, float dt) {
  // Easing alone never quite arrives, and the launch wheelie waits for exactly level.
  constexpr float kLevel = 0.01f;
  Object& pivot = *bikeReferences.WheelieTransform;
  // Euler angles may come back as 330 where -30 is meant. The signed form lets the test for level
  // below work from either side.
  const float current = DeltaAngle(0, ToEuler(pivot.LocalRotation()).x);
  const float pitch = LerpAngle(current, target, dt * bikeSettings.wheelieAnimationSpeed);
  pivot.SetLocalRotation(Euler(target == 0 && std::abs(pitch) < kLevel ? 0 : pitch, 0, 0));
}

}  // namespace palun
