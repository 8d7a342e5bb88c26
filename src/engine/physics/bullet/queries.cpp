/*
 * Answers rays, sweeps and overlaps for callers, and keeps fast bodies from passing through walls
 * and triggers within a step. Queries first ask Nearby for candidates by bounds and filter, then
 * test the exact shapes. Nearby returns one shared list, so a loop over it must not start another
 * query, and a result to keep has to be copied. Colliders with a body are looked up by bounds
 * stretched back over their last travel, so a query may be offered one that has already moved on;
 * the exact test then uses its present pose.
 */
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/shapes.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

constexpr float kLongestQuery = 1e5f;  // stands in for an endless ray
constexpr int kMostTriggerSamples = 64;

// Covers the start, the end and all between: 0 to 1 with a travel of 3 gives 0 to 4, and with -2
// gives -2 to 1.
Bounds Along(Bounds bounds, Vec3 travel) {
  bounds.Add(Bounds{bounds.min + travel, bounds.max + travel});
  return bounds;
}

void KeepNearer(std::optional<RayHit>& nearest, std::optional<RayHit> hit, Collider& collider) {
  // On a tie the collider found first stays.
  if (!hit || (nearest && nearest->distance <= hit->distance)) return;
  nearest = hit;
  nearest->collider = collider;
}

}  // namespace

const std::vector<Collider*>& PhysicsWorld::Nearby(const Bounds& bounds, const QueryFilter& filter) {
  struct FixedSolids : btBroadphaseAabbCallback {
    explicit FixedSolids(std::vector<Collider*>& list) : found(list) {}
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Bodies and moving solids are skipped here because loose_ holds them; they would be listed
      // twice.
      if (btRigidBody::upcast(object)) return true;
      auto* collider = static_cast<Collider*>(object->getUserPointer());
      if (!collider->moves) found.push_back(collider);
      return true;
    }

    std::vector<Collider*>& found;
  } fixedSolids(nearby_);

  // Lets a query see colliders added since the last step.
  PlacePending();
  nearby_.clear();
  // Bounds with a NaN or an infinity find nothing.
  if (!IsFinite(bounds.min) || !IsFinite(bounds.max)) return nearby_;
  broadphase_.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), fixedSolids);
  const auto rejects = [&](const Collider* collider) {
    return !(filter.layers & MaskOf(collider->Self().layer)) || (collider->isTrigger && !filter.triggers) ||
           (filter.ignore && collider->Self().IsWithin(*filter.ignore));
  };
  std::erase_if(nearby_, rejects);
  for (Collider* collider : loose_) {
    if (!rejects(collider) && SweptBounds(*collider).Overlaps(bounds)) nearby_.push_back(collider);
  }
  return nearby_;
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  // An endless ray along one axis would multiply infinity by zero on the others. That is NaN, and
  // Nearby would return nothing.
  maxDistance = std::min(maxDistance, kLongestQuery);
  std::optional<RayHit> nearest;
  for (Collider* collider : Nearby(Along({ray.origin, ray.origin}, ray.direction * maxDistance), filter)) {
    KeepNearer(nearest, RayAgainst(collider->state_->shape, PoseOf(*collider), ray, maxDistance), *collider);
  }
  return nearest;
}

