// What the physics components keep of Bullet's objects.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"

namespace palun {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A collider's geometry, with its object's scale applied.
struct ColliderShape {
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> solid;
  std::unique_ptr<btConvexShape> core;  // slightly smaller, for sweeps; null for a mesh
  std::optional<Vec3> boxHalfSize;
  float innerRadius = 0;
};

struct ColliderState {
  ColliderShape shape;  // empty until first used
  RigidBody* body = nullptr;
  std::unique_ptr<btCollisionObject> fixed;  // of a static solid
};

struct BodyState {
  // What the Bullet body was made from; a change makes it anew.
  struct Recipe {
    float mass = 0;
    bool isKinematic = false;
    std::optional<Vec3> centreOfMass;
  };

  std::vector<Collider*> solids;  // in the order of the compound's children
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  Recipe recipe;
  Vec3 centreOfMass = kZero;  // from the object's origin, in its axes

  // For the next step.
  Vec3 acceleration = kZero;
  Vec3 angularAcceleration = kZero;
  Vec3 torque = kZero;

  Vec3 stepStart = kZero;
  Vec3 travel = kZero;  // in the last step
};

struct JointState {
  Pose frame, connectedFrame;  // relative to the two objects
  std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace palun
