/*
 * Drives a simple car from held buttons. The buttons only set flags and a direction, which
 * OnPhysicsStep reads to push the body, rotate the object, run the brake smoke and pose the
 * wheels.
 */
#include "rider/car/realistic_car_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/ui/pointer_events.h"

namespace palun {

void RealisticCarController::OnStart() {
  rb = Self().Get<RigidBody>();
  rb->mass = 2;  // the forces below are scaled to it
  gasButton->GetOrAdd<PointerEvents>().WhileHeld(*this, [this](bool held) { OnGasPressed(held); });
  brakeButton->GetOrAdd<PointerEvents>().WhileHeld(*this, [this](bool held) { OnBrakePressed(held); });
  leftButton->GetOrAdd<PointerEvents>().WhileHeld(*this, [this](bool held) { OnTurn(held ? -1 : 0); });
  rightButton->GetOrAdd<PointerEvents>().WhileHeld(*this, [this](bool held) { OnTurn(held ? 1 : 0); });
}

void RealisticCarController::OnPhysicsStep(float dt) {
  // The limit only stops the push and does not slow the car. The force is scaled by the step: 1000
  // over 0.02 s gives 20.
  if (isMovingForward && Length(rb->velocity) < maxSpeed) rb->AddForce(-Self().Forward() * speed * dt);
  if (isBraking) rb->AddForce(Self().Forward() * brakeForce * dt);
  // Started again each step, the smoke would never run its course.
  if (brakeSmoke && isBraking != brakeSmoke->IsPlaying()) isBraking ? brakeSmoke->Play() : brakeSmoke->Stop();
  if (turnDirection != 0) Self().RotateWorld(Self().Up(), turnDirection * turnSpeed * dt);
  TurnWheels(dt);
}

void RealisticCarController::TurnWheels(float dt) {
  if (frontWheels.size() >= 2) {
    frontWheels[0]->SetLocalRotation(Euler(0, turnDirection < 0 ? 138 : turnDirection > 0 ? 200 : 180, 0));
    frontWheels[1]->SetLocalRotation(Euler(0, turnDirection * 30, 0));
  }
  // One full turn for each metre travelled: at 5 m/s, a step of 0.02 s gives 36 degrees.
  const Quat spin = Euler(Length(rb->velocity) * 360 * dt * (isMovingForward ? 1.0f : -1.0f), 0, 0);
  for (const auto* axle : {&frontWheels, &rearWheels}) {
    // The rear wheels build on their last rotation, so normalizing keeps rounding errors from
    // piling up.
    for (Object* wheel : *axle) wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * spin));
  }
}

}  // namespace palun
