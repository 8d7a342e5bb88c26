// What sits beside a WheeledBike, on the same object. Each serves offline and online alike.
#pragma once

#include "engine/net/network_view.h"
#include "engine/scene/layers.h"

namespace palun {

class AudioSource;
class SkidmarkController;
class Text;
class WheeledBike;

class BikeCompanion : public Component, public Networked {
 protected:
  WheeledBike& Bike() const;
};

// Measures the slope under the bike, while the leveller guards wheelies.
class GroundProbe : public BikeCompanion {
 public:
  void OnStart() override;
  void OnUpdate(float dt) override;

  LayerMask layerMask = MaskOf(Layer::Ground);
  Handle<Object> frontRayPos, rearRayPos;

  bool upHill = false;
  float forwardY = 0;
  float surfaceAngle = 0;  // 180 on level ground
  float actualAngle = 0;
  float wheelieAngleMinusSurfaceAngle = 0;

 private:
  bool IsNeeded() const;
};

// Keeps the owner's bike upright, and from looping over or spinning on the spot.
class AutoLeveller : public BikeCompanion {
 public:
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;

  float autoLevelForce = 2;
  bool safeWheelies = false;
  float antiLoopStrength = 10;
  float maxWheelieAngle = 45;
  float maxAngleMultiplier = 1.25f;
  float dotForAutoLevel = 0.2f;
  float antiSpinTorque = 5;

  float forwardDot = 0, rightDot = 0;
  float forwardAngle = 0;  // between its nose and its travel
  float upAngularVelocity = 0;

 private:
  void Level() const;
};

// Declares a crash on a hard stop, or on touching something with a crash tag.
class CrashSensor : public BikeCompanion {
 public:
  // Tells everybody, once per crash.
  void AnnounceCrash();
  void OnCrash();

  void DeclareCalls(NetworkView& view) override { view.OnCall("OnCrash", *this, &CrashSensor::OnCrash); }
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnTriggerEnter(Collider& other) override;

  std::vector<std::string> crashTag;
  float decelerationSpeedForCrash = 5;  // m/s lost within one window
  Handle<Text> nicknameText;
  float rbSpeed = 0, lateRbSpeed = 0;

 private:
  float counter = 0;
  bool announced_ = false;
};

// Tanks that burn while the left Alt key is held, and refill while it is not.
class Nitrous : public BikeCompanion {
 public:
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;

  bool hasNitrous = true;
  float nitrousPower = 200;
  bool forwardForce = false;  // a push on the body, in place of more torque
  bool saveNitrous = true;    // without it, one press burns a whole tank
  Handle<Object> vfx;
  Handle<AudioSource> nitrousSFX;
  float timeToEmptyTank = 3, timeToRefil = 5;
  int numberOfTanks = 3;

  bool isBoosting = false, isHoldingNitrous = false, startBoost = false;
  float ogTimeToRefilTanks = 0, ogTimeToEmptyTanks = 0;
  int ogNoTanks = 0;

 private:
  void SetBoosting(bool boosting);
  void Burn();
  void Refill();
};

// Lays skid marks where the wheels slip.
class TyreTracks : public BikeCompanion {
 public:
  void OnPhysicsStep(float dt) override;

  Handle<SkidmarkController> marks;

 private:
  std::array<int, 2> lastMarks_{-1, -1};
};

using GroundAnglePhoton = GroundProbe;
using AutoLevelingPhoton = AutoLeveller;
using CrashControllerPhoton = CrashSensor;
using NitrousManagerPhoton = Nitrous;

}  // namespace palun
