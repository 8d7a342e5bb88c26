/*
 * Checks generated shapes by measuring them, so no stored mesh is needed. Volume and
 * NormalsFollowFaces work as a pair: the first sums a closed surface, and the second compares each
 * triangle's winding with the normals at its corners. Further tests cover creases, clipping,
 * texture directions and the grouping of parts by material. The painter is measured in a similar
 * way, by adding up the alpha that a figure leaves on an empty image.
 */
#include <gtest/gtest.h>

#include "engine/modelling/model_builder.h"
#include "engine/modelling/painter.h"
#include "engine/modelling/shapes.h"

namespace palun {
namespace {

// Right only for a closed surface whose faces all point outwards.
float Volume(Shape shape) {
  shape.Move({0.3f, 0.5f, 0.7f});  // so that no missing face passes through the origin unnoticed
  float sum = 0;
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto at = [&](size_t k) { return shape.vertices[shape.indices[i + k]].position; };
    // Each triangle forms a tetrahedron with the origin, and its signed volume is a sixth of the
    // triple product. Parts outside the solid cancel out, while a triangle wound inwards counts
    // with the wrong sign.
    sum += Dot(at(0), Cross(at(1), at(2))) / 6;
  }
  return sum;
}

bool NormalsFollowFaces(const Shape& shape) {
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto at = [&](size_t k) { return shape.vertices[shape.indices[i + k]]; };
    const Vec3 face = Cross(at(1).position - at(0).position, at(2).position - at(0).position);
    for (size_t k = 0; k < 3; ++k) {
      // Written as a negated comparison so that NaN fails too. A triangle without area also fails,
      // because its cross product is zero.
      if (!(Dot(face, at(k).normal) > 0) || std::abs(Length(at(k).normal) - 1) > 1e-3f) return false;
    }
  }
  return true;
}

TEST(Modelling, SolidsAreClosedAndFaceOutwards) {
  const Path2 ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // Volumes come from the usual formulas. The capsule is a cylinder of length 3 and radius 1 plus
  // a whole sphere: 3 pi + 4 pi / 3 = 13 pi / 3.
  const std::tuple<const char*, Shape, float> cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"rounded box", RoundedBox({1, 2, 3}, 0.1f, 4), 5.95f},
      {"sphere", Sphere(1, 48), 4 * kPi / 3},
      {"cone", Cone(1, 0, 3, 48), kPi},
      {"torus", Torus(2, 0.5f, 48, 32), kPi * kPi},
      {"capsule", Capsule({1, 2, 0}, {1, -1, 0}, 1, 48), 13 * kPi / 3},
      {"rod along x", Rod(kZero, {2, 0, 0}, 1, 48), 2 * kPi},
      {"coil", Tube(Helix(1, 1, 2, 48), 0.1f, 32), 0.396f},
      {"loft", Loft({{kZero, 2, 1}, {{0, 1, 2}, 2, 1}}, {.sides = 48}), kPi},
      {"loft listed backwards", Loft({{{0, 0, 2}, 2, 1}, {kZero, 2, 1}}, {.sides = 48}), kPi},
      {"loft along its centres", Loft({{kZero, 2, 1}, {{0, -2, 0}, 2, 1}}, {.sides = 48, .axis = kZero}),
       kPi},
      {"concave extrusion", Extrude(ell, 2), 6},
      {"bevelled, outline reversed", ExtrudeSide({ell.rbegin(), ell.rend()}, 2, 0.05f), 5.99f},
      {"mirrored and repeated", Box(kOne).Move({2, 0, 0}).Mirror().RepeatAround(kUp, 3), 6},
      {"added in a mirror", Box(kOne).Add(Box({1, 2, 1}), Compose({3, 0, 0}, Euler(0, 30, 0), {-1, 1, 1})),
       3},
  };
  for (const auto& [name, shape, volume] : cases) {
    // Flat sides lose a little volume: a regular 48-gon has about 0.3% less area than the circle
    // around it.
    EXPECT_NEAR(Volume(shape), volume, volume * 0.015f) << name;
    EXPECT_TRUE(NormalsFollowFaces(shape)) << name;
  }
}