std::optional<RayHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                               const QueryFilter& filter) {
  const btSphereShape sphere(radius);
  const Vec3 travel = ray.direction * std::min(maxDistance, kLongestQuery);
  std::optional<RayHit> nearest;
  for (Collider* collider : Nearby(Along({ray.origin - radius, ray.origin + radius}, travel), filter)) {
    KeepNearer(nearest,
               SweepAgainst(collider->state_->shape, PoseOf(*collider), sphere, {ray.origin}, travel),
               *collider);
  }
  return nearest;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter) {
  const btSphereShape sphere(radius);
  std::vector<Collider*> found = Nearby({centre - radius, centre + radius}, filter);
  // Sharing bounds is not enough: with a radius of 1, a point at (0.9, 0.9, 0) is inside the
  // bounds but 1.27 from the centre.
  std::erase_if(found, [&](const Collider* collider) {
    return !Overlaps(collider->state_->shape, PoseOf(*collider), sphere, {centre});
  });
  return found;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Pose& box, Vec3 halfExtents,
                                                const QueryFilter& filter) {
  const btBoxShape shape(ToBullet(halfExtents));
  Bounds bounds;
  for (const float x : {-1.0f, 1.0f}) {
    for (const float y : {-1.0f, 1.0f}) {
      // All eight corners count, since a turned box reaches further: half extents of 1 turned by
      // 45 degrees reach 1.41.
      for (const float z : {-1.0f, 1.0f})
        bounds.Add(box.position + box.rotation * (halfExtents * Vec3(x, y, z)));
    }
  }
  std::vector<Collider*> found = Nearby(bounds, filter);
  std::erase_if(found, [&](const Collider* collider) {
    return !Overlaps(collider->state_->shape, PoseOf(*collider), shape, box);
  });
  return found;
}

// The part of `travel` that the body, standing at its start, can make before something stops it.
// It keeps its velocity: the next step finds the contact and works out the impact.
Vec3 PhysicsWorld::FreeTravel(const RigidBody& body, Vec3 travel) {
  for (const Collider* solid : body.state_->solids) {
    const ColliderShape& shape = solid->state_->shape;
    // A solid that moves less than half its inner radius cannot skip past a surface, so contacts
    // are left to the solver. With a radius of 0.5, moves under 0.25 are not swept.
    if (Length(travel) < shape.innerRadius / 2) continue;
    const QueryFilter filter{.layers = solid->collidesWith, .ignore = &body.Self()};
    for (const Collider* obstacle : Nearby(Along(solid->WorldBounds(), travel), filter)) {
      // What moves along with the body, such as the rival just behind, is not in its way.
      const bool moving = Length(TravelOf(*obstacle)) > kCoreInset;
      if (moving || !(obstacle->collidesWith & MaskOf(solid->Self().layer))) continue;
      const auto hit =
          SweepAgainst(obstacle->state_->shape, PoseOf(*obstacle), *shape.core, PoseOf(*solid), travel);
      // Each hit shortens the way for the obstacles and solids that follow, so the nearest stop
      // wins: 3 may become 2, then 1.5.
      if (hit) travel = Normalize(travel) * hit->distance;
    }
  }
  return travel;
}

Vec3 PhysicsWorld::TravelOf(const Collider& collider) {
  return collider.state_->body ? collider.state_->body->state_->travel : kZero;
}

Bounds PhysicsWorld::SweptBounds(const Collider& collider) {
  // Poses are those at the end of the step, so the way the collider came lies behind it.
  return Along(collider.WorldBounds(), -TravelOf(collider));
}

bool PhysicsWorld::OverlappedInStep(const Collider& trigger, const Collider& other) const {
  const ColliderShape &zone = trigger.state_->shape, &visitor = other.state_->shape;
  // The cast to a convex shape below relies on the visitor having a core.
  if (!zone.core || !visitor.core) return false;
  // Walks back along the way the two came, in strides too short to step over either.
  const Vec3 travel = TravelOf(other) - TravelOf(trigger);
  // A travel of 3 with inner radii of 0.5 and 0.25 takes 4 samples, 0.75 apart. No travel gives 0,
  // which the clamp raises to one test where they stand.
  const float strides = std::ceil(Length(travel) / (zone.innerRadius + visitor.innerRadius));
  const int samples = std::clamp(static_cast<int>(strides), 1, kMostTriggerSamples);
  Pose pose = PoseOf(other);
  // Starts at the end pose and stops one stride short of the start, which was the end of the step
  // before.
  for (int i = 0; i < samples; ++i, pose.position -= travel / static_cast<float>(samples)) {
    if (Overlaps(zone, PoseOf(trigger), static_cast<const btConvexShape&>(*visitor.solid), pose)) return true;
  }
  return false;
}

}  // namespace palun
