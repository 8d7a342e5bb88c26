/*
 * Turns a built person into a limp one. Each limb in the table puts a capsule and a body on its
 * bone and, except at the hips, a joint to the nearest body above. The template builds a person in
 * the default outfit, adds the limbs, then copies the rider's looks by matching names and moves
 * the hips to the rider's.
 */
#include "content/people/anatomy.h"
#include "content/people/person.h"
#include "engine/physics/collider.h"
#include "rider/crash/ragdoll_reference.h"

namespace palun {
namespace {

using enum HumanBone;
using Links = RagdollReference;

// The bend runs `bendLimit` either side of `bendCentre`, in degrees: a knee's 65 and 65 give 0 to
// 130, an elbow's -60 and 60 give -120 to 0, so neither bends backwards.
struct Limb {
  HumanBone bone;
  Handle<RigidBody> Links::*link;
  float mass, radius;
  float length;  // from the joint: up if positive, down if negative
  float bendCentre, bendLimit, sideLimit;
};

// The masses are evened out: a solver cannot hold a light hand on a heavy arm at speed.
constexpr std::array kLimbs{
    Limb{Hips, &Links::hips, 12, 0.13f, 0.16f, 0, 0, 0},
    Limb{Chest, &Links::chest, 12, 0.13f, 0.24f, 20, 35, 20},
    Limb{Head, &Links::head, 5, 0.13f, 0.24f, -10, 45, 30},
    Limb{LeftUpperArm, &Links::leftUpperArm, 4, 0.06f, -0.29f, -50, 90, 70},
    Limb{LeftLowerArm, &Links::leftLowerArm, 3, 0.055f, -0.26f, -60, 60, 15},
    Limb{LeftHand, &Links::leftHand, 2, 0.055f, -0.11f, 0, 50, 40},
    Limb{RightUpperArm, &Links::rightUpperArm, 4, 0.06f, -0.29f, -50, 90, 70},
    Limb{RightLowerArm, &Links::rightLowerArm, 3, 0.055f, -0.26f, -60, 60, 15},
    Limb{RightHand, &Links::rightHand, 2, 0.055f, -0.11f, 0, 50, 40},
    Limb{LeftUpperLeg, &Links::leftUpperLeg, 7, 0.085f, -0.41f, -45, 65, 40},
    Limb{LeftLowerLeg, &Links::leftLowerLeg, 5, 0.065f, -0.41f, 65, 65, 10},
    Limb{LeftFoot, &Links::leftFoot, 2, 0.06f, -0.09f, 0, 40, 15},
    Limb{RightUpperLeg, &Links::rightUpperLeg, 7, 0.085f, -0.41f, -45, 65, 40},
    Limb{RightLowerLeg, &Links::rightLowerLeg, 5, 0.065f, -0.41f, 65, 65, 10},
    Limb{RightFoot, &Links::rightFoot, 2, 0.06f, -0.09f, 0, 40, 15},
};

RigidBody& AddLimb(Object& bone, const Limb& limb) {
  // Looked up before this bone gets its own body, and only right if the parent limb has one, so
  // kLimbs must go from the hips outwards. The chest finds the hips past the spine, which has no
  // limb. The hips skip the search, or a body above the person could hold them.
  RigidBody* socket = limb.bone == Hips ? nullptr : bone.GetInParents<RigidBody>();
  bone.layer = Layer::Ragdoll;
  auto& collider =
      bone.Add<CapsuleCollider>(limb.radius, std::abs(limb.length), Axis::Y, kUp * (limb.length / 2));
  // Neighbouring capsules overlap at the joints and would push each other apart.
  collider.collidesWith = ~MaskOf(Layer::Ragdoll);
  collider.friction = 1.2f;
  auto& body = bone.Add<RigidBody>();
  body.mass = limb.mass;
  body.drag = 0.4f;
  body.angularDrag = 3;
  body.continuous = true;
  if (!socket) return body;
  auto& joint = bone.Add<RagdollJoint>();
  joint.connectedBody = socket;
  joint.bendCentre = limb.bendCentre;
  joint.bendLimit = limb.bendLimit;
  joint.sideLimit = limb.sideLimit;
  return body;
}

}  // namespace

void CopyLooks(const Object& from, Object& to) {
  const auto* source = from.Get<MeshRenderer>();
  auto* renderer = to.Get<MeshRenderer>();
  if (source && renderer) renderer->materials = source->materials;
  // Matching goes by name, level by level; a child without a twin is left as it is, with
  // everything below it.
  for (Object* child : to.Children()) {
    const Object* twin = from.FindChild(child->Name());
    if (twin) CopyLooks(*twin, child->SetActive(twin->IsActiveSelf()));
  }
}

void AddRagdollLimbs(const Person& person) {
  auto& links = person.root->Add<RagdollReference>();
  for (const Limb& limb : kLimbs) links.*limb.link = AddLimb(person.Bone(limb.bone), limb);
}

Template RagdollTemplate(Handle<Object> rider, Handle<Object> frame) {
  return {"Ragdoll", [rider, frame](Object& root) {
            const Person person = BuildPerson(root);
            AddRagdollLimbs(person);
            // Either may be gone by the time this runs; the ragdoll then keeps the default outfit
            // and its own hip position.
            if (!rider || !frame) return;
            CopyLooks(*rider, root);
            person.Bone(Hips).SetLocalPosition(
                frame->ToLocalPoint(rider->Get<Animator>()->GetBone(Hips)->Position()));
          }};
}

}  // namespace palun
