// The physics components and service: thin fronts of PhysicsWorld.
#include "engine/physics/physics.h"

#include "engine/app.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/interpolation.h"

namespace palun {
namespace {

PhysicsWorld& WorldOf(const Component& component) { return component.GetApp().Service<Physics>().World(); }

// The modes pair two choices, whether mass counts and whether the change is at once; these two
// tests pull them apart for RigidBody's force methods.
bool IsPerMass(ForceMode mode) {
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}
bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

}  // namespace

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}
// Defined here because PhysicsWorld is complete here and only declared in the header, where
// unique_ptr could not delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  return world_->Raycast(ray, maxDistance, filter);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                          const QueryFilter& filter) {
  return world_->SphereCast(ray, radius, maxDistance, filter);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter) {
  return world_->OverlapSphere(centre, radius, filter);
}

std::vector<Collider*> Physics::OverlapBox(const Pose& box, Vec3 halfExtents, const QueryFilter& filter) {
  return world_->OverlapBox(box, halfExtents, filter);
}

void Physics::Step(float dt) { world_->Step(dt); }

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}
Collider::~Collider() = default;

RigidBody* Collider::Body() const {
  for (const Object* object = &Self(); object; object = object->Parent()) {
    // An object may briefly hold a body on its way out beside the one that replaces it.
    for (const auto& component : object->Components()) {
      auto* body = dynamic_cast<RigidBody*>(component.get());
      if (body && body->IsLive()) return body;
    }
  }
  return nullptr;
}

void Collider::Rebuild() {
  if (!IsLive()) return;
  OnDisable();
  OnEnable();
}

void Collider::OnEnable() { WorldOf(*this).Add(*this); }
void Collider::OnDisable() { WorldOf(*this).Remove(*this); }

Bounds Collider::WorldBounds() const {
  const Bounds local = LocalBounds();
  // Uses the fields as they are now, so after a change it can differ from the built shape until
  // Rebuild.
  return Bounds{local.min + centre, local.max + centre}.Transformed(Self().WorldMatrix());
}

Bounds CapsuleCollider::LocalBounds() const {
  Vec3 half(radius);
  // A height below twice the radius leaves a sphere, as in MakeConvex: height 0.6 and radius 0.5
  // give 0.5, not 0.3.
  half[static_cast<int>(axis)] = std::max(height / 2, radius);
  return {-half, half};
}

RigidBody::RigidBody() : state_(std::make_unique<BodyState>()) {}
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
  WorldOf(*this).Add(*this);
  if (interpolate) Self().GetOrAdd<Interpolation>();
}

void RigidBody::OnDisable() { WorldOf(*this).Remove(*this); }

// Instant modes change velocity now; the others add up in the state for the next step. On a 2 kg
// body, 10 N adds 5 m/s² and an impulse of 10 N·s adds 5 m/s.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  (IsInstant(mode) ? velocity : state_->acceleration) += IsPerMass(mode) ? force : force / mass;
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // Per-mass modes are turned back into a real force here, since AddTorque's own per-mass modes
  // take angular rates and not a force times an arm. For 3 m/s² on 2 kg, the arm is crossed with 6
  // N.
  AddTorque(Cross(worldPoint - WorldCentreOfMass(), IsPerMass(mode) ? force * mass : force),
            IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: state_->torque += torque; break;
    // Spread over one step, so that the torque times the step gives back the impulse. Unlike a
    // VelocityChange, it leaves angularVelocity as it is until then.
    case ForceMode::Impulse: state_->torque += torque / kPhysicsStep; break;
    case ForceMode::Acceleration: state_->angularAcceleration += torque; break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
  }
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
  return velocity + Cross(angularVelocity, worldPoint - WorldCentreOfMass());
}

Vec3 RigidBody::WorldCentreOfMass() const {
  if (centreOfMass) return Self().ToWorldPoint(*centreOfMass);
  return Self().Position() + Self().ToWorldDirection(state_->centreOfMass);
}

RagdollJoint::RagdollJoint() : state_(std::make_unique<JointState>()) {}
RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::OnCreate() {
  if (!connectedBody) return;
  // Bullet's joint twists about x and makes its first swing about z.
  const Vec3 x = Normalize(twistAxis), z = Normalize(ProjectOnPlane(bendAxis, x));
  // bendAxis has lost its part along twistAxis, so the axes are at right angles. The two must not
  // be parallel, or nothing is left to normalise.
  state_->frame = {kZero, LookRotation(z, Cross(z, x))};
  const Object& socket = connectedBody->Self();
  // Turning the socket's frame by bendCentre moves the middle of the range, so the limit can be
  // the same on both sides: a centre of 60 with a bendLimit of 45 allows 15 to 105 degrees.
  state_->connectedFrame = {
      socket.ToLocalDirection(Self().Position() - socket.Position()),
      Inverse(socket.Rotation()) * Self().Rotation() * AngleAxis(bendCentre, z) * state_->frame.rotation};
}

void RagdollJoint::OnEnable() { WorldOf(*this).Add(*this); }
void RagdollJoint::OnDisable() { WorldOf(*this).Remove(*this); }

}  // namespace palun
