/*
 * Bakes a spectator, posed and coloured, into a single shape without bones. A look picks a list of
 * joint turns, PoseBones makes them into one matrix for each bone, and the clothes, head, hair,
 * hands and shoes are carried along by those matrices. CrowdPerson does this with the full models,
 * DistantCrowdPerson with a few prisms between the same joints. Both end in Seated and share the
 * pose and colour steps, so the coarse figure matches the full one in place, stance and colours.
 */
#include "content/people/crowd.h"

#include "content/people/anatomy.h"
#include "content/people/wardrobe.h"

namespace palun {
namespace {

using enum HumanBone;
using namespace anatomy;

// A turn is relative to the parent bone, so turns add up along a chain. A sitter's thigh at -86
// and shin at 82 leave the shin 4 degrees from upright.
struct Turn {
  HumanBone bone;
  Vec3 degrees;  // a negative x swings a hanging limb forwards
};

// Bones without a turn keep their standing direction relative to their parent.
struct PoseDesign {
  float drop = 0;  // of the hips
  std::vector<Turn> turns;
};

PoseDesign Design(CrowdPose pose) {
  switch (pose) {
    case CrowdPose::Standing:
      return {0,
              {{Head, {0, -8, 0}},
               {LeftLowerArm, {-14, 0, 8}},
               {RightLowerArm, {-18, 0, -8}},
               {LeftUpperLeg, {0, -8, -4}},
               {RightUpperLeg, {0, 8, 2}}}};
    // The arms hang at 0 degrees, so 140 at the shoulder and 30 at the elbow bring the forearm to
    // 170, nearly straight up.
    case CrowdPose::Cheering:
      return {0,
              {{Head, {-14, 0, 0}},
               {LeftUpperArm, {0, 0, -140}},
               {RightUpperArm, {0, 0, 140}},
               {LeftLowerArm, {0, 0, -30}},
               {RightLowerArm, {0, 0, 30}}}};
    case CrowdPose::Clapping:
      return {0,
              {{Head, {-6, 0, 0}},
               {LeftUpperArm, {-35, 0, 12}},
               {RightUpperArm, {-35, 0, -12}},
               {LeftLowerArm, {-85, 0, 30}},
               {RightLowerArm, {-85, 0, -30}}}};
    case CrowdPose::Waving:
      return {0,
              {{Head, {-6, 10, 0}},
               {RightUpperArm, {0, 0, 150}},
               {RightLowerArm, {0, 0, 25}},
               {LeftLowerArm, {-14, 0, 8}},
               {RightUpperLeg, {0, 8, 3}}}};
    // Spine and chest tip the body 24 degrees forwards, and the head takes back 16 of them to look
    // ahead.
    case CrowdPose::Leaning:
      return {0,
              {{Spine, {12, 0, 0}},
               {Chest, {12, 0, 0}},
               {Head, {-16, 0, 0}},
               {LeftUpperArm, {-60, 0, 6}},
               {RightUpperArm, {-60, 0, -6}},
               {LeftLowerArm, {-40, 0, 10}},
               {RightLowerArm, {-40, 0, -10}},
               {LeftUpperLeg, {-6, 0, -3}},
               {RightUpperLeg, {4, 0, 3}}}};
    case CrowdPose::Sitting:
      return {0.45f,
              {{Chest, {6, 0, 0}},
               {LeftUpperLeg, {-86, 0, -4}},
               {RightUpperLeg, {-86, 0, 4}},
               {LeftLowerLeg, {82, 0, 0}},
               {RightLowerLeg, {82, 0, 0}},
               {LeftUpperArm, {-25, 0, 6}},
               {RightUpperArm, {-25, 0, -6}},
               {LeftLowerArm, {-50, 0, 0}},
               {RightLowerArm, {-50, 0, 0}}}};
  }
  return {};
}

// For each bone, from the standing body to the posed one.
using Posed = std::array<Mat4, kJoints.size()>;

// Works in one pass because each parent comes before its children in kJoints; a new joint must
// keep to that order.
Posed PoseBones(const PoseDesign& design) {
  std::array<Quat, kJoints.size()> turns;
  turns.fill(kIdentity);
  for (const auto& [bone, degrees] : design.turns) turns[size_t(bone)] = Euler(degrees);
  Posed posed;
  for (size_t i = 0; i < kJoints.size(); ++i) {
    const Vec3 joint = kJoints[i].position;
    const Mat4 parent = i == 0 ? Compose(-kUp * design.drop) : posed[size_t(kJoints[i].parent)];
    // Read from the right: bring the joint to the origin, turn, put it back, then follow the
    // parent. Without the first step the bone would swing about the body's origin at the feet.
    posed[i] = parent * Compose(joint, turns[i]) * Compose(-joint);
  }
  return posed;
}

// A garment bent by the bones that its skin follows.
Shape Skinned(const Mesh& mesh, const Posed& posed, Color color) {
  Shape shape{mesh.vertices, mesh.indices};
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    const SkinWeights& skin = mesh.skin[i];
    // The sum must start from zero, not from the identity. The weights add up to 1, so the result
    // is still a proper placement.
    Mat4 blend{0};
    for (size_t k = 0; k < skin.bones.size(); ++k) blend += posed[skin.bones[k]] * skin.weights[k];
    Vertex& vertex = shape.vertices[i];
    vertex.position = Vec3(blend * Vec4(vertex.position, 1));
    // A blend of different rotations shortens vectors, hence the new Normalize.
    vertex.normal = Normalize(Mat3(blend) * vertex.normal);
  }
  return shape.Tint(color);
}

// Something modelled about its bone's joint.
Shape OnBone(Shape shape, const Posed& posed, HumanBone bone) {
  // The posed matrices expect points of the standing body, so the shape first moves from the
  // origin to its joint: a head goes up to y = 1.5, and is posed from there.
  return std::move(shape.Transform(posed[size_t(bone)] * Compose(At(bone))));
}

struct CrowdColours {
  Color shirt, trousers, skin, hair;
};

CrowdColours ColoursOf(const CrowdLook& look) {
  // The remainder keeps any position within the table: jacket 7 of 5 gives entry 2, and a negative
  // one also lands inside after the conversion to size_t.
  const JacketDesign& jacket = Jackets()[size_t(look.jacket) % Jackets().size()];
  const auto hairstyles = Accessories(CostumeKind::Rambut);
  // Builds the whole hairstyle to read the colour of its first vertex. A hairstyle without
  // vertices would make at() throw.
  const Shape hair = hairstyles[size_t(look.hair) % hairstyles.size()].make();
  return {look.shirt.a > 0 ? look.shirt : jacket.fabric.main, jacket.trousers,
          kSkinTones[size_t(look.skin) % kSkinTones.size()], hair.vertices.at(0).color.ToColor()};
}

// Turns the posed body to face -z, and puts a sitter's seat, a little below the joint of their hips, on
// the origin.
Shape Seated(Shape shape, const CrowdLook& look, const PoseDesign& design) {
  // For a sitter this is 0.94 - 0.45 - 0.1 = 0.39, which leaves the hips' joint 0.1 above the
  // origin. Other poses keep their height.
  const float seat = look.pose == CrowdPose::Sitting ? At(Hips).y - design.drop - 0.1f : 0;
  return std::move(shape.Move(-kUp * seat).Rotate(0, 180, 0));
}

}  // namespace

