/*
 * Drives the bike from its inputs: the frame update sets steering, brakes, gears, sound and wheel
 * meshes, and the physics step applies throttle, lean and pitch. Brakes resets the rear motor
 * torque on each update and the physics step sets it again under throttle. The tuned torques and
 * drag are saved at the start, because the fields themselves are overwritten while riding. On a
 * networked copy the same update runs first, and streamed poses are then eased over its result.
 */
#include "riding/wheeled/wheeled_bike.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "riding/wheeled/companions.h"
#include "riding/wheeled/input_manager.h"
#include "riding/wheeled/limb_solver.h"

namespace palun {
namespace {

constexpr float kRolling = 0.1f;  // rpm
constexpr glm::bvec3 kRoll{false, false, true}, kYawAndRoll{false, true, true};

Pose Eased(const Pose& from, const Pose& to, float share) {
  return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share)};
}

}  // namespace

bool WheeledBike::IsStanding() const {
  // Brings the pitch into 0 to 360, where a raised nose counts down from 360. Raised by 20 degrees
  // it reads 340 and counts, but by 2 degrees it reads 358 and does not.
  const float pitch = Repeat(ToEuler(Self().Rotation()).x, 360);
  return rb && pitch >= 300 && pitch < 355 && Length(rb->velocity) >= 2.0533278f;
}

void WheeledBike::Spin(Vec3 acceleration) const {
  // Takes the axis in the bike's own space, and as an acceleration, so the bike's mass does not
  // matter.
  rb->AddTorque(Self().ToWorldDirection(acceleration), ForceMode::Acceleration);
}

void WheeledBike::OnStart() {
  ikScript = Self().Get<IK>();
  rb = Self().Get<RigidBody>();
  sound = Self().Get<AudioSource>();
  inputs = Self().Get<WheeledInputs>();
  nitrousScript = Self().Get<Nitrous>();
  HoldAxes(kRoll);
  // Saved before anything overwrites them: OnPhysicsStep rewrites firstGearTorque, Stoppies the
  // wheelie torque and OnUpdate the drag.
  ogTorque = firstGearTorque;
  ogDrag = rb->drag;
  ogWheelieTorque = wheelieTorque;
  if (cog) rb->centreOfMass = cog->LocalPosition();
  if (isAutomatic) numGears = 1;
  // Torque falls by equal steps: from 1000 to 400 over 4 gears it is 200 a gear, so gear index 3
  // gives 400. A single gear would divide by zero.
  if (numGears > 1) torqueDifference = (firstGearTorque - topGearTorque) / float(numGears - 1);
  // Converts the limits to m/s in place, so this may run only once. It must come before msToMph is
  // replaced below, as the limits are divided by the first factor either way.
  for (float* speed : {&speedForMaxLean, &maxSpeed, &maxReverseSpeed, &speedForMinSteer}) *speed /= msToMph;
  if (useKmph) msToMph = msToKmph;
}

void WheeledBike::HoldAxes(glm::bvec3 axes) const {
  for (WheelCollider* wheel : wheelColliders) wheel->heldAxes = axes;
}

void WheeledBike::OnUpdate(float dt) {
  if (ikScript) ikScript->hasCrashed = isCrashed;
  if (isCrashed) {
    HoldAxes(glm::bvec3(false));
    // Nothing else lets go of the throttle, and a wreck would drive on.
    wheelColliders[kRear]->motorTorque = 0;
  } else {
    enableStoppiesBETA ? Stoppies() : HoldAxes(kRoll);
    // Steering and lean use the speed that Engine stored on the previous update.
    Steering();
    currentLeanTorque = Lerp(minLeanTorque, maxLeanTorque, currentSpeed / speedForMaxLean);
    Brakes();
  }
  isGrounded = wheelColliders[kRear]->isGrounded || wheelColliders[kFront]->isGrounded;
  Engine(dt);
  UpdateWheelMeshes(dt);
  // Tests for exactly zero, which is why a released throttle button is snapped to zero by the
  // inputs.
  rb->drag = isGrounded && inputs->VInput() == 0 && useEngineBraking ? engineBrakingDrag : ogDrag;
}

