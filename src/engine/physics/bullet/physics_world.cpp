/*
 * Mirrors the physics components into a Bullet world and runs the step. A new collider waits until
 * Place makes its shape and either hands it to its body, registers it as a fixed object or, for a
 * trigger, keeps it out of Bullet. A change to a body's solids, mass, kinematic flag or centre of
 * mass dismantles it together with its joints, and the next step assembles them again. Step
 * places, feeds, simulates, reads back and then reports, and each stage relies on what the one
 * before it left.
 */
#include "engine/physics/bullet/physics_world.h"

#include "engine/physics/bullet/shapes.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

// A kinematic body that moves further in one step was put there: it sweeps no trigger and has no speed.
constexpr float kLongestKinematicStep = 12;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;  // beyond the pools Bullet uses the heap
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

void SetSurface(btCollisionObject& object, const Collider& collider) {
  object.setFriction(collider.friction);
  object.setRestitution(collider.bounciness);
}

int GroupOf(const Collider& collider) { return static_cast<int>(MaskOf(collider.Self().layer)); }
int Depth(const Object& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }
// One for a free axis and zero for a frozen one, to multiply with: (true, false, false) gives (0,
// 1, 1).
Vec3 Unfrozen(glm::bvec3 frozen) { return Vec3(glm::not_(frozen)); }

// A collider's pose in the axes of its body, from the centre of mass.
btTransform Relative(const Collider& collider, const Object& body, Vec3 centreOfMass) {
  const Pose pose = PoseOf(collider);
  // The offset is turned into the body's axes before the centre is taken off. Without rotation or
  // scale, a body at x = 10, a collider at x = 12 and a centre at x = 0.5 give x = 1.5.
  return ToBullet(Pose{body.ToLocalDirection(pose.position - body.Position()) - centreOfMass,
                       glm::normalize(Inverse(body.Rotation()) * pose.rotation)});
}

void RebuildCollidersOf(Object& object) {
  for (Collider* collider : object.GetAllInChildren<Collider>(Include::Hidden)) collider->Rebuild();
}

}  // namespace

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto isDynamic = [](btBroadphaseProxy* proxy) {
    return !static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
  };
  // Either side can refuse the other. Two things that are both fixed or kinematic make no pair,
  // since neither could be pushed.
  return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
         (b->m_collisionFilterGroup & a->m_collisionFilterMask) && (isDynamic(a) || isDynamic(b));
}

PhysicsWorld::PhysicsWorld()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  world_.setGravity({0, 0, 0});  // added body by body
  // Bullet then refreshes the bounds of active objects only, which spares the sleeping scenery.
  // Whatever moves a fixed object must refresh its bounds itself, as Step does.
  world_.setForceUpdateAllAabbs(false);
  world_.getPairCache()->setOverlapFilterCallback(&pairFilter_);
}

// Only queued here; the shape is made at the next step or query, whichever calls PlacePending
// first.
void PhysicsWorld::Add(Collider& collider) { pending_.push_back(&collider); }

void PhysicsWorld::Remove(Collider& collider) {
  ColliderState& state = *collider.state_;
  std::erase(pending_, &collider);
  std::erase(loose_, &collider);
  if (state.fixed) world_.removeCollisionObject(state.fixed.get());
  // The body's compound points at this collider's shape, so the body has to go before the state
  // below frees it. A trigger is never among the solids and leaves the body standing.
  if (state.body && std::erase(state.body->state_->solids, &collider) > 0) Dismantle(*state.body);
  state = {};
}

void PhysicsWorld::Add(RigidBody& body) {
  // Parents first, so that a limb is read back after the limb that it hangs from.
  const auto depthOf = [](const RigidBody* other) { return Depth(other->Self()); };
  // Goes in before the first deeper body: a new depth of 1 in 0, 1, 3 gives 0, 1, 1, 3.
  bodies_.insert(std::ranges::find_if(bodies_, [&](auto* other) { return depthOf(other) > depthOf(&body); }),
                 &body);
  // Colliders at or below the object may have been placed without this body, and have to be placed
  // again to join it.
  RebuildCollidersOf(body.Self());
}