Shape CrowdPerson(const CrowdLook& look) {
  const PoseDesign design = Design(look.pose);
  const Posed posed = PoseBones(design);
  const CrowdColours colours = ColoursOf(look);
  const auto hairstyles = Accessories(CostumeKind::Rambut);
  // The reference stays valid because the span refers to a constant table, not to a temporary.
  const Accessory& shoes = Accessories(CostumeKind::Sepatu)[0];

  Shape person =
      Skinned(*Garment().OnTorso(JacketTrunk()).OnArms(JacketSleeve()).ToMesh(), posed, colours.shirt);
  person.Add(Skinned(*Garment().OnTorso(Pelvis(0)).OnLegs(TrouserLeg(0)).ToMesh(), posed, colours.trousers));
  person.Add(OnBone(HeadShape().Tint(colours.skin), posed, Head));
  person.Add(OnBone(hairstyles[size_t(look.hair) % hairstyles.size()].make(), posed, Head));
  // Tinting replaces the glove's colours, knuckles included, so the hands look bare.
  for (const HumanBone hand : {LeftHand, RightHand})
    person.Add(OnBone(HandShape().Tint(colours.skin), posed, hand));
  // One shoe serves both feet, as it is symmetrical about x = 0.
  for (const HumanBone foot : {LeftFoot, RightFoot}) person.Add(OnBone(shoes.make(), posed, foot));
  return Seated(std::move(person), look, design);
}

