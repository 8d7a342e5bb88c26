/*
 * Builds Bullet shapes from colliders and tests one posed shape against a ray, a sweeping convex
 * shape or a resting one. MakeShape bakes the object's scale into the geometry, so the poses used
 * with it carry position and rotation alone. Boxes, spheres and capsules get a full-size solid and
 * a smaller core; a mesh gets triangles and no core. The tests keep nothing between calls, and
 * their hits leave the collider unset.
 */
#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/scene/object.h"

namespace palun {
namespace {

constexpr float kSmallestExtent = 0.005f;

// The floor keeps a thin shape's core from vanishing or turning inside out: 0.02 less an inset of
// 0.03 is -0.01, which becomes 0.005.
float Shrunk(float extent, float inset) { return std::max(extent - inset, kSmallestExtent); }
float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// An inset of 0 gives the full-size shape. The last cast is to a reference and throws
// std::bad_cast for other collider types, so a new type needs its own branch above it.
std::unique_ptr<btConvexShape> MakeConvex(const Collider& collider, Vec3 scale, float inset) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    return std::make_unique<btBoxShape>(
        ToBullet(glm::max(box->size * scale / 2.0f - inset, kSmallestExtent)));
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    return std::make_unique<btSphereShape>(Shrunk(sphere->radius * Largest(scale), inset));
  }
  const auto& capsule = dynamic_cast<const CapsuleCollider&>(collider);
  const int axis = static_cast<int>(capsule.axis);
  const float radius = capsule.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // Bullet's capsule height runs between the centres of the caps: 2 end to end with radius 0.5
  // leaves 1. The inset is not taken off here, because the smaller radius already shortens both
  // ends.
  const float straight = std::max(capsule.height * scale[axis] - 2 * radius, 0.0f);
  if (capsule.axis == Axis::X) return std::make_unique<btCapsuleShapeX>(Shrunk(radius, inset), straight);
  if (capsule.axis == Axis::Z) return std::make_unique<btCapsuleShapeZ>(Shrunk(radius, inset), straight);
  return std::make_unique<btCapsuleShape>(Shrunk(radius, inset), straight);
}

ColliderShape MakeTriangles(const Mesh& mesh, Vec3 scale) {
  ColliderShape shape;
  if (mesh.TriangleCount() == 0) {
    shape.solid = std::make_unique<btEmptyShape>();
    return shape;
  }
  shape.triangles = std::make_unique<btTriangleMesh>();
  const auto corner = [&](size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position * scale); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    shape.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // The tree shape only points at the triangles. ColliderShape declares them first, so they are
  // destroyed after it.
  shape.solid = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), true);
  return shape;
}

// Bullet's iterative ray test is centimetres off on large boxes, and wheels stand on these rays.
std::optional<RayHit> RayAgainstBox(Vec3 halfSize, const Pose& pose, const Ray& ray, float maxDistance) {
  const Vec3 origin = Inverse(pose.rotation) * (ray.origin - pose.position);
  const Vec3 direction = Inverse(pose.rotation) * ray.direction;
  // Between enter and leave the ray is within the faces of the axes seen so far. With half size 1,
  // a ray from x = -3 along +x enters at 2 and leaves at 4, with normal -x.
  float enter = 0, leave = maxDistance;
  Vec3 normal = kZero;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-8f) {
      if (std::abs(origin[axis]) > halfSize[axis]) return {};
      continue;
    }
    const float face = std::copysign(halfSize[axis], direction[axis]);
    leave = std::min(leave, (face - origin[axis]) / direction[axis]);
    const float distance = (-face - origin[axis]) / direction[axis];
    if (distance < enter) continue;
    enter = distance;
    normal = kZero;
    normal[axis] = -std::copysign(1.0f, face);
  }
  // No normal means that no face was entered at or ahead of the origin, as when the ray starts
  // inside.
  if (normal == kZero || enter > leave) return {};
  return RayHit{ray.At(enter), pose.rotation * normal, enter};
}

