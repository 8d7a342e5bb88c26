/*
 * Turns the outcome of a step into collision and trigger callbacks. ReportContacts finds the pairs
 * that touch now, swaps them with the lists of the step before and compares the two: a pair only
 * in the old list has ended, a pair only in the new one has begun. Collisions are read from
 * Bullet's manifolds, while trigger overlaps are tested with the engine's own queries. It has to
 * run after the bodies are read back, since the trigger test uses how far they travelled.
 */
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

// Matches a pair in either order, so (a, b) also finds (b, a). The pointer goes into the list and
// is good until the list grows.
template <class List>
auto* FindPair(List& list, const Collider* a, const Collider* b) {
  const auto found = std::ranges::find_if(list, [&](const auto& pair) {
    return (pair.a.Get() == a && pair.b.Get() == b) || (pair.a.Get() == b && pair.b.Get() == a);
  });
  return found == list.end() ? nullptr : &*found;
}

// Calls `tell` on the live components of the collider's object and of its body's.
template <class Tell>
void Notify(Collider& collider, Tell tell) {
  const RigidBody* body = collider.Body();
  // Null when the body sits on the collider's own object, whose components would otherwise be told
  // twice.
  const Object* bodyObject = body && &body->Self() != &collider.Self() ? &body->Self() : nullptr;
  for (const Object* object : {static_cast<const Object*>(&collider.Self()), bodyObject}) {
    // The size is read again each time round, because a callback may add or remove components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
      if (object->Components()[i]->IsLive()) tell(*object->Components()[i]);
    }
  }
}

// Calls `report` for each pair of `these` that is not among `those` and is still there.
template <class List, class Report>
void ForEachOnlyIn(const List& these, const List& those, Report report) {
  for (const auto& pair : these) {
    // Checked right before each report, as an earlier callback may have hidden one of the two. A
    // pair that ended because a collider is no longer live gets no exit call.
    const bool live = pair.a && pair.b && pair.a->IsLive() && pair.b->IsLive();
    if (live && !FindPair(those, pair.a, pair.b)) report(pair);
  }
}

}  // namespace

std::vector<PhysicsWorld::Touching> PhysicsWorld::FindCollisions() {
  const auto colliderOf = [](const btCollisionObject* object, int child) {
    if (!btRigidBody::upcast(object)) return static_cast<Collider*>(object->getUserPointer());
    const std::vector<Collider*>& solids = static_cast<RigidBody*>(object->getUserPointer())->state_->solids;
    // Assemble adds the compound's children in the order of solids, so Bullet's child index is
    // also the index here.
    return solids[child >= 0 && child < std::ssize(solids) ? child : 0];
  };
  std::vector<Touching> found;
  for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      const float impulse = point.getAppliedImpulse();
      // Bullet also lists points that are merely close. Counting those would report a collision one
      // step before its impact.
      if (impulse <= 0 && point.getDistance() > 0) continue;
      Collider* a = colliderOf(manifold.getBody0(), point.m_index0);
      Collider* b = colliderOf(manifold.getBody1(), point.m_index1);
      Touching* pair = FindPair(found, a, b);
      if (!pair) pair = &found.emplace_back(Touching{a, b});
      // Bullet's normal points from its second body to its first. It is turned when the pair was
      // stored the other way round, so that impulses from several manifolds add up as the push on
      // pair->a.
      const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (pair->a.Get() == a ? 1.0f : -1.0f);
      pair->impulse += normal * impulse;
      pair->contacts.push_back({FromBullet(point.getPositionWorldOnB()), normal});
      // Keeps the hardest contact in front: impulses 2, 5, 3 end up as 5, 2, 3.
      if (impulse > pair->hardest) std::swap(pair->contacts.front(), pair->contacts.back());
      pair->hardest = std::max(pair->hardest, impulse);
    }
  }
  return found;
}

std::vector<PhysicsWorld::Touching> PhysicsWorld::FindTriggerOverlaps() {
  std::vector<Touching> found;
  for (Collider* trigger : loose_) {
    if (!trigger->isTrigger) continue;
    for (Collider* other :
         Nearby(SweptBounds(*trigger), {.layers = trigger->collidesWith, .triggers = true})) {
      // Equal also when neither has a body.
      if (trigger->state_->body == other->state_->body) continue;
      // Nearby has checked only the trigger's mask, so the other's is checked here. Two triggers
      // find each other twice, and FindPair drops the second find.
      if (!(other->collidesWith & MaskOf(trigger->Self().layer)) || FindPair(found, trigger, other)) continue;
      if (OverlappedInStep(*trigger, *other)) found.push_back({trigger, other});
    }
  }
  return found;
}

void PhysicsWorld::ReportContacts() {
  // Everything is found before anyone is told, because listeners hide and move things.
  const std::vector<Touching> oldCollisions = std::exchange(collisions_, FindCollisions());
  const std::vector<Touching> oldOverlaps = std::exchange(triggerOverlaps_, FindTriggerOverlaps());

  const auto tellTriggers = [](void (Component::*call)(Collider&)) {
    return [call](const Touching& pair) {
      Notify(*pair.a, [&](Component& component) { (component.*call)(*pair.b); });
      Notify(*pair.b, [&](Component& component) { (component.*call)(*pair.a); });
    };
  };
  ForEachOnlyIn(oldOverlaps, triggerOverlaps_, tellTriggers(&Component::OnTriggerExit));
  ForEachOnlyIn(triggerOverlaps_, oldOverlaps, tellTriggers(&Component::OnTriggerEnter));
  ForEachOnlyIn(oldCollisions, collisions_, [](const Touching& pair) {
    Notify(*pair.a, [&](Component& component) { component.OnCollisionExit({*pair.b}); });
    Notify(*pair.b, [&](Component& component) { component.OnCollisionExit({*pair.a}); });
  });
  ForEachOnlyIn(collisions_, oldCollisions, [](const Touching& pair) {
    const Collision forA{*pair.b, pair.impulse, pair.contacts};
    // b is pushed the opposite way: an impulse of (0, 5, 0) on a reaches b as (0, -5, 0), with the
    // normals turned to match.
    Collision forB{*pair.a, -pair.impulse, pair.contacts};
    for (Collision::Contact& contact : forB.contacts) contact.normal = -contact.normal;
    Notify(*pair.a, [&](Component& component) { component.OnCollisionEnter(forA); });
    Notify(*pair.b, [&](Component& component) { component.OnCollisionEnter(forB); });
  });
}

}  // namespace palun
