/*
 * Models the plants and mountains of a place in code, and plants copies with random variety.
 * Leaves are built at the origin towards +z, coloured there, and only then turned and moved to the
 * crown of their plant. The finished kinds are defined once in the scenery builder, and each
 * planting adds a placement of one of them. Mountains are a unit profile turned about the up axis,
 * roughened with noise and stretched to size.
 */
#include "content/places/kit/plants.h"

namespace palun {
namespace {

constexpr Color kLeaf = Color::Hex(0x4C9A32);
constexpr Color kYoungLeaf = Color::Hex(0x8CC63F);
constexpr Color kBark = Color::Hex(0x7A5C42);
constexpr float kNearRange = 60;

// The spine of a leaf that leaves the origin towards +z, `lift` degrees above level, and droops.
Vec3 Spine(float length, float lift, float t) {
  // The droop grows with the square of t. For a length of 4 and a lift of 8 the tip ends about 1.6
  // below the root; at a lift of 35 it ends just above it.
  return Vec3(0, SinDeg(lift) * t - 0.55f * t * t, CosDeg(lift) * t) * length;
}

// Both sides of a leaf are lit as its top is: the sun shines through.
Shape Translucent(Shape leaf, float length, Color base, Color tip) {
  leaf.TwoSided();
  // The sideways part is at most 0.45 against 1 upwards, so the normals of both faces end up
  // pointing up.
  for (Vertex& vertex : leaf.vertices) vertex.normal = Normalize(kUp + vertex.normal * 0.45f);
  // The colour follows the distance from the origin, so a leaf must be tinted before it is moved
  // to its plant.
  return leaf.Tint([&](const Vertex& vertex) { return Lerp(base, tip, Length(vertex.position) / length); });
}

void AddTriangle(Shape& shape, Vec3 a, Vec3 b, Vec3 c) {
  for (const Vec3& corner : {a, b, c}) {
    shape.indices.push_back(uint32_t(shape.vertices.size()));
    shape.vertices.push_back({corner, Normalize(Cross(b - a, c - a))});
  }
}

Shape Frond(float length, float lift, int leaflets) {
  Shape frond;
  const float step = 1 / float(leaflets);
  for (int i = 0; i < leaflets; ++i) {
    // Leaflets are longest in the middle: of 6, the first is about 0.48 wide and the third 0.83.
    // They are built on the +x side only, and Mirror is relied on for the other.
    const float t = float(i) * step, width = 0.35f + 0.5f * std::sin((t + step / 2) * kPi);
    AddTriangle(frond, Spine(length, lift, t), Spine(length, lift, t + step),
                Spine(length, lift, t + step * 1.1f) + Vec3(width, -0.45f * width, 0));
  }
  return Translucent(frond.Mirror(), length, kLeaf.Shaded(0.7f), Lerp(kLeaf, kYoungLeaf, lift / 60));
}

Shape Blade(float length, float lift, float width) {
  Shape blade;
  const Vec3 middle = Spine(length, lift, 0.55f), side(width, -0.2f, 0);
  // Flipping the sign of y before subtracting makes both edges hang 0.2 below the spine, so the
  // blade is folded like a roof.
  AddTriangle(blade, kZero, middle - side * Vec3(1, -1, 1), middle + side);
  AddTriangle(blade, Spine(length, lift, 1), middle + side, middle - side * Vec3(1, -1, 1));
  return Translucent(blade, length, kLeaf.Shaded(0.7f), Lerp(kLeaf, kYoungLeaf, lift / 60));
}

PropKind Palm() {
  constexpr Vec3 kCrown{1.1f, 9, 0};
  constexpr Color kTrunk = Color::Hex(0xA08A6C);
  Shape near = TaperedTube({kZero, {0.05f, 2.5f, 0}, {0.45f, 6, 0}, kCrown}, {0.27f, 0.19f, 0.16f, 0.14f}, 5)
                   .Tint(kTrunk);
  near.Add(Sphere(0.36f, 5).Move(kCrown - kUp * 0.3f).Tint(Color::Hex(0x7C8A2A)));
  Shape far = Strut(kZero, kCrown, 0.22f, 3).Tint(kTrunk);
  for (int i = 0; i < 12; ++i) {
    // The lift runs through 8, 35 and 62 degrees, so fronds of one lift stand 90 degrees apart.
    const float lift = 8 + 27 * float(i % 3), yaw = 30 * float(i);
    near.Add(Frond(4, lift, 6).Rotate(0, yaw, 0).Move(kCrown));
    // Seven blades stand in for twelve fronds; the factor 12 / 7 spreads them over the full
    // circle, some 51 degrees apart.
    if (i < 7) far.Add(Blade(4, lift, 0.7f).Rotate(0, yaw * 12 / 7, 0).Move(kCrown));
  }
  return {{{near.ToMesh(), 0, kNearRange}, {far.ToMesh(), kNearRange, 400}}, 0.22f};
}

PropKind ShadeTree() {
  Shape near = Strut(kZero, {0, 3, 0}, 0.3f, 6)
                   .Add(Strut({0, 2.4f, 0}, {1.6f, 4.8f, 0}, 0.17f).RepeatAround(kUp, 3))
                   .Tint(kBark);
  near.Add(Foliage(kLeaf, 8).Scale({2.7f, 2, 2.7f}).Move({0, 6.4f, 0}));
  for (int i = 0; i < 4; ++i) {
    const Color shade = kLeaf.Shaded(0.85f + 0.06f * float(i));
    near.Add(Foliage(shade, 7)
                 .Scale({2, 1.5f, 2})
                 .Move({2.1f, 4.7f + 0.5f * float(i % 2), 0})
                 .Rotate(0, 92 * float(i), 0));
  }
  // One crown as wide as the near clumps reach, 2.1 + 2 = 4.1, so that the outline hardly changes
  // where the levels swap.
  Shape far = Foliage(kLeaf.Shaded(0.94f), 6).Scale({4.1f, 2.6f, 4.1f}).Move({0, 5.7f, 0});
  far.Add(Strut(kZero, {0, 4, 0}, 0.35f, 3).Tint(kBark));
  return {{{near.ToMesh(), 0, kNearRange}, {far.ToMesh(), kNearRange, 480}}, 0.3f};
}

PropKind Banana() {
  Shape plant = Strut(kZero, {0, 1.9f, 0}, 0.12f).Tint(Color::Hex(0x9DB04E));
  for (int i = 0; i < 7; ++i) {
    std::vector<Path> rows;
    for (const auto& [t, width] : {std::pair{0.0f, 0.03f}, {0.35f, 0.36f}, {0.75f, 0.36f}, {1.0f, 0.08f}}) {
      const Vec3 spine = Spine(2.7f, 42 + 14 * float(i % 3), t);
      rows.push_back({spine + kRight * width, spine - kRight * width});
    }
    plant.Add(
        Translucent(Skin(rows, 180), 2, kLeaf, kYoungLeaf).Rotate(0, 51 * float(i), 0).Move({0, 1.8f, 0}));
  }
  return {{{plant.ToMesh(), 0, 90}}};
}

PropKind Bush() { return {{{Foliage(kLeaf, 6).Scale({1, 0.8f, 1}).Move({0, 0.45f, 0}).ToMesh(), 0, 90}}}; }

// Expects a profile of radius and height up to 1, so halfSize.y is the whole height. The noise
// depends on direction and height but not on radius, which makes ridges that run down the slopes;
// only x and z are roughened, so heights stay exact.
Shape Mountain(const Path2& profile, int sides, Vec3 halfSize, float roughness, uint64_t seed) {
  return Lathe(profile, sides)
      .Warp(
          [&](Vec3 p) {
            const Vec2 round = Normalize(Vec2(p.x, p.z)) * (float(sides) / 5) + float(seed % 97);
            const float ridge = 1 + roughness * (Noise(round + p.y * 2) - 0.5f);
            return p * Vec3(ridge, 1, ridge) * halfSize;
          },
          180);
}

}  // namespace

// The order must be that of Species, whose values index props_.
Flora::Flora(SceneryBuilder& scenery)
    : scenery_(scenery),
      props_{scenery.Define(Palm()), scenery.Define(ShadeTree()), scenery.Define(Banana()),
             scenery.Define(Bush())} {}

void Flora::Plant(Species species, Vec3 position, float scale, bool inReach) {
  // Braces draw the three numbers from left to right, as a call's arguments need not. Each
  // planting draws five numbers in all, so one more or one fewer changes the look of every later
  // plant.
  const Color shade{random_.Float(0.75f, 1), random_.Float(0.85f, 1), random_.Float(0.75f, 1)};
  const Pose pose = Facing(position, random_.Float(0, 360));
  scenery_.Plant(props_[size_t(species)], pose, scale * random_.Float(0.85f, 1.2f), shade, inReach);
}

Shape Foliage(Color color, int sides) {
  return Sphere(1, sides)
      .Warp([](Vec3 p) { return p * (0.85f + 0.3f * Noise(Vec2(p.x + p.y * 3, p.z) * 2.5f + 9.0f)); }, 180)
      .Tint([&](const Vertex& vertex) {
        const float height = vertex.position.y;
        // The underside is darkest; a vertex at height 0.1 is halfway between the two colours.
        return Lerp(color.Shaded(0.68f), color * Color{1.35f, 1.15f, 1}, InverseLerp(-0.7f, 0.9f, height));
      });
}

Color MeadowColor(const Vertex& vertex) {
  return Lerp(Color::Hex(0x629C42), Color::Hex(0x8FB050),
              Noise(Vec2(vertex.position.x, vertex.position.z) / 70.0f));
}

Shape Hill(Vec3 halfSize, uint64_t seed) {
  // The foot starts a little below 0 so that no gap shows at the ground: a hill 50 high reaches 1
  // below it.
  return Mountain({{1, -0.02f}, {0.7f, 0.45f}, {0.35f, 0.87f}, {0, 1}}, 10, halfSize, 0.25f, seed)
      .Tint([&](const Vertex& vertex) {
        return Lerp(Color::Hex(0x4F8E3A), Color::Hex(0x2F6F3C), vertex.position.y / halfSize.y);
      });
}

Shape Volcano(Vec3 halfSize) {
  // The rim is at radius 0.085 and the middle lies lower, at 0.95, which leaves a crater.
  const Path2 profile{{1, -0.01f},    {0.7f, 0.14f}, {0.48f, 0.33f}, {0.3f, 0.58f},
                      {0.17f, 0.82f}, {0.085f, 1},   {0, 0.95f}};
  // Haze flattens the light at this distance, so the gullies are painted on.
  return Mountain(Spline2(profile, 2), 56, halfSize, 0.34f, 3).Tint([&](const Vertex& vertex) {
    // Back to the unit profile, so that the forest gives way to rock between 0.2 and 0.6 of the
    // height at any size.
    const Vec3 p = vertex.position / halfSize;
    const float ridge = SmoothStep(Noise(Normalize(Vec2(p.x, p.z)) * 9.0f + p.y * 2 + 20.0f) * 2 - 0.5f);
    const Color forest = Lerp(Color::Hex(0x04302C), Color::Hex(0x2A6A44), ridge);
    const Color rock = Lerp(Color::Hex(0x081450), Color::Hex(0x5C5C90), ridge);
    return Lerp(forest, rock, InverseLerp(0.2f, 0.6f, p.y));
  });
}

}  // namespace palun
