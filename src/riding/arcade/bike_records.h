// The tuning values and scene links of an arcade bike. Metres, seconds and degrees throughout.
#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/math/curve.h"
#include "engine/scene/scene.h"

namespace palun {

class AudioSource;
class BikerAnimationTargets;
class CapsuleCollider;
class CrashRecovery;
class ParticleSystem;
class RigidBody;
class UiButton_Brinmo;

// What the rider asks for at this moment, whoever the rider is.
struct BikeControls {
  bool accelerate = false;
  bool reverse = false;
  bool handBrake = false;
  bool left = false;
  bool right = false;
  bool wheelie = false;
};

struct KeyBinding {
  Key key = Key::None;
  Key alternative = Key::None;
};

struct BikeInput {
  // A control is held while its key is down or its button is pressed.
  BikeControls Read(const Input& input) const;
  // Links the buttons of the riding screen, which are found by name.
  void BindButtons(const Scene& scene);

  KeyBinding Accelerate, Reverse, HandBrake, SteeringLeft, SteeringRight, Wheelie;
  Handle<UiButton_Brinmo> AccelerateButton, ReverseButton, HandBrakeButton;
  Handle<UiButton_Brinmo> SteeringLeftButton, SteeringRightButton, WheelieButton;
};

struct BikeReferences {
  Handle<ParticleSystem> wheelieParticle;
  Handle<ParticleSystem> highSpeedParticle;
  Handle<Object> Rotator;           // the bike's frame: heading and slope. The body itself never turns.
  Handle<Object> WheelieTransform;  // pitches
  Handle<Object> LeanTransform;     // rolls
  Handle<Object> FrontWheelParent, RearWheelParent;  // at full extension, up along the suspension
  Handle<Object> FrontWheel, RearWheel;
  Handle<Object> BikeSteering;
  Handle<RigidBody> BikeRb;  // empty while the bike is carried
  Handle<CapsuleCollider> collider;
  Template skidmarksPrefab;
  Template tireSmokePrefab;
  Handle<palun::BikerAnimationTargets> BikerAnimationTargets;
  Handle<Component> cameraController;
  Handle<CrashRecovery> ragdollActivator;
};

struct BikeGeometry {
  float FrontWheelRadius = 0.5f;
  float FrontWheelWidth = 0.5f;
  float RearWheelRadius = 0.5f;
  float RearWheelWidth = 0.5f;
  float FrontWheelAngle = 15;  // tilt of the suspension axis
  float RearWheelAngle = 0;
};

struct BikeSuspension {
  float SpringForce = 100;         // m/s² at full compression
  float DamperForce = 10;          // m/s² per m/s
  float groundStickFactor = 0.2f;  // share of the spring force taken away
  float MaxCompression = 0.5f;     // 0..1; deeper than this the body is snapped up
};

struct BikeSettings {
  LayerMask drivableLayerMask = kAllLayers;
  float maxSpeed = 80;
  float loweredHeight = 0.2f;  // taken off the wheel rays' origins, so a negative one lowers the body
  bool isLowered = false;
  float reverseMaxSpeed = 3;
  float acceleration = 10;
  float reverseAcceleration = 5;
  float deceleration = 40;
  float handBrakeDeceleration = 10;
  float maxTurnAngle = 20;
  bool useLerpTurning = false;
  float turnLerpSpeed = 5;
  float steeringAnimationSpeed = 5;
  bool canSteerInAir = false;  // online only
  bool canLeanInAir = false;
  float turnSpeedInAir = 50;  // online only
  float maxLeanAngle = 40;
  float leaningAnimationSpeed = 5;
  float frictionCoefficient = 0.5f;  // share of the sideways speed cancelled per step
  float driftFrictionFactor = 0.5f;
  float driftTurnFactor = 2;  // online only
  float rollingResistance = 1;
  float gravity = 9.81f;
  float burnoutRotationSpeed = 10;
  float burnoutSmoothness = 1;
  float maxWheelieAngle = 30;
  float wheelieAnimationSpeed = 3;
  float alignRotatorSpeed_Ground = 10;
  float alignRotatorSpeed_Air = 5;
};

// Each is sampled at a speed divided by the matching top speed.
struct BikeCurves {
  Curve AccelerationCurve{{0, 1}, {0.5f, 0.8f}, {1, 0.5f}};
  Curve ReverseAccelerationCurve{{0, 1}, {1, 0.2f}};
  Curve SteeringCurve{{0, 1}, {1, 0.3f}};
  Curve FrictionCurve{{0, 1}, {0.1f, 0.5f}, {1, 0.1f}};
  Curve LeanCurve{{0, 0.2f}, {1, 1}};
};

struct BikeAudio {
  Handle<AudioSource> engineSound;
  Handle<AudioSource> gearShiftSound;
  float minPitch = 0.5f;
  float maxPitch = 2;
  Handle<AudioSource> SkidSound;
};

struct BikeEvents {
  Event<> OnTakeOff, OnGrounded, OnGearChange;
};

}  // namespace palun
