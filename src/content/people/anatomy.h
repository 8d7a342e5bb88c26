// The humanoid's measurements and bare shapes. All are modelled standing, with the arms down.
#pragma once

#include "engine/animation/animator.h"
#include "engine/modelling/shapes.h"

namespace palun::anatomy {

struct Joint {
  const char* name;
  HumanBone parent;
  Vec3 position;
};

// By HumanBone.
inline constexpr std::array kJoints{
    Joint{"Hips", HumanBone::Hips, {0, 0.94f, 0}},
    Joint{"Spine", HumanBone::Hips, {0, 1.02f, 0}},
    Joint{"Chest", HumanBone::Spine, {0, 1.2f, 0}},
    Joint{"Neck", HumanBone::Chest, {0, 1.43f, 0}},
    Joint{"Head", HumanBone::Neck, {0, 1.5f, 0}},
    Joint{"LeftUpperArm", HumanBone::Chest, {-0.18f, 1.37f, 0}},
    Joint{"LeftLowerArm", HumanBone::LeftUpperArm, {-0.235f, 1.09f, 0}},
    Joint{"LeftHand", HumanBone::LeftLowerArm, {-0.27f, 0.83f, 0}},
    Joint{"RightUpperArm", HumanBone::Chest, {0.18f, 1.37f, 0}},
    Joint{"RightLowerArm", HumanBone::RightUpperArm, {0.235f, 1.09f, 0}},
    Joint{"RightHand", HumanBone::RightLowerArm, {0.27f, 0.83f, 0}},
    Joint{"LeftUpperLeg", HumanBone::Hips, {-0.09f, 0.9f, 0}},
    Joint{"LeftLowerLeg", HumanBone::LeftUpperLeg, {-0.105f, 0.49f, 0}},
    Joint{"LeftFoot", HumanBone::LeftLowerLeg, {-0.115f, 0.08f, 0}},
    Joint{"RightUpperLeg", HumanBone::Hips, {0.09f, 0.9f, 0}},
    Joint{"RightLowerLeg", HumanBone::RightUpperLeg, {0.105f, 0.49f, 0}},
    Joint{"RightFoot", HumanBone::RightLowerLeg, {0.115f, 0.08f, 0}},
};

constexpr Vec3 At(HumanBone bone) { return kJoints[static_cast<size_t>(bone)].position; }

inline constexpr Vec3 kSkull{0, 0.1f, 0.01f};   // its centre, from the head's joint
inline constexpr Vec3 kPalm{0, -0.055f, 0};     // from the wrist
inline constexpr Vec3 kSole{0, -0.08f, 0.04f};  // from the ankle
// Entry 0 is the player's own rider's.
inline constexpr std::array kSkinTones{Color::Hex(0xD49A6E), Color::Hex(0xE9BC96), Color::Hex(0xB57A50),
                                       Color::Hex(0x8C5A3A), Color::Hex(0x654030)};
inline constexpr Color kSkin = kSkinTones[0];
inline constexpr int kFaceCount = 4;

// Collects clothes over the standing body, and works out which bones move each vertex.
class Garment {
 public:
  Garment& OnTorso(const Shape& shape);
  // These take the right limb's shape, and add it to both.
  Garment& OnArms(const Shape& shape);
  Garment& OnLegs(const Shape& shape);
  MeshPtr ToMesh() const;

 private:
  // Each vertex follows the bone of `chain` at its height, blending across the joints between them.
  void Add(const Shape& shape, std::initializer_list<HumanBone> chain);

  Shape shape_;
  std::vector<SkinWeights> skin_;
};

// `ease` is the room between body and cloth, in metres. Textures run round from the front, and down.
Shape Torso(float ease);
Shape Sleeve(float ease);
Shape Pelvis(float ease);
Shape TrouserLeg(float ease);

// These are modelled about their bone's joint. The bare head is white, for a skin's material to colour.
Shape HeadShape();
// The eyes, brows and mouth of one of kFaceCount faces, coloured as they are, on the head's surface.
Shape FaceShape(int face);
Shape HandShape();

}  // namespace palun::anatomy
