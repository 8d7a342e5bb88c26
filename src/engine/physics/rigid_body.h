#pragma once

#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace palun {

struct BodyState;
struct JointState;

enum class ForceMode {
  Force,           // N, over the next step
  Acceleration,    // m/s², over the next step, whatever the mass
  Impulse,         // N·s, at once
  VelocityChange,  // m/s, at once
};

// Lets the physics move its object. Every field may be changed at any time, and setting the object's
// pose moves the body there.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddAcceleration(Vec3 acceleration) { AddForce(acceleration, ForceMode::Acceleration); }
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  Vec3 VelocityAt(Vec3 worldPoint) const;
  Vec3 WorldCentreOfMass() const;
  void Stop() { velocity = angularVelocity = kZero; }
  // For a kinematic body: where its object went before the next step it was put, not moved, so it
  // arrives with no speed, sweeps no trigger and strikes nothing on the way.
  void Place() { placed_ = true; }

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity = kZero;
  Vec3 angularVelocity = kZero;  // rad/s about the world axes

  float mass = 1;
  float drag = 0;  // share of the velocity lost per second
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;          // follows its object, pushes others, and has no velocity
  bool continuous = false;           // never passes through a solid, however fast
  bool interpolate = true;           // read when enabled; see Interpolation
  glm::bvec3 freezePosition{false};  // world axes
  glm::bvec3 freezeRotation{false};
  std::optional<Vec3> centreOfMass;  // in the object's frame; unset, the middle of its colliders

 private:
  friend class PhysicsWorld;

  std::unique_ptr<BodyState> state_;
  bool placed_ = false;
};

// Hangs its object's body from another at the object's origin, like a limb from its socket. The
// limits are measured from the pose in which the two were created.
class RagdollJoint : public Component {
 public:
  RagdollJoint();
  ~RagdollJoint() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<RigidBody> connectedBody;
  Vec3 twistAxis = kUp;    // along the limb, in the object's frame
  Vec3 bendAxis = kRight;  // the limb's main hinge
  float bendCentre = 0;    // degrees about bendAxis to the middle of its range: a knee bends one way
  float bendLimit = 45;    // degrees either side of that
  float sideLimit = 45;
  float twistLimit = 20;

 private:
  friend class PhysicsWorld;

  std::unique_ptr<JointState> state_;
};

}  // namespace palun