void WheeledBike::Stoppies() {
  const bool asked = inputs->WheelieInput() == 1.5f && inputs->FrontBreakInput() == 1;
  HoldAxes(asked ? kYawAndRoll : kRoll);
  // Put back whenever no stoppie is asked for, or the next wheelie would use the stoppie's torque.
  wheelieTorque = asked ? stoppieTorque : ogWheelieTorque;
}

void WheeledBike::Steering() const {
  // The steering range narrows with speed: between 30 and 5 degrees, half of speedForMinSteer
  // allows 17.5.
  float steer = inputs->HzInput() * Lerp(maxSteerAngle, minSteerAngle, currentSpeed / speedForMinSteer);
  // Lean that exactly cancels the steering adds no angle, so the front wheel keeps to the steering
  // alone.
  if (inputs->LeanInput() != -inputs->HzInput()) {
    steer = std::clamp(steer + inputs->LeanInput() * LeanSteerAmount, -maxSteerAngle, maxSteerAngle);
  }
  wheelColliders[kFront]->steerAngle = steer;
  const Quat fork = forkPivot->LocalRotation();
  forkPivot->SetLocalRotation(Euler(fork.x, steer + fork.y, fork.z));
}

void WheeledBike::Brakes() {
  const bool front = inputs->combineBrakeInputs ? inputs->VInput() < 0 : inputs->FrontBreakInput() > 0;
  wheelColliders[kFront]->brakeTorque = front ? frontBrakeTorque : 0;
  WheelCollider& rear = *wheelColliders[kRear];
  // A negative throttle brakes while the wheel still rolls forwards. Once it has stopped, the same
  // input drives the bike backwards, as long as it is slower than maxReverseSpeed.
  const bool braking = inputs->VInput() < 0 && rear.rpm > kRolling;
  const bool creeping = !braking && Length(rb->velocity) < maxReverseSpeed;
  rear.brakeTorque = braking ? backBrakeTorque : 0;
  rear.motorTorque = creeping ? firstGearTorque * inputs->VInput() : 0;
  // Set for any slow bike, even one moving forwards. Engine runs later in the same update and
  // clears it if the rear wheel rolls forwards.
  if (creeping) reversing = true;
  if (auto* offline = Self().Get<Input_Manager>()) offline->isBraking = braking;
}

void WheeledBike::Engine(float dt) {
  // Stored before the sound is checked, because torque, steering and lean need it on a silent bike
  // too.
  currentSpeed = Length(rb->velocity);
  if (!sound) return;
  // Each gear covers an equal share of maxSpeed. With 4 gears, index 1 spans 0.25 to 0.5, and a
  // ratio of 0.375 is half way, for which rpm settles at 0.625.
  const float low = float(currentGear) / float(numGears), high = float(currentGear + 1) / float(numGears);
  const float ratio = currentSpeed / maxSpeed;
  currentGearPercent = Lerp(currentGearPercent, InverseLerp(low, high, ratio), 5 * dt);
  rpm = Lerp(low, 1, currentGearPercent);
  if (ratio < low && currentGear > 0) --currentGear;
  if (ratio > high && currentGear < numGears - 1) ++currentGear;

  if (wheelColliders[kRear]->rpm > kRolling) reversing = false;
  sound->pitch = reversing ? 1 : std::min(highPitch, std::clamp(Lerp(lowPitch, highPitch, rpm), 1.0f, 3.0f));
  if (const auto* offline = Self().Get<Input_Manager>())
    sound->pitch = Lerp(sound->pitch, highPitch, offline->RevInput());
}

void WheeledBike::UpdateWheelMeshes(float dt) const {
  // A column of the identity matrix is a unit axis, so the enum's values must run 0, 1, 2.
  const Vec3 axis = Mat3(1)[static_cast<int>(wheelRotationAxis)];
  for (const size_t i : {kRear, kFront}) {
    // One rpm is 360 / 60 = 6 degrees a second, so 100 rpm turns the mesh by 12 degrees in 0.02 s.
    const float turn = currentSpeed > 0 ? wheelColliders[i]->rpm * 6 * dt : 0;
    wheels[i]->SetPosition(wheelColliders[i]->WorldPose().position);
    wheels[i]->SetLocalRotation(glm::normalize(wheels[i]->LocalRotation() * AngleAxis(turn, axis)));
  }
}

