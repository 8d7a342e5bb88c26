/*
 * Models the bare body's parts as lofts through measured ribs, and gathers clothes into a skinned
 * mesh. The shape functions work in the standing body's coordinates, apart from the hand, which
 * sits about its wrist. Garment takes such shapes, weighs each vertex by its height against the
 * joints in kJoints, and gives shape and weights together in ToMesh. Shapes must therefore reach
 * it in the standing pose, before any bending.
 */
#include "content/people/anatomy.h"

namespace palun::anatomy {
namespace {

using enum HumanBone;

constexpr float kJointBlend = 0.06f;  // metres either side of a joint

// Ease is added on both sides: 0.011 turns a width of 0.33 into 0.352. The ribs are listed from
// the bottom up, so v is flipped to run downwards.
Shape Upright(std::vector<CrossSection> ribs, float ease, int sides) {
  for (CrossSection& rib : ribs) rib.width += 2 * ease, rib.height += 2 * ease;
  Shape shape = Loft(ribs, {.sides = sides, .steps = 2, .axis = kUp, .creaseAngle = 80});
  for (Vertex& vertex : shape.vertices) vertex.uv.y = 1 - vertex.uv.y;
  return shape;
}

}  // namespace

// Adds one skin entry for each vertex, in the same order, because the mesh pairs them by index. A
// chain may hold at most four bones, as there are four weights.
void Garment::Add(const Shape& shape, std::initializer_list<HumanBone> chain) {
  shape_.Add(shape);
  for (const Vertex& vertex : shape.vertices) {
    SkinWeights& skin = skin_.emplace_back(SkinWeights{.weights = Vec4(0)});
    float left = 1;  // the share of the bones not yet dealt with
    int slot = 0;
    for (const HumanBone* bone = chain.begin(); bone != chain.end(); ++bone, ++slot) {
      float passedOn = 0;
      if (bone + 1 != chain.end()) {
        // The sign makes "past the joint" positive both up the trunk and down a limb. For a trunk
        // vertex at y = 1.05, 3 cm above the spine's joint, the blend is 0.75, smoothed to 0.84:
        // the hips keep 0.16 and the spine gets the rest, since the chest's joint is still 15 cm
        // away. The last bone passes nothing on, so the weights add up to 1.
        const float joint = At(bone[1]).y, direction = joint < At(*bone).y ? -1 : 1;
        passedOn =
            SmoothStep(InverseLerp(-kJointBlend, kJointBlend, (vertex.position.y - joint) * direction));
      }
      skin.bones[slot] = static_cast<uint8_t>(*bone);
      skin.weights[slot] = left * (1 - passedOn);
      left *= passedOn;
    }
  }
}

Garment& Garment::OnTorso(const Shape& shape) {
  Add(shape, {Hips, Spine, Chest});
  return *this;
}

// Negating x is enough for the left arm, because the joints of both sides have the same heights
// and so give the same weights.
Garment& Garment::OnArms(const Shape& shape) {
  Add(shape, {RightUpperArm, RightLowerArm});
  Add(shape.Copy().Scale({-1, 1, 1}), {LeftUpperArm, LeftLowerArm});
  return *this;
}

Garment& Garment::OnLegs(const Shape& shape) {
  Add(shape, {RightUpperLeg, RightLowerLeg});
  Add(shape.Copy().Scale({-1, 1, 1}), {LeftUpperLeg, LeftLowerLeg});
  return *this;
}

MeshPtr Garment::ToMesh() const {
  MeshPtr mesh = shape_.ToMesh();
  mesh->skin = skin_;
  return mesh;
}

Shape Torso(float ease) {
  return Upright({{{0, 0.95f, 0}, 0.33f, 0.225f, 2.6f},
                  {{0, 1.06f, 0}, 0.31f, 0.215f, 2.6f},
                  {{0, 1.2f, 0.005f}, 0.345f, 0.235f, 2.7f},
                  {{0, 1.33f, 0}, 0.385f, 0.225f, 2.8f},
                  {{0, 1.41f, -0.005f}, 0.33f, 0.17f, 2.3f},
                  {{0, 1.445f, -0.005f}, 0.15f, 0.135f},
                  {{0, 1.48f, -0.005f}, 0.135f, 0.13f}},
                 ease, 20);
}

Shape Sleeve(float ease) {
  return Upright({{{0.268f, 0.84f, 0}, 0.07f, 0.074f},
                  {{0.262f, 0.89f, 0}, 0.084f, 0.088f},
                  {{0.245f, 1.02f, 0}, 0.102f, 0.104f},
                  {{0.235f, 1.09f, 0}, 0.104f, 0.106f},
                  {{0.215f, 1.2f, 0}, 0.116f, 0.122f},
                  {{0.185f, 1.34f, 0}, 0.128f, 0.136f},
                  {{0.162f, 1.398f, 0}, 0.115f, 0.115f},
                  {{0.14f, 1.412f + ease, 0}, 0.02f, 0.02f}},
                 ease, 12);
}

// The top rib takes off one ease before Upright adds two, so the waist grows half as much as the
// rest: with 0.006, from 0.26 to 0.266.
Shape Pelvis(float ease) {
  return Upright({{{0, 0.82f - ease, 0}, 0.12f, 0.1f},
                  {{0, 0.86f, -0.01f}, 0.28f, 0.17f, 2.4f},
                  {{0, 0.93f, -0.005f}, 0.32f, 0.2f, 2.6f},
                  {{0, 1.0f, 0}, 0.26f - ease, 0.17f - ease, 2.6f}},
                 ease, 16);
}

Shape TrouserLeg(float ease) {
  return Upright({{{0.115f, 0.1f, 0}, 0.092f, 0.098f},
                  {{0.112f, 0.2f, 0}, 0.098f, 0.106f},
                  {{0.108f, 0.37f, -0.005f}, 0.12f, 0.13f},
                  {{0.105f, 0.49f, 0.003f}, 0.122f, 0.128f},
                  {{0.1f, 0.62f, 0}, 0.145f, 0.155f},
                  {{0.09f, 0.84f, 0}, 0.168f, 0.185f},
                  {{0.082f, 0.93f, 0}, 0.13f, 0.16f},
                  {{0.075f, 0.97f, 0}, 0.02f, 0.03f}},
                 ease, 12);
}

// A gloved fist, which looks right both round a grip and hanging down.
Shape HandShape() {
  constexpr Color kGlove = Color::Hex(0x24262B);
  // Tint colours what has been added so far, so the knuckles come after the glove's tint to keep
  // their own grey.
  return RoundedBox({0.082f, 0.095f, 0.066f}, 0.028f)
      .Move(kPalm)
      .Add(Cylinder(0.036f, 0.05f))
      .Tint(kGlove)
      .Add(Sphere(0.013f, 6)
               .Move({-0.027f, -0.075f, 0.027f})
               .RepeatAlong({0.018f, 0, 0}, 4)
               .Tint(Color::Hex(0x555A63)));
}

}  // namespace palun::anatomy
