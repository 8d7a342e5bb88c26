#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace palun {

class PhysicsWorld;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RayHit {
  Vec3 point = kZero;
  Vec3 normal = kZero;
  float distance = 0;
  Handle<Collider> collider;
};

struct QueryFilter {
  LayerMask layers = kAllLayers;
  bool triggers = false;           // whether triggers count
  const Object* ignore = nullptr;  // with its descendants
};

// The simulation and its queries: `app.Service<Physics>()`.
class Physics {
 public:
  Physics();
  ~Physics();

  // The nearest hit. A solid that the ray starts inside is not hit.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});
  std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                   const QueryFilter& filter = {});
  std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter = {});
  // A box of those half sizes, centred on the pose and turned with it.
  std::vector<Collider*> OverlapBox(const Pose& box, Vec3 halfExtents, const QueryFilter& filter = {});

  // Simulates, then reports contacts and triggers. Called by the App.
  void Step(float dt);
  PhysicsWorld& World() { return *world_; }

 private:
  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace palun
