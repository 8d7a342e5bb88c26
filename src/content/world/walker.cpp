/*
 * Turns an object that carries the walking controller into a person, adding body, capsule, figure,
 * clips and ragdoll and giving the controller the parts it works with.
 */
#include "content/world/walker.h"

#include "content/people/walking_clips.h"
#include "content/places/kit/contact_shadow.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "rider/walker/character_controller.h"

namespace palun {

Person BuildWalker(JUCharacterController& controller) {
  Object& walker = controller.Self().SetName("PlayerWalk").SetTag("PlayerWalk");
  walker.layer = Layer::Player;
  auto& body = walker.Add<RigidBody>();
  body.mass = 70;
  body.freezeRotation = glm::bvec3(true);
  // Centred at half its height of 1.7, the capsule has its foot on the object's origin.
  controller.capsule = walker.Add<CapsuleCollider>(0.28f, 1.7f, Axis::Y, kUp * 0.85f);
  // Friction would make the walker cling to walls it is pushed against.
  controller.capsule->friction = 0;

  Person person = BuildPerson(walker.AddChild("Karakter"));
  AddWalkerClips(*person.animator);
  person.Bone(HumanBone::Head).AddChild("HeadCamTarget", {0, 0.12f, 0.24f});
  controller.animator = person.animator;
  AddFootShadow(walker);
  controller.ragdollTemplate = RagdollTemplate(person.root, walker);

  Object& reach = walker.AddChild("Jangkauan");
  reach.layer = Layer::Zone;
  reach.Add<SphereCollider>(1.6f, kUp).isTrigger = true;
  return person;
}

}  // namespace palun