// Ignores surfaces that the shape only slides along or leaves.
struct ApproachingSweep : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
    // For a unit normal the product is metres moved along it over the whole sweep, so 5 mm or less
    // into the surface is ignored. An ignored hit leaves the closest fraction as it was.
    const bool approaching = result.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) < -0.005f;
    return approaching ? ClosestConvexResultCallback::addSingleResult(result, normalInWorld) : 1;
  }
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                   const btTransform& atB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = atA;
  input.m_transformB = atB;
  btPointCollector closest;
  btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, closest, nullptr);
  // The input sets no distance limit, so shapes that are apart do yield a distance; no result is
  // taken as an overlap.
  return !closest.m_hasResult || closest.m_distance <= 0;
}

}  // namespace

ColliderShape MakeShape(const Collider& collider) {
  const Vec3 scale = glm::abs(collider.Self().WorldScale());
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
    return MakeTriangles(*mesh->mesh, scale);

  ColliderShape shape{.solid = MakeConvex(collider, scale, 0),
                      .core = MakeConvex(collider, scale, kCoreInset)};
  btVector3 low, high;
  shape.solid->getAabb(btTransform::getIdentity(), low, high);
  // The bounds are centred on the origin, so high holds the half sizes: a 2 by 1 by 4 box gives
  // (1, 0.5, 2) and an inner radius of 0.5.
  shape.innerRadius = high[high.minAxis()];
  if (dynamic_cast<const BoxCollider*>(&collider)) shape.boxHalfSize = FromBullet(high);
  return shape;
}

Pose PoseOf(const Collider& collider) {
  // The shape is built around the origin, so the collider's centre comes in here; the scale stays
  // out because the shape has it.
  return {collider.Self().ToWorldPoint(collider.centre), collider.Self().Rotation()};
}

std::optional<RayHit> RayAgainst(const ColliderShape& shape, const Pose& pose, const Ray& ray,
                                 float maxDistance) {
  if (shape.boxHalfSize) return RayAgainstBox(*shape.boxHalfSize, pose, ray, maxDistance);
  const btTransform from = ToBullet(Pose{ray.origin}), to = ToBullet(Pose{ray.At(maxDistance)});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject holder;
  holder.setWorldTransform(ToBullet(pose));
  btCollisionWorld::rayTestSingle(from, to, &holder, shape.solid.get(), holder.getWorldTransform(), result);
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
  const float distance = result.m_closestHitFraction * maxDistance;
  return RayHit{ray.At(distance), Normalize(FromBullet(result.m_hitNormalWorld)), distance};
}

std::optional<RayHit> SweepAgainst(const ColliderShape& shape, const Pose& pose, const btConvexShape& moving,
                                   const Pose& from, Vec3 travel) {
  const btTransform start = ToBullet(from), end = ToBullet(Pose{from.position + travel, from.rotation});
  ApproachingSweep result(start.getOrigin(), end.getOrigin());
  btCollisionObject holder;
  holder.setWorldTransform(ToBullet(pose));
  btCollisionWorld::objectQuerySingle(&moving, start, end, &holder, shape.solid.get(),
                                      holder.getWorldTransform(), result, 0);
  if (!result.hasHit()) return {};
  // The fraction of the travel becomes metres: a hit at 0.25 of a 2 m sweep has distance 0.5.
  return RayHit{FromBullet(result.m_hitPointWorld), Normalize(FromBullet(result.m_hitNormalWorld)),
                result.m_closestHitFraction * Length(travel)};
}

bool Overlaps(const ColliderShape& shape, const Pose& pose, const btConvexShape& other,
              const Pose& otherPose) {
  if (shape.solid->isConvex()) {
    return ConvexOverlap(static_cast<const btConvexShape&>(*shape.solid), ToBullet(pose), other,
                         ToBullet(otherPose));
  }
  struct AnyTriangle : btTriangleCallback {
    AnyTriangle(const btConvexShape& convex, const btTransform& at) : other(convex), local(at) {}
    void processTriangle(btVector3* corners, int, int) override {
      found = found || ConvexOverlap(btTriangleShape(corners[0], corners[1], corners[2]),
                                     btTransform::getIdentity(), other, local);
    }

    const btConvexShape& other;
    btTransform local;
    bool found = false;
  } test(other, ToBullet(pose).inverseTimes(ToBullet(otherPose)));
  btVector3 low, high;
  // Triangles come in the mesh's own frame, so the other shape is brought into it, and its bounds
  // there pick the triangles worth testing.
  other.getAabb(test.local, low, high);
  static_cast<const btConcaveShape&>(*shape.solid).processAllTriangles(&test, low, high);
  return test.found;
}

}  // namespace palun
