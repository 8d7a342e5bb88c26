#pragma once

#include <deque>

#include "engine/net/network_view.h"

namespace palun {

class AudioSource;
class IK;
class Nitrous;
class RigidBody;
class WheelCollider;
class WheeledInputs;

// A bike on two wheel colliders, the rear one driven and the front one steered, and leaned by torques.
// Its object needs a RigidBody, WheeledInputs and Nitrous.
class WheeledBike : public Component {
 public:
  enum class SpinAxis { X, Y, Z };
  static constexpr size_t kRear = 0, kFront = 1;

  // On the rear wheel, and moving.
  bool IsStanding() const;
  // About the bike's own axes, whatever its inertia.
  void Spin(Vec3 acceleration) const;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;

  std::array<Handle<WheelCollider>, 2> wheelColliders;
  std::array<Handle<Object>, 2> wheels;
  Handle<Object> forkPivot;
  Handle<Object> cog;
  SpinAxis wheelRotationAxis = SpinAxis::X;

  // These four are given in miles per hour, and are in m/s once it has started.
  float maxSpeed = 70, maxReverseSpeed = 3, speedForMaxLean = 50, speedForMinSteer = 50;
  bool useKmph = false;
  float msToMph = 2.237f, msToKmph = 3.6f;

  float firstGearTorque = 500;  // once it has started, the torque of the moment
  float topGearTorque = 350;
  bool isAutomatic = false;
  int numGears = 6;
  bool useEngineBraking = true;
  float engineBrakingDrag = 0.25f;
  float frontBrakeTorque = 350, backBrakeTorque = 350;
  float lowPitch = 1, highPitch = 3;

  float LeanSteerAmount = 2.5f;
  float maxLeanAngle = 45;
  float minLeanTorque = 0.1f, maxLeanTorque = 2;
  float minSteerAngle = 5, maxSteerAngle = 25;
  float steerLeanTorque = 0.5f;
  bool enableStoppiesBETA = true;
  float wheelieTorque = 750, stoppieTorque = 1500, backFlipTorque = 500, inAirSpinTorque = 500;

  Handle<RigidBody> rb;
  Handle<WheeledInputs> inputs;
  bool isGrounded = false, isCrashed = false, reversing = false;
  float currentSpeed = 0;
  float rpm = 0;        // 0..1
  int currentGear = 1;  // from 0

 private:
  void HoldAxes(glm::bvec3 axes) const;
  void Stoppies();
  void Steering() const;
  void Brakes();
  void Engine(float dt);
  void UpdateWheelMeshes(float dt) const;
  float CalculateTorque() const;
  void LeanAndPitch() const;

  Handle<IK> ikScript;
  Handle<Nitrous> nitrousScript;
  Handle<AudioSource> sound;
  float ogTorque = 0, ogDrag = 0, ogWheelieTorque = 0;
  float torqueDifference = 0;
  float currentGearPercent = 0;
  float currentLeanTorque = 0;
};

// The owner's streams its state, and the copies follow it through a short queue of samples.
class RB_ControllerPhoton : public WheeledBike, public Networked {
 public:
  static constexpr size_t bufferSize = 5;

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

  float lerpSpeed = 10;

 private:
  void NetworkSmoothing(float share);
  void EaseWheels(float share) const;

  Pose target_;
  std::array<Quat, 2> targetWheelRotations{kIdentity, kIdentity};
  std::deque<Pose> buffer_;
};

}  // namespace palun
