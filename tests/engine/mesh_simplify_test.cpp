#include "engine/render/mesh_simplify.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/modelling/model_builder.h"
#include "engine/modelling/shapes.h"
#include "support/mesh_checks.h"

namespace palun {
namespace {

float DistanceToSurface(Vec3 point, const Mesh& mesh) {
  float nearest = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = Corner(mesh, i), b = Corner(mesh, i + 1), c = Corner(mesh, i + 2);
    const Vec3 w = NearestOnTriangle(point, a, b, c);
    nearest = std::min(nearest, Distance(point, w.x * a + w.y * b + w.z * c));
  }
  return nearest;
}

float Area(const Mesh& mesh) {
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    sum += Length(Cross(Corner(mesh, i + 1) - Corner(mesh, i), Corner(mesh, i + 2) - Corner(mesh, i))) / 2;
  }
  return sum;
}

// The farthest that the corners, middles of edges and centres of one mesh's triangles lie from the
// other's surface.
float FarthestFrom(const Mesh& from, const Mesh& to) {
  float farthest = 0;
  for (size_t i = 0; i < from.indices.size(); i += 3) {
    const Vec3 a = Corner(from, i), b = Corner(from, i + 1), c = Corner(from, i + 2);
    for (Vec3 point : {a, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f, (a + b + c) / 3.0f}) {
      farthest = std::max(farthest, DistanceToSurface(point, to));
    }
  }
  return farthest;
}

TEST(MeshSimplify, StaysWithinItsErrorBothWaysAndKeepsSolidsClosed) {
  const Path2 vase{{0, 0}, {0.3f, 0}, {0.4f, 0.2f}, {0.25f, 0.6f}, {0.3f, 0.9f}, {0, 0.9f}};
  const std::tuple<const char*, Shape> cases[] = {
      {"sphere", Sphere(1, 40)},
      {"cylinder", Cylinder(0.5f, 2, 96)},
      {"rounded box", RoundedBox({1, 0.6f, 0.4f}, 0.15f, 8)},
      {"vase", Lathe(vase, 64)},
      {"capsule", Capsule({0, 0, 0}, {0, 1, 0}, 0.2f, 48)},
  };
  for (const auto& [name, shape] : cases) {
    SCOPED_TRACE(name);
    const MeshPtr mesh = shape.ToMesh();
    const float error = Length(mesh->GetBounds().Size()) / 128;
    const Mesh copy = Simplify(*mesh, error);
    EXPECT_LT(copy.TriangleCount(), mesh->TriangleCount() * 9 / 10);  // saves what a copy must, to be kept
    EXPECT_LE(FarthestFrom(*mesh, copy), error * 1.001f);
    EXPECT_LE(FarthestFrom(copy, *mesh), error * 1.05f);
    EXPECT_TRUE(IsClosed(copy));
    EXPECT_NEAR(Volume(copy), Volume(*mesh), Area(*mesh) * error);
    // A coarser bound takes more away.
    EXPECT_LT(Simplify(*mesh, error * 4).TriangleCount(), copy.TriangleCount());
  }
}

bool HasVertex(const Mesh& mesh, const Vertex& vertex) {
  return std::ranges::any_of(mesh.vertices, [&](const Vertex& v) {
    return v.position == vertex.position && v.normal == vertex.normal && v.uv == vertex.uv &&
           v.color == vertex.color;
  });
}

// A flat sheet of 16 by 16 squares, open at its edges.
Shape Sheet() {
  std::vector<Path> rows;
  for (int z = 0; z <= 16; ++z) {
    Path& row = rows.emplace_back();
    for (int x = 0; x <= 16; ++x) row.push_back({float(x) / 16, 0, float(-z) / 16});
  }
  return Skin(rows);
}

