#pragma once

#include "engine/physics/bullet/states.h"

namespace palun {

// Keeps a Bullet world in step with the physics components. The components hold the truth: Bullet's
// objects are made when first needed, fed before each step and read back after it.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(RagdollJoint& joint);
  void Remove(RagdollJoint& joint);

  void Step(float dt);

  // In queries.cpp.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter);
  std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                   const QueryFilter& filter);
  std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter);
  std::vector<Collider*> OverlapBox(const Pose& box, Vec3 halfExtents, const QueryFilter& filter);

 private:
  struct Touching {
    Handle<Collider> a, b;
    Vec3 impulse = kZero;  // on a
    std::vector<Collision::Contact> contacts;
    float hardest = -1;
  };
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  void PlacePending();
  void Place(Collider& collider);
  void Assemble(RigidBody& body);
  void Dismantle(RigidBody& body);
  void Assemble(RagdollJoint& joint);
  void Dismantle(RagdollJoint& joint);
  void Feed(RigidBody& body, float dt);
  void ReadBack(RigidBody& body);

  // In queries.cpp. The list is good until the next call.
  const std::vector<Collider*>& Nearby(const Bounds& bounds, const QueryFilter& filter);
  Vec3 FreeTravel(const RigidBody& body, Vec3 travel);
  bool OverlappedInStep(const Collider& trigger, const Collider& other) const;
  static Vec3 TravelOf(const Collider& collider);
  static Bounds SweptBounds(const Collider& collider);

  // In contacts.cpp.
  std::vector<Touching> FindCollisions();
  std::vector<Touching> FindTriggerOverlaps();
  void ReportContacts();

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  PairFilter pairFilter_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;

  std::vector<Collider*> pending_;
  std::vector<Collider*> loose_;  // all but the solids that never move, which the broadphase finds
  std::vector<RigidBody*> bodies_;
  std::vector<RagdollJoint*> joints_;
  std::vector<Touching> collisions_, triggerOverlaps_;
  std::vector<Collider*> nearby_;
};

}  // namespace palun