Shape DistantCrowdPerson(const CrowdLook& look) {
  const PoseDesign design = Design(look.pose);
  const Posed posed = PoseBones(design);
  const CrowdColours colours = ColoursOf(look);
  // The offset is added in the standing body, before the pose, so the top of the head follows the
  // head's turn.
  const auto at = [&](HumanBone bone, Vec3 offset = kZero) {
    return Vec3(posed[size_t(bone)] * Vec4(At(bone) + offset, 1));
  };
  // Open prisms of three sides for the legs, the body and the head, and a raised arm as a strip facing
  // forwards: one that hangs is lost against the body.
  const Vec3 feet = (at(LeftFoot) + at(RightFoot)) / 2.0f + kForward * 0.05f, hips = at(Hips);
  const struct {
    Vec3 from, to;
    float radius;
    Color bottom, top;
  } prisms[] = {{feet, hips, 0.16f, colours.trousers, colours.trousers},
                {hips, at(Neck), 0.19f, colours.shirt, colours.shirt},
                {at(Neck), at(Head, kUp * 0.2f), 0.11f, colours.skin, colours.hair}};
  Shape figure;
  for (const auto& [from, to, radius, bottom, top] : prisms) {
    const Quat turn = FromToRotation(kUp, Normalize(to - from));
    const auto first = uint32_t(figure.vertices.size());
    for (uint32_t side = 0; side < 3; ++side) {
      // The first corner is at 90 degrees, which is +z, so an edge points forwards.
      const float angle = 120.0f * float(side) + 90;
      const Vec3 out = turn * Vec3(CosDeg(angle), 0, SinDeg(angle));
      figure.vertices.push_back({from + out * radius, out, {}, bottom});
      figure.vertices.push_back({to + out * radius, out, {}, top});
      // The remainder joins the third side to the first: in the second prism, which starts at
      // vertex 6, side 2 has here = 10 and next = 6. Neighbouring sides share vertices, and with
      // outward normals they shade as if round.
      const uint32_t here = first + side * 2, next = first + (side + 1) % 3 * 2;
      figure.indices.insert(figure.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
  }
  for (const auto& [shoulder, hand] : {std::pair{LeftUpperArm, LeftHand}, {RightUpperArm, RightHand}}) {
    // The cross product is at right angles to kForward, so the strip, 10 cm wide, shows its full
    // width from the front. An arm that passes the test below rises, so it can't be parallel to
    // kForward and the product isn't zero.
    const Vec3 from = at(shoulder), to = at(hand, kPalm),
               across = Normalize(Cross(to - from, kForward)) * 0.05f;
    if (to.y > from.y)
      figure.Add(Quad(from - across, from + across, to + across, to - across).Tint(colours.shirt));
  }
  return Seated(std::move(figure), look, design);
}

}  // namespace palun
