// The one humanoid who serves as rider, passenger, ragdoll and podium figure.
#pragma once

#include "catalogue/costume.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace palun {

struct Person {
  Object& Bone(HumanBone bone) const { return *animator->GetBone(bone); }

  Handle<Object> root;        // between the feet, facing +z
  Handle<Animator> animator;  // without states: see AddStandingClips
  CostumeLists costumes;      // all but the passengers, with entry 0 of each worn
};

// Which entry of each kind a person wears, no helmet with -1; and who they are under it: one of
// anatomy::kSkinTones and of anatomy::kFaceCount faces. The player's own rider is 0 and 0.
struct Outfit {
  int helm = 0, jacket = 0, ransel = 0, hoodie = 0, celana = 0, rambut = 0, sepatu = 0;
  int skin = 0, face = 0;
};

// Makes `root` a person.
Person BuildPerson(Object& root, const Outfit& outfit = {});

// The states "Idle", which plays, and "Cheer".
void AddStandingClips(Animator& animator);

// Adds the passengers, hidden, as children of `parent`, and lists them. `place` poses each one.
std::vector<ListBoncengan> AddPassengers(Object& parent, const std::function<void(const Person&)>& place);

// What a person can wear and who can ride behind, listed as on a person but without objects.
CostumeLists CostumeRecordsWithoutObjects();

// Shows and hides the descendants of `to`, and gives them materials, as their namesakes under `from`: so
// also the skin and the face.
void CopyLooks(const Object& from, Object& to);

// Gives the person's limbs their bodies, colliders and joints, and lists them in a RagdollReference.
void AddRagdollLimbs(const Person& person);
// A limp copy of `rider`, in the same clothes and with its hips where the rider's are in `frame`.
Template RagdollTemplate(Handle<Object> rider, Handle<Object> frame);

}  // namespace palun