void PhysicsWorld::Remove(RigidBody& body) {
  // Loops over a copy, because a rebuild may change loose_. Each placed collider that has a body
  // is in that list, triggers included.
  for (Collider* collider : std::vector(loose_)) {
    if (collider->state_->body == &body) collider->Rebuild();
  }
  Dismantle(body);
  std::erase(bodies_, &body);
  *body.state_ = {};
}

void PhysicsWorld::Add(RagdollJoint& joint) { joints_.push_back(&joint); }

void PhysicsWorld::Remove(RagdollJoint& joint) {
  Dismantle(joint);
  std::erase(joints_, &joint);
}

void PhysicsWorld::PlacePending() {
  for (Collider* collider : pending_) Place(*collider);
  pending_.clear();
}

void PhysicsWorld::Place(Collider& collider) {
  ColliderState& state = *collider.state_;
  state.shape = MakeShape(collider);
  // A shape without a core cannot be part of a body, so it becomes a fixed object even on or below
  // one.
  state.body = state.shape.core ? collider.Body() : nullptr;
  if (state.body || collider.isTrigger || collider.moves) loose_.push_back(&collider);
  // A trigger gets no Bullet object, so nothing bounces off it. It still knows its body, which
  // tells how far it travelled.
  if (collider.isTrigger) return;
  if (state.body) {
    // The centre of mass, inertia and compound depend on all the solids, so the body is built anew
    // by the next Feed.
    Dismantle(*state.body);
    state.body->state_->solids.push_back(&collider);
    return;
  }
  state.fixed = std::make_unique<btCollisionObject>();
  state.fixed->setCollisionShape(state.shape.solid.get());
  state.fixed->setWorldTransform(ToBullet(PoseOf(collider)));
  state.fixed->setUserPointer(&collider);
  state.fixed->setActivationState(ISLAND_SLEEPING);
  SetSurface(*state.fixed, collider);
  // Bullet multiplies the two surfaces' bounciness; on scenery the moving thing's own should count.
  if (collider.bounciness == 0) state.fixed->setRestitution(1);
  world_.addCollisionObject(state.fixed.get(), GroupOf(collider), static_cast<int>(collider.collidesWith));
}

void PhysicsWorld::Assemble(RigidBody& body) {
  BodyState& state = *body.state_;
  const Object& object = body.Self();
  Vec3 middle = kZero;
  for (const Collider* solid : state.solids) {
    // The plain mean of the solids' positions, whatever their sizes: x = 0 and x = 2 give 1.
    // Without solids the loop does not run, and the centre stays at the object's origin.
    middle +=
        FromBullet(Relative(*solid, object, kZero).getOrigin()) / static_cast<float>(state.solids.size());
  }
  state.centreOfMass = body.centreOfMass ? *body.centreOfMass * object.WorldScale() : middle;
  state.compound = std::make_unique<btCompoundShape>(false);
  for (const Collider* solid : state.solids) {
    // Bullet takes the origin of a body as its centre of mass, so the children are placed from
    // there. Keep them in the order of solids, which FindCollisions and Feed index by.
    state.compound->addChildShape(Relative(*solid, object, state.centreOfMass),
                                  solid->state_->shape.solid.get());
  }

  // Bullet reads a mass of zero as immovable, which suits a kinematic body. A dynamic one set to
  // zero gets 0.001 instead.
  const float mass = body.isKinematic ? 0 : std::max(body.mass, 1e-3f);
  btVector3 inertia(mass, mass, mass);
  if (!state.solids.empty()) state.compound->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, state.compound.get(), inertia);
  info.m_startWorldTransform = ToBullet(Pose{body.WorldCentreOfMass(), object.Rotation()});
  state.body = std::make_unique<btRigidBody>(info);
  state.body->setFlags(0);  // no gyroscopic torque
  state.body->setUserPointer(&body);
  if (body.isKinematic) state.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  // Feed sets velocities without waking the body, and a sleeping one would not act on them.
  state.body->setActivationState(DISABLE_DEACTIVATION);
  state.stepStart = object.Position();
  // With no group and no mask it is simulated but collides with nothing.
  if (state.solids.empty()) return world_.addRigidBody(state.body.get(), 0, 0);
  const Collider& first = *state.solids.front();
  // The first solid's surface, layer and mask stand for the whole body.
  SetSurface(*state.body, first);
  world_.addRigidBody(state.body.get(), GroupOf(first), static_cast<int>(first.collidesWith));
}