float WheeledBike::CalculateTorque() const {
  const float boost =
      nitrousScript->isBoosting && !nitrousScript->forwardForce ? nitrousScript->nitrousPower : 0;
  // Starts from the saved ogTorque, since firstGearTorque holds the result of the previous step.
  return boost + (isAutomatic ? Lerp(ogTorque, topGearTorque, currentSpeed / maxSpeed)
                              : ogTorque - torqueDifference * float(currentGear));
}

void WheeledBike::OnPhysicsStep(float /*dt*/) {
  // Zero past maxSpeed, so the throttle stops pushing. Brakes uses the same field for creeping and
  // reversing.
  firstGearTorque = isCrashed || currentSpeed > maxSpeed ? 0 : CalculateTorque();
  if (nitrousScript->isBoosting && nitrousScript->forwardForce)
    rb->AddForce(Self().Forward() * nitrousScript->nitrousPower);
  if (inputs->VInput() > 0 && isGrounded) {
    // Replaces what Brakes set on the last update. Leaning forwards halves the drive.
    wheelColliders[kRear]->motorTorque =
        inputs->VInput() * firstGearTorque * (inputs->WheelieInput() > 0 ? 0.5f : 1);
  }
  LeanAndPitch();
}

void WheeledBike::LeanAndPitch() const {
  const float steer = inputs->HzInput(), lean = inputs->LeanInput(), wheelie = inputs->WheelieInput();
  const float roll = Repeat(ToEuler(Self().Rotation()).z, 360);
  // Past maxLeanAngle the rider's lean torque stops. With a limit of 45, the rolls it covers are 0
  // to 45 and 315 to 360.
  if (roll < maxLeanAngle || (roll > 360 - maxLeanAngle && isGrounded)) {
    if (lean != -steer) Spin(-kForward * lean * currentLeanTorque);
    Spin(-kForward * steer * steerLeanTorque);
  }
  if (isGrounded) {
    rb->AddTorque(Self().Right() * wheelie * wheelieTorque);
    if (wheelie > 0) Spin(kUp * steer * 2.0f * steerLeanTorque);
  } else {
    GetLog().Info("Ban Belakang aja");
    Spin(-kForward * lean * currentLeanTorque);
    rb->AddTorque(Self().Up() * steer * inAirSpinTorque + Self().Right() * wheelie * backFlipTorque);
  }
}

void RB_ControllerPhoton::OnCreate() {
  // Fetched here as well as in OnStart, because ReadStream writes its velocity.
  rb = Self().Get<RigidBody>();
  target_ = Self().WorldPose();
}

void RB_ControllerPhoton::OnUpdate(float dt) {
  // Runs for copies too. The streamed velocity gives them their speed, and so their engine sound.
  WheeledBike::OnUpdate(dt);
  if (IsMine()) return;
  const float share = Clamp01(dt * lerpSpeed);
  NetworkSmoothing(share);
  Self().SetWorldPose(Eased(Self().WorldPose(), target_, share));
  EaseWheels(share);
}

void RB_ControllerPhoton::NetworkSmoothing(float share) {
  // Down to size, not by one: states that came in a burst would delay the copy for good.
  while (buffer_.size() > bufferSize) buffer_.pop_front();
  // Each update adds one pose and, with two or more waiting, takes one away. Poses from ReadStream
  // therefore lengthen the delay until the trim above.
  buffer_.push_back(target_);
  if (buffer_.size() < 2) {
    Self().SetWorldPose(Eased(Self().WorldPose(), target_, share));
  } else {
    // Sets the pose between the two oldest entries, whatever the copy's present pose is.
    Self().SetWorldPose(Eased(buffer_[0], buffer_[1], share));
    buffer_.pop_front();
  }
  EaseWheels(share);
}

void RB_ControllerPhoton::EaseWheels(float share) const {
  for (const size_t i : {kRear, kFront})
    wheels[i]->SetRotation(Slerp(wheels[i]->Rotation(), targetWheelRotations[i], share));
}

void RB_ControllerPhoton::WriteStream(NetStream& stream) {
  // ReadStream must read these in the same order.
  stream.Write(Self().WorldPose(), rb->velocity, wheels[kRear]->Rotation(), wheels[kFront]->Rotation());
}

void RB_ControllerPhoton::ReadStream(const NetStream& stream) {
  if (stream.Read(target_, rb->velocity, targetWheelRotations[kRear], targetWheelRotations[kFront]))
    buffer_.push_back(target_);
}

}  // namespace palun