TEST(MeshSimplify, KeepsSeamsPaintSkinOpenEdgesAndSections) {
  // A cylinder's flat ends meet its round side at a hard edge; the sphere is painted and skinned in
  // bands whose vertices are shared across the band's edge.
  MeshPtr mesh = MergeAsSections(std::array{Cylinder(0.5f, 2, 64).Move({-1, 0, 0}), Shape{},
                                            Sphere(0.5f, 48).Move({1, 0, 0}), Sheet().Move({0, 2, 0})});
  for (Vertex& vertex : mesh->vertices) {
    const bool band = vertex.position.x > 0.5f && vertex.position.y > 0.2f;
    if (band) vertex.color = Color32{200, 30, 30, 255};
    mesh->skin.push_back({.bones = {uint8_t(vertex.position.x > 0.5f && vertex.position.y < -0.2f)}});
  }
  const Mesh copy = Simplify(*mesh, 0.01f);
  ASSERT_EQ(copy.sections.size(), 4u);
  EXPECT_EQ(copy.sections[1].count, 0u);
  EXPECT_EQ(copy.sections[2].first, copy.sections[0].count);
  ASSERT_EQ(copy.skin.size(), copy.vertices.size());
  EXPECT_LT(copy.TriangleCount(), mesh->TriangleCount() * 2 / 3);
  for (const Vertex& vertex : copy.vertices) EXPECT_TRUE(HasVertex(*mesh, vertex));  // none moved or made
  for (uint32_t i = 0; i < copy.sections[0].count; i += 3) {
    EXPECT_LT(Corner(copy, i).x, 0);
    // No triangle joins an end to the side: the hard edge stays where it was.
    const float ends = std::abs(copy.vertices[copy.indices[i]].normal.y) +
                       std::abs(copy.vertices[copy.indices[i + 1]].normal.y) +
                       std::abs(copy.vertices[copy.indices[i + 2]].normal.y);
    EXPECT_TRUE(ends < 1e-4f || ends > 3 - 1e-4f) << ends;
  }
  for (uint32_t i = copy.sections[2].first; i < copy.sections[3].first; ++i) EXPECT_GT(Corner(copy, i).x, 0);
  EXPECT_TRUE(
      IsClosed(Mesh{.vertices = copy.vertices,
                    .indices = {copy.indices.begin(), copy.indices.begin() + copy.sections[3].first}}));

  // Every vertex on an open edge or beside a vertex of another colour or skin is kept as it was.
  using Place = std::array<float, 3>;
  const auto placeOf = [&](uint32_t v) {
    const Vec3 p = mesh->vertices[v].position;
    return Place{p.x, p.y, p.z};
  };
  std::map<std::pair<Place, Place>, int> edgeUses;
  std::set<Place> mustStay;
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t a = mesh->indices[i + k], b = mesh->indices[i + (k + 1) % 3];
      ++edgeUses[std::minmax(placeOf(a), placeOf(b))];
      const bool differ =
          mesh->vertices[a].color != mesh->vertices[b].color || mesh->skin[a].bones != mesh->skin[b].bones;
      if (differ) mustStay.insert({placeOf(a), placeOf(b)});
    }
  }
  for (const auto& [edge, uses] : edgeUses) {
    if (uses == 1) mustStay.insert({edge.first, edge.second});
  }
  int kept = 0;
  for (uint32_t v = 0; v < mesh->vertices.size(); ++v) {
    if (!mustStay.contains(placeOf(v))) continue;
    EXPECT_TRUE(HasVertex(copy, mesh->vertices[v])) << v;
    ++kept;
  }
  EXPECT_GT(kept, 4 * 16 + 2 * 48);  // the sheet's outline and the sphere's two band edges
}

TEST(MeshSimplify, BadInputComesBackDrawable) {
  const Mesh sphere = *Sphere(1, 24).ToMesh();
  Mesh outside = sphere, repeated = sphere, notANumber = sphere, badSkin = sphere;
  outside.indices.insert(outside.indices.end(), {0, 1, 100000});
  repeated.indices.insert(repeated.indices.end(), {5, 5, 6});
  notANumber.vertices[3].position.x = std::numeric_limits<float>::quiet_NaN();
  badSkin.skin.resize(3);
  const std::tuple<const char*, Mesh, float, size_t> cases[] = {
      {"empty", Mesh{}, 0.1f, 0},
      {"an index past the vertices", outside, 0.001f, sphere.TriangleCount()},
      {"a corner twice", repeated, 0.001f, sphere.TriangleCount()},
      {"no error allowed", sphere, 0, sphere.TriangleCount()},
      {"an error that is not a number", sphere, std::numeric_limits<float>::quiet_NaN(),
       sphere.TriangleCount()},
      {"a skin that does not match", badSkin, 0.1f, sphere.TriangleCount()},
  };
  for (const auto& [name, mesh, error, triangles] : cases) {
    SCOPED_TRACE(name);
    const Mesh copy = Simplify(mesh, error);
    EXPECT_LE(copy.TriangleCount(), std::max(triangles, mesh.TriangleCount()));
    EXPECT_GE(copy.TriangleCount(), triangles);  // a sub-millimetre error takes nothing from this sphere
    if (error > 0 && mesh.skin.empty()) {
      EXPECT_TRUE(std::ranges::all_of(copy.indices, [&](uint32_t i) { return i < copy.vertices.size(); }));
    }
  }
  // Triangles at a vertex that is not a number stay as they are; the rest of the sphere still thins.
  const Mesh copy = Simplify(notANumber, 0.05f);
  EXPECT_LT(copy.TriangleCount(), sphere.TriangleCount());
  EXPECT_TRUE(std::ranges::any_of(copy.vertices, [](const Vertex& v) { return std::isnan(v.position.x); }));
}

}  // namespace
}  // namespace palun