void PhysicsWorld::Dismantle(RigidBody& body) {
  BodyState& state = *body.state_;
  if (!state.body) return;
  // A constraint refers to both of its bodies, so it must go before either does. Step assembles it
  // again once both are back.
  for (RagdollJoint* joint : joints_) {
    const btTypedConstraint* link = joint->state_->constraint.get();
    if (link && (&link->getRigidBodyA() == state.body.get() || &link->getRigidBodyB() == state.body.get())) {
      Dismantle(*joint);
    }
  }
  world_.removeRigidBody(state.body.get());
  state.body.reset();
  state.compound.reset();
}

void PhysicsWorld::Assemble(RagdollJoint& joint) {
  const RigidBody* limb = joint.Self().Get<RigidBody>();
  const RigidBody* socket = joint.connectedBody;
  // Not an error: Step tries again each time while the constraint is missing.
  if (!limb || !socket || !limb->state_->body || !socket->state_->body) return;
  if (limb->isKinematic && socket->isKinematic) return;
  const auto fromCentre = [](const Pose& frame, const RigidBody& body) {
    // The frames are measured from the object's origin, and Bullet wants them from the centre of
    // mass: y = 1 with a centre at 0.25 becomes 0.75.
    return ToBullet(Pose{frame.position - body.state_->centreOfMass, frame.rotation});
  };
  JointState& state = *joint.state_;
  state.constraint = std::make_unique<btConeTwistConstraint>(*socket->state_->body, *limb->state_->body,
                                                             fromCentre(state.connectedFrame, *socket),
                                                             fromCentre(state.frame, *limb));
  // Below about three degrees Bullet takes a limit for a hinge, and stops enforcing the others.
  const auto radians = [](float degrees) { return std::max(degrees, 4.0f) * kDegToRad; };
  state.constraint->setLimit(radians(joint.bendLimit), radians(joint.sideLimit), radians(joint.twistLimit));
  // The flag turns off collisions between the two linked bodies.
  world_.addConstraint(state.constraint.get(), true);
}

void PhysicsWorld::Dismantle(RagdollJoint& joint) {
  if (joint.state_->constraint) world_.removeConstraint(joint.state_->constraint.get());
  joint.state_->constraint.reset();
}

void PhysicsWorld::Step(float dt) {
  // Comes first, because placing a solid dismantles its body, which Feed then assembles.
  PlacePending();
  for (Collider* collider : loose_) {
    // In this list only solids marked as moving have a fixed object. They follow their scene
    // objects here.
    if (btCollisionObject* fixed = collider->state_->fixed.get()) {
      fixed->setWorldTransform(ToBullet(PoseOf(*collider)));
      world_.updateSingleAabb(fixed);
    }
  }
  for (RigidBody* body : bodies_) Feed(*body, dt);
  // After all bodies are fed, as a joint needs both of its bodies assembled.
  for (RagdollJoint* joint : joints_) {
    if (!joint->state_->constraint) Assemble(*joint);
  }
  // Zero substeps makes Bullet take one step of exactly dt, with no interpolation.
  if (!bodies_.empty()) world_.stepSimulation(dt, 0);
  for (RigidBody* body : bodies_) ReadBack(*body);
  ReportContacts();
}

