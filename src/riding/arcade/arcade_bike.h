#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "riding/arcade/bike_records.h"

namespace palun {

class RaceReferee;
class SkidmarkController;

using Route = std::vector<Handle<Object>>;

inline constexpr float kKmhPerMs = 3.6f;

// The drive model of the player's, the computer's and the networked bike.
//
// The bike hovers on two wheel rays. Its rigid body only carries position and velocity: gravity,
// springs, drive and grip are added by hand as accelerations, and heading, slope, lean and wheelie are
// rotations of child objects. Subclasses put the steps below in order and override the few that differ.
class ArcadeBike : public Component {
 public:
  void StartBike();
  void StopBike();
  // Gives the root the rigid body that the drive model expects, and takes it into use.
  RigidBody& AddBody();

  int CurrntGearProperty() const { return engagedGear_; }
  // Runs the gear change.
  void SetCurrntGearProperty(int gear);

  // One step of race progress along the route.
  void UpdateProgress(const Route& waypoints);
  // Reports a waypoint number to the race.
  void UpdateProgress(int waypointIndex);
  float GetProgress() const { return progress; }
  int GetCurrentWaypoint() const { return currentWaypoint; }
  void SetCurrentWaypoint(int waypointIndex) { currentWaypoint = waypointIndex; }

  static Vec3 RotateVector(Vec3 vector, Vec3 axis, float degrees) {
    return AngleAxis(degrees, axis) * vector;
  }

  void OnCreate() override;
  void OnDisable() override;

  BikeInput bikeInput;
  BikeReferences bikeReferences;
  BikeGeometry bikeGeometry;
  BikeSuspension bikeSuspension;
  BikeSettings bikeSettings;
  BikeCurves bikeCurves;
  BikeAudio bikeAudio;
  BikeEvents bikeEvents;

  std::vector<int> gearSpeeds{40, 80, 120, 160, 220};  // m/s
  int currentGear = 1;
  bool canAccelerate = true;
  bool bikeIsGrounded = false;
  bool frontWheelIsGrounded = false;
  bool rearWheelIsGrounded = false;
  bool isDoingWheelie = false;
  bool isDoingBurnout = false;
  Vec3 localBikeVelocity = kZero;  // in the Rotator's frame, as measured at the start of the step
  int CurrentSteerInput = 0;       // -1 left, +1 right
  float currentLeanAngle = 0;      // negative when steering right
  Handle<SkidmarkController> skidmarkController;

  int currentWaypoint = 0;       // as reported to the race
  int currentWaypointIndex = 0;  // the route point it is heading for
  float progress = 0;
  Handle<RaceReferee> raceManager;

 protected:
  static constexpr float kWaypointReach = 5;
  static constexpr int kRidingFrameRate = 100;

  // Set-up, in arcade_bike.cpp.
  void FindRaceManager();
  void SetUpGroundContact();
  // False while the bike has no body to drive. Otherwise reads the controls and the velocity.
  bool BeginStep();
  void MeasureVelocity();
  float Speed() const { return Length(localBikeVelocity); }
  RigidBody& Body() const { return *bikeReferences.BikeRb; }
  Object& Frame() const { return *bikeReferences.Rotator; }
  virtual BikeControls ReadControls() const;

  // The stages of a step.
  void AddForces(float dt);
  void FollowGround(float dt);
  void Steer(float dt);
  void ShowWheelEffects(float dt);

  // Ground contact, in ground_contact.cpp.
  void AddGravity();
  void calculateSuspensionParams();
  void AddSuspension(float dt);
  void reduceSurfaceNormalDownVelocity();
  void calculateSurfaceParams();
  void AlignRotator(float dt);

  // Drive and handling, in handling.cpp.
  void AddFriction(float dt);
  void HandleAccelerationAndReverse(float dt);
  void HandleBurnoutAndRotation(float dt);
  void ApplyBurnoutRotation();
  void UpdateGearShift();
  void steeringAnimation(int input, float dt);
  virtual void AddTurning(int input, float dt) = 0;
  // Turns the frame as a two-wheeler would with its front wheel at that angle, times `scale`.
  void TurnFrame(float steerDegrees, float scale, Vec3 axis, float dt);
  void leaningAnimation(int input, float dt);
  virtual void wheelieAnimation(float dt);
  void UpdateWheelieFlag();
  void EasePitch(float target, float dt);

  // What is seen and heard, in wheel_effects.cpp.
  void manageWheelieParticles();
  void UpdateHighSpeedParticle();
  void tireAnimation(float dt);
  virtual void UpdateEngineSound(float dt);
  void CalculateWheelSlips();
  void UpdateSkidmarks();
  void UpdateTireSmoke();
  void UpdateSkidSound();

  BikeControls controls_;
  float wheelbase = 0;
  Vec3 projectedBikeUp = kZero;
  float currentSteerAngle = 0;
  float steerSmoother = 0;

 private:
  struct Wheel {
    float rayLength = 0;
    RayHit hit;
    Vec3 groundNormal = kZero;
    float compression = 0;  // 0..1
    float slip = 0;
    int skidmarkIndex = -1;
  };

  void CreateSkidmarks();
  void CreateTireSmoke();
  // Returns whether the wheel touches the ground.
  bool PlaceWheelOnGround(Wheel& wheel, const Object& parent, Object& model, float radius, float angle,
                          float dt);
  Vec3 SpringDirection() const;
  Vec3 DriveDirection() const { return ProjectOnPlane(projectedBikeForward, groundNormal_); }
  float ThrottleAcceleration(float dt);
  void AddResistance(float strength);
  void AddRollingResistance() { AddResistance(bikeSettings.rollingResistance); }
  void ApplyBrake() { AddResistance(bikeSettings.deceleration); }
  Routine shiftingGear();
  float SideSlip(const Object& wheelParent) const;

  Wheel front_, rear_;
  float projectedForwardOffsetAngle = 0;
  Vec3 groundNormal_ = kZero;
  Vec3 projectedBikeForward = kZero;
  float compression_Total = 0;
  float compressionForSnap = 0;
  float snapDistance = 0;
  bool bikeSnappedToGround = false;
  bool wasGrounded = false;

  int engagedGear_ = 0;
  int shiftPauses_ = 0;  // gear changes whose pause without drive is running
  bool isApplyingBrake = false;
  bool isApplyingHandBrake = false;
  bool isBournoutRotating = false;  // a burnout turning on the spot; the name is the one scenes know
  float burnoutLerp = 0;
  float rotationAmount = 0;
  float rotationDirection = 0;
  float leanSmoother = 0;
  Handle<ParticleSystem> tireSmoke_ps;
};

// "CameraController_" and the bike's name without a leading "Brinmo".
std::string CameraSetName(const Object& bike);

}  // namespace palun
