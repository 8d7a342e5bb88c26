#pragma once

#include "engine/scene/object.h"

namespace palun {

class ParticleSystem;
class RigidBody;

// An arcade car on four hold buttons. It drives along its -z axis, is pushed by forces, and is turned
// by rotating its object.
class RealisticCarController : public Component {
 public:
  void OnGasPressed(bool pressed) { isMovingForward = pressed; }
  void OnBrakePressed(bool pressed) { isBraking = pressed; }
  void OnTurn(int direction) { turnDirection = static_cast<float>(direction); }

  void OnStart() override;
  void OnPhysicsStep(float dt) override;

  std::vector<Handle<Object>> frontWheels, rearWheels;  // the first front one faces backwards
  float speed = 1000;
  float turnSpeed = 50;  // degrees per second
  float brakeForce = 3000;
  float maxSpeed = 20;
  float maxSteeringAngle = 30;
  bool isMovingForward = false;
  bool isBraking = false;
  float turnDirection = 0;
  Handle<Object> gasButton, brakeButton, leftButton, rightButton;
  Handle<RigidBody> rb;
  Handle<ParticleSystem> brakeSmoke;

 private:
  void TurnWheels(float dt);
};

}  // namespace palun