void PhysicsWorld::Feed(RigidBody& body, float dt) {
  BodyState& state = *body.state_;
  const Object& object = body.Self();
  if (state.recipe.mass != body.mass || state.recipe.isKinematic != body.isKinematic ||
      state.recipe.centreOfMass != body.centreOfMass) {
    state.recipe = {body.mass, body.isKinematic, body.centreOfMass};
    Dismantle(body);
  }
  if (!state.body) Assemble(body);
  // A collider may turn within its body, as a bike's does with its heading.
  for (size_t i = 0; i < state.solids.size(); ++i) {
    // The last argument has the compound's bounds worked out once, after the last child.
    state.compound->updateChildTransform(int(i), Relative(*state.solids[i], object, state.centreOfMass),
                                         i + 1 == state.solids.size());
  }

  btRigidBody& simulated = *state.body;
  const btTransform transform = ToBullet(Pose{body.WorldCentreOfMass(), object.Rotation()});
  // How far the object was moved since the last step began. The new start is also what ReadBack
  // measures from.
  const Vec3 moved = object.Position() - std::exchange(state.stepStart, object.Position());
  // Requests gathered since the last step count once, so they are cleared as they are read.
  const Vec3 acceleration = std::exchange(state.acceleration, kZero) + (body.useGravity ? kGravity : kZero);
  const Vec3 angularAcceleration = std::exchange(state.angularAcceleration, kZero);
  const Vec3 torque = std::exchange(state.torque, kZero);
  if (body.isKinematic) {
    body.Stop();
    const bool jumped = std::exchange(body.placed_, false) || Length(moved) > kLongestKinematicStep;
    state.travel = jumped ? kZero : moved;
    simulated.setWorldTransform(transform);
    // Bullet derives a kinematic body's speed from the gap between these two transforms. Setting
    // both leaves no gap, so a jump throws nothing.
    if (jumped) simulated.setInterpolationWorldTransform(transform);
    return;
  }

  // Also turns the inertia tensor to the new rotation, which the torque below needs.
  simulated.setCenterOfMassTransform(transform);
  const Vec3 spinUp =
      angularAcceleration + FromBullet(simulated.getInvInertiaTensorWorld() * ToBullet(torque));
  // With a drag of 0.5 and a dt of 0.02, a speed of 10 becomes 9.9. The clamp keeps a huge drag
  // from reversing the motion: 100 would give a factor of -1, and stops the body instead.
  const Vec3 velocity = (body.velocity + acceleration * dt) * Clamp01(1 - body.drag * dt);
  const Vec3 spin = (body.angularVelocity + spinUp * dt) * Clamp01(1 - body.angularDrag * dt);
  // The factors keep the solver from pushing along frozen axes; the velocities set below are
  // cleared on them too.
  simulated.setLinearFactor(ToBullet(Unfrozen(body.freezePosition)));
  simulated.setAngularFactor(ToBullet(Unfrozen(body.freezeRotation)));
  // A NaN would spread through the solver to whatever the body touches, so it becomes a
  // standstill.
  simulated.setLinearVelocity(
      ToBullet(IsFinite(velocity) ? velocity * Unfrozen(body.freezePosition) : kZero));
  simulated.setAngularVelocity(ToBullet(IsFinite(spin) ? spin * Unfrozen(body.freezeRotation) : kZero));
}

void PhysicsWorld::ReadBack(RigidBody& body) {
  if (body.isKinematic) return;
  BodyState& state = *body.state_;
  Object& object = body.Self();
  const btTransform& transform = state.body->getWorldTransform();
  body.velocity = FromBullet(state.body->getLinearVelocity());
  body.angularVelocity = FromBullet(state.body->getAngularVelocity());
  // Set before the end position is worked out, which uses the new rotation to get from the centre
  // of mass back to the object's origin.
  if (!glm::all(body.freezeRotation)) object.SetRotation(FromBullet(transform.getRotation()));
  const Vec3 end = FromBullet(transform.getOrigin()) - object.ToWorldDirection(state.centreOfMass);
  state.travel = end - state.stepStart;
  if (body.continuous) {
    // FreeTravel sweeps the solids from where they stand, so the body has to be back at its start.
    object.SetPosition(state.stepStart);
    state.travel = FreeTravel(body, state.travel);
  }
  object.SetPosition(state.stepStart + state.travel);
}

}  // namespace palun
