// Single shapes: making them, and testing one against a ray or another.
#pragma once

#include "engine/physics/bullet/states.h"

namespace palun {

// How much smaller a shape's core is. A body stopped by its core's sweep overlaps the obstacle by
// this much, so the next step finds a contact.
inline constexpr float kCoreInset = 0.03f;

ColliderShape MakeShape(const Collider& collider);
Pose PoseOf(const Collider& collider);

std::optional<RayHit> RayAgainst(const ColliderShape& shape, const Pose& pose, const Ray& ray,
                                 float maxDistance);
std::optional<RayHit> SweepAgainst(const ColliderShape& shape, const Pose& pose, const btConvexShape& moving,
                                   const Pose& from, Vec3 travel);
bool Overlaps(const ColliderShape& shape, const Pose& pose, const btConvexShape& other,
              const Pose& otherPose);

}  // namespace palun
