#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace palun {

class RigidBody;
struct ColliderState;

// A solid or a trigger volume. It belongs to the nearest RigidBody at or above its object; without
// one it is static. Its fields and its object's scale are read when it is first used after being
// enabled: call Rebuild after changing them later.
class Collider : public Component {
 public:
  ~Collider() override;

  RigidBody* Body() const;
  Bounds WorldBounds() const;
  void Rebuild();

  void OnEnable() override;
  void OnDisable() override;
  void OnReparented() override { Rebuild(); }

  Vec3 centre = kZero;
  bool isTrigger = false;  // reports overlaps with bodies' colliders and stops nothing
  bool moves = false;      // a static solid whose object is moved, such as a gate
  float friction = 0.6f;   // of two surfaces that touch, the product counts
  float bounciness = 0;
  LayerMask collidesWith = kAllLayers;

 protected:
  Collider();

  virtual Bounds LocalBounds() const = 0;

 private:
  friend class PhysicsWorld;

  std::unique_ptr<ColliderState> state_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCentre = kZero) : size(boxSize) { centre = boxCentre; }

  Vec3 size;

 private:
  Bounds LocalBounds() const override { return {size * -0.5f, size * 0.5f}; }
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCentre = kZero) : radius(sphereRadius) {
    centre = sphereCentre;
  }

  float radius;

 private:
  Bounds LocalBounds() const override { return {Vec3(-radius), Vec3(radius)}; }
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Axis along = Axis::Y,
                           Vec3 capsuleCentre = kZero)
      : radius(capsuleRadius), height(capsuleHeight), axis(along) {
    centre = capsuleCentre;
  }

  float radius;
  float height;  // end to end
  Axis axis;

 private:
  Bounds LocalBounds() const override;
};

// Static triangles: ground, roads, ramps. Keep them under about 50 m a side, for precise contacts.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr shape) : mesh(std::move(shape)) {}

  MeshPtr mesh;

 private:
  Bounds LocalBounds() const override { return mesh->GetBounds(); }
};

// Two solids began or ceased to touch.
struct Collision {
  struct Contact {
    Vec3 point;
    Vec3 normal;  // points away from the other collider
  };

  Collider& other;
  Vec3 impulse = kZero;           // received in this step, N·s
  std::vector<Contact> contacts;  // the hardest first; empty on exit
};

}  // namespace palun
