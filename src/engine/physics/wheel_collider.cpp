/*
 * Models a wheel as one ray down from the hub. Each physics step finds the ground, derives the
 * spring's load and the tyre's force from the velocity at the contact, and pushes the body above
 * it. The results stay in the component's fields, and WorldPose places the wheel by the extension
 * found in the last step.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

constexpr float kRpmPerRadianPerSecond = 30 / kPi;
constexpr float kRollingResistance = 0.02f;  // of the load
constexpr float kWheelInertia = 1;           // kg·m²
// Of the body's mass, what one wheel tries to stop in one step. More makes two wheels fight.
constexpr float kMassShare = 0.2f;

}  // namespace

Pose WheelCollider::WorldPose() const {
  return {Self().Position() - Self().Up() * extension_, Self().Rotation() * Euler(0, steerAngle, 0)};
}

void WheelCollider::OnPhysicsStep(float dt) {
  auto* body = Self().GetInParents<RigidBody>();
  if (!body) return;
  const auto hit =
      GetApp().Service<Physics>().Raycast({Self().Position(), -Self().Up()}, suspensionDistance + radius,
                                          {.layers = ground, .ignore = &body->Self()});
  isGrounded = hit.has_value();
  extension_ = hit ? std::max(hit->distance - radius, 0.0f) : suspensionDistance;
  if (!hit) {
    const float rpmPerTorque = dt / kWheelInertia * kRpmPerRadianPerSecond;
    rpm = MoveTowards(rpm * (1 - dt) + motorTorque * rpmPerTorque, 0, brakeTorque * rpmPerTorque);
    slip = 0;
    return;
  }
  contactPoint = hit->point;
  contactNormal = hit->normal;

  const Vec3 velocity = body->VelocityAt(contactPoint);
  const Vec3 along = Normalize(Cross(WorldPose().rotation * kRight, contactNormal));
  const Vec3 across = Cross(contactNormal, along);
  // With the default fields, a hit at 0.4 squeezes the spring by 0.1 and gives 1200 N at rest. The
  // load's floor of 0 keeps the ground from pulling.
  const float squeeze = suspensionDistance + radius - hit->distance;
  const float load = std::max(spring * squeeze - damper * Dot(velocity, contactNormal), 0.0f);
  const float stopping = body->mass * kMassShare / dt;
  const float braking = brakeTorque / radius + load * kRollingResistance;
  // Braking asks for no more than would stop this wheel's share of the mass in one step, so it
  // fades out near standstill.
  const Vec3 wanted =
      along * (motorTorque / radius - std::clamp(Dot(velocity, along) * stopping, -braking, braking)) -
      across * Dot(velocity, across) * stopping;
  const Vec3 traction = ClampLength(wanted, load * grip);
  slip = Length(wanted) > 1 ? 1 - Length(traction) / Length(wanted) : 0;
  rpm = Dot(velocity, along) / radius * kRpmPerRadianPerSecond;

  const Vec3 force = contactNormal * load + traction;
  const Object& frame = body->Self();
  // In the body's own axes, the part about a held axis can be dropped before the torque is turned
  // back to the world.
  const Vec3 torque = frame.ToLocalDirection(Cross(contactPoint - body->WorldCentreOfMass(), force));
  body->AddForce(force);
  body->AddTorque(frame.ToWorldDirection(glm::mix(torque, kZero, heldAxes)));
}

}  // namespace palun