TEST(Modelling, SmoothingKeepsOnlyEdgesSharperThanTheCrease) {
  // Box faces meet at 90 degrees, so a crease of 80 keeps the edges hard and each corner lies 0.5
  // along its face's normal. At 100 the normals blend and point along the corner's diagonal.
  for (const Shape box = Box(kOne).Smooth(80); const Vertex& v : box.vertices)
    EXPECT_NEAR(Dot(v.normal, v.position), 0.5f, 1e-5f);
  for (const Shape box = Box(kOne).Smooth(100); const Vertex& v : box.vertices)
    EXPECT_GT(Dot(v.normal, Normalize(v.position)), 0.999f);
}

TEST(Modelling, ALoftStaysWithinItsRibsAndAClipWithinItsPlane) {
  Shape loft = Loft({{kZero, 0.1f, 0.1f}, {{0, 0, 0.1f}, 2, 1}, {{0, 0, 3}, 2, 1}}, {.steps = 8});
  // The width leaps from 0.1 to 2 and then stays level, where a smooth curve could easily
  // overshoot.
  EXPECT_NEAR(Distance(loft.GetBounds().Size(), {2, 1, 3}), 0, 1e-4f);
  EXPECT_NEAR(loft.Clip({0, 0, 1.234f}, kForward).GetBounds().min.z, 1.234f, 1e-5f);
  EXPECT_TRUE(NormalsFollowFaces(loft));
}

TEST(Modelling, PicturesReadUprightFromOutside) {
  for (const Shape& shape : {Quad({1, 1}), Box(kOne)}) {
    for (const Vertex& v : shape.vertices) {
      if (v.normal.y != 0) continue;
      // The viewer looks against the normal. Along that view u grows to the right, and v runs from
      // 0 at the top (y = 0.5) to 1 at the bottom.
      const Vec3 viewersRight = LookRotation(-v.normal) * kRight;
      EXPECT_NEAR(Distance(v.uv, {0.5f + Dot(v.position, viewersRight), 0.5f - v.position.y}), 0, 1e-5f);
    }
  }
}

TEST(Modelling, TheBuilderMakesOneSectionPerMaterial) {
  const auto a = std::make_shared<Material>(), b = std::make_shared<Material>();
  const Model model = ModelBuilder().Add(a, Box(kOne)).Add(b, kBlack, Quad({1, 1})).Add(a, Box(kOne)).Build();
  ASSERT_EQ(model.materials, (std::vector{a, b}));
  // Two boxes of 12 triangles each give 72 indices, although another material was added between
  // them.
  EXPECT_EQ(model.mesh->sections[0].count, 72u);
  EXPECT_EQ(model.mesh->vertices[model.mesh->indices[model.mesh->sections[1].first]].color, Color32(kBlack));
}

TEST(Painter, CoversTheFiguresAreaAndStopsAtTheImagesEdge) {
  const auto covered = [](auto draw) {
    Image image(40, 40);
    Painter painter(image);
    draw(painter);
    float sum = 0;
    for (const Color32 pixel : image.pixels) sum += pixel.a / 255.0f;
    return sum;
  };
  EXPECT_NEAR(covered([](Painter& p) { p.Circle({20, 20}, 10, kWhite); }), 100 * kPi, 1);
  // The second pair is a size: 10 of the 15 columns and 10.5 of the 50 rows fall on the image,
  // which makes 105.
  EXPECT_NEAR(covered([](Painter& p) { p.Rect({-5, 29.5f}, {15, 50}, kWhite); }), 105, 0.2f);
  EXPECT_NEAR(covered([](Painter& p) { p.Polygon({{5, 5}, {35, 5}, {5, 25}}, kWhite); }), 300, 2);
  EXPECT_NEAR(covered([](Painter& p) { p.Blit(Image(8, 8, kWhite), -4, 36); }), 16, 0.01f);
}

}  // namespace
}  // namespace palun
