/*
 * Checks the coarser copies that stand in for a mesh where some error is allowed. Coarsen is
 * tested directly for what a copy must keep: closed solids, volume, hard edges, sections and skin.
 * MeshDetail is tested as a cache that works over frames: Choose returns the original and asks for
 * a copy, FinishCopies completes it, and a later Choose returns it. Pointers are compared
 * throughout, as they tell whether the original or a copy was chosen. FreeUnused then drops copies
 * whose mesh is gone or which have not been chosen for long.
 */
#include "engine/render/mesh_detail.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/modelling/model_builder.h"
#include "engine/modelling/shapes.h"
#include "support/mesh_checks.h"

namespace palun {
namespace {

TEST(MeshDetail, CoarseningKeepsSolidsClosedAndTheirSize) {
  const std::tuple<const char*, Shape> cases[] = {
      {"sphere", Sphere(1, 128)},
      {"rounded box", RoundedBox({1, 2, 3}, 0.2f, 8)},
      {"torus", Torus(2, 0.5f, 96, 48)},
      {"cylinder", Cylinder(0.5f, 3, 128)},
  };
  for (const auto& [name, shape] : cases) {
    SCOPED_TRACE(name);
    const MeshPtr mesh = shape.ToMesh();
    const Bounds bounds = mesh->GetBounds();
    // For the sphere of radius 1 the diagonal is 3.46, which makes cells of about 0.11.
    const float cell = Length(bounds.Size()) / 32;
    const Mesh copy = Coarsen(*mesh, cell);
    EXPECT_LT(copy.TriangleCount(), mesh->TriangleCount() / 2);
    EXPECT_TRUE(IsClosed(copy));
    EXPECT_NEAR(Volume(copy), Volume(*mesh), Volume(*mesh) * 0.1f);
    for (const Vertex& vertex : copy.vertices) {
      // Merging vertices may pull the surface inwards but must not push it out of the original's
      // bounds, beyond rounding.
      EXPECT_LE(bounds.DistanceTo(vertex.position), 1e-4f);
      EXPECT_NEAR(Length(vertex.normal), 1, 1e-3f);
    }
  }
}

TEST(MeshDetail, CoarseningKeepsHardEdgesAndSections) {
  // A cylinder's flat ends meet its round side at a hard edge.
  const MeshPtr mesh = MergeAsSections(
      std::array{Cylinder(0.5f, 2, 64).Move({-1, 0, 0}), Shape{}, Sphere(0.5f, 48).Move({1, 0, 0})});
  const Mesh copy = Coarsen(*mesh, 0.1f);
  ASSERT_EQ(copy.sections.size(), 3u);
  // The empty shape keeps its place in the list, so the sections after it keep their numbers.
  EXPECT_EQ(copy.sections[1].count, 0u);
  EXPECT_EQ(copy.sections[2].first, copy.sections[0].count);
  EXPECT_LT(copy.TriangleCount(), mesh->TriangleCount() / 2);
  for (uint32_t i = 0; i < copy.sections[0].count; ++i) {
    const Vertex& vertex = copy.vertices[copy.indices[i]];
    // The cylinder lies wholly at negative x and the sphere at positive x, so the sign tells
    // whether a triangle has strayed into the wrong section.
    EXPECT_LT(vertex.position.x, 0);
    // A normal here points either along the axis or straight out from it. One averaged across the
    // rim would have a y of about 0.7 and fail both checks.
    const bool onAnEnd = std::abs(std::abs(vertex.normal.y) - 1) < 1e-4f;
    EXPECT_TRUE(onAnEnd || std::abs(vertex.normal.y) < 1e-4f) << vertex.normal.y;
  }
  for (uint32_t i = copy.sections[2].first; i < copy.indices.size(); ++i) {
    EXPECT_GT(copy.vertices[copy.indices[i]].position.x, 0);
  }
}

TEST(MeshDetail, CoarseningKeepsOneSkinForEachPlace) {
  Mesh mesh = *Sphere(1, 32).ToMesh();
  for (const Vertex& vertex : mesh.vertices) {
    // Each vertex hangs on one bone with its full weight, 1 above the middle and 0 elsewhere, so
    // comparing the first bone is enough below.
    mesh.skin.push_back({.bones = {uint8_t(vertex.position.y > 0 ? 1 : 0)}, .weights = {1, 0, 0, 0}});
  }
  const Mesh copy = Coarsen(mesh, 0.25f);
  ASSERT_EQ(copy.skin.size(), copy.vertices.size());
  // Several vertices can share a position and differ in other values, such as their normals. If
  // their bones differed too, the surface would tear open there as the bones move.
  std::map<std::array<float, 3>, uint8_t> boneAt;
  for (size_t i = 0; i < copy.vertices.size(); ++i) {
    const Vec3 p = copy.vertices[i].position;
    const auto [entry, added] = boneAt.try_emplace({p.x, p.y, p.z}, copy.skin[i].bones[0]);
    EXPECT_EQ(entry->second, copy.skin[i].bones[0]);
  }
  // Bad input is drawn as it is: a skin that does not match the vertices.
  mesh.skin.pop_back();
  EXPECT_EQ(Coarsen(mesh, 0.25f).TriangleCount(), mesh.TriangleCount());
}

// Copies are drawn from the frame after the one that asked for them.
MeshPtr ChooseNextFrame(MeshDetail& detail, const MeshPtr& mesh, float scale, float tolerance) {
  // The first call only asks for the copy, and the last one picks it up once it is finished.
  detail.Choose(mesh, scale, tolerance);
  detail.FinishCopies();
  return detail.Choose(mesh, scale, tolerance);
}

TEST(MeshDetail, ChoosesCopiesByTheErrorAllowed) {
  MeshDetail detail;
  const MeshPtr sphere = Sphere(1, 64).ToMesh();  // its bounds are 3.46 m corner to corner
  // An allowed error of a millimetre leaves nothing to gain, so the original itself comes back and
  // not an equal mesh.
  EXPECT_EQ(ChooseNextFrame(detail, sphere, 1, 0.001f).get(), sphere.get());
  // Where cells are little smaller than the triangles a grid saves too little, and edge collapses make
  // the copy, from the original's own vertices.
  const MeshPtr near = ChooseNextFrame(detail, sphere, 1, 0.05f);
  ASSERT_NE(near.get(), sphere.get());
  EXPECT_LT(near->TriangleCount(), sphere->TriangleCount() * 9 / 10);
  EXPECT_TRUE(std::ranges::all_of(near->vertices, [&](const Vertex& v) {
    return std::ranges::any_of(sphere->vertices, [&](const Vertex& w) { return w.position == v.position; });
  }));
  EXPECT_EQ(detail.Choose(sphere, 1, 0.3f).get(), sphere.get());  // asked for, not yet made
  const MeshPtr far = ChooseNextFrame(detail, sphere, 1, 0.3f);
  ASSERT_NE(far.get(), sphere.get());
  // The same pointer again shows that a finished copy is kept and not made anew for each call.
  EXPECT_EQ(detail.Choose(sphere, 1, 0.3f).get(), far.get());
  const MeshPtr farther = ChooseNextFrame(detail, sphere, 1, 1);
  EXPECT_LT(farther->TriangleCount(), far->TriangleCount());
  EXPECT_LT(far->TriangleCount(), sphere->TriangleCount());
  // Scaled up, the same error needs a finer copy.
  EXPECT_GT(ChooseNextFrame(detail, sphere, 10, 1)->TriangleCount(), farther->TriangleCount());
  EXPECT_EQ(ChooseNextFrame(detail, sphere, 1, 0)->TriangleCount(), sphere->TriangleCount());

  const MeshPtr box = Box(Vec3(1)).ToMesh();  // too few triangles to gain by
  EXPECT_EQ(ChooseNextFrame(detail, box, 1, 1).get(), box.get());
}

TEST(MeshDetail, MakesCopiesWithinAFramesBudgetForTheNext) {
  MeshDetail detail;
  const MeshPtr big = Sphere(1, 64).ToMesh(), small = Sphere(1, 32).ToMesh();
  // The budget is one triangle short of what the big mesh needs, while the small one fits. The big
  // one is asked for first, and must not keep the small one from getting its copy.
  detail.StartFrame(big->TriangleCount() - 1);
  EXPECT_EQ(detail.Choose(big, 1, 0.5f).get(), big.get());  // drawn as it is until there is time
  EXPECT_EQ(detail.Choose(small, 1, 0.5f).get(), small.get());
  detail.StartCopies();
  detail.FinishCopies();
  EXPECT_NE(detail.Choose(small, 1, 0.5f).get(), small.get());
  EXPECT_EQ(detail.Choose(big, 1, 0.5f).get(), big.get());
  // A budget of exactly the mesh's triangle count is enough.
  detail.StartFrame(big->TriangleCount());
  EXPECT_EQ(detail.Choose(big, 1, 0.5f).get(), big.get());
  detail.StartCopies();
  EXPECT_EQ(detail.Choose(small, 1, 1).get(), small.get());  // none asked for while copies are made
  detail.FinishCopies();
  const MeshPtr copy = detail.Choose(big, 1, 0.5f);
  EXPECT_NE(copy.get(), big.get());
  detail.StartFrame(0);
  EXPECT_EQ(detail.Choose(big, 1, 0.5f).get(), copy.get());  // made copies cost nothing
  detail.FinishCopies();
  EXPECT_EQ(detail.Choose(small, 1, 1).get(), small.get());  // and none were asked for
}

TEST(MeshDetail, SpreadsEdgeCollapsesOverFrames) {
  MeshDetail detail;
  const MeshPtr first = Sphere(1, 32).ToMesh(), second = Sphere(1, 32).ToMesh();
  detail.Choose(first, 1, 0.05f);
  detail.Choose(second, 1, 0.05f);
  detail.FinishCopies();  // the grid saves too little on both; only the first has been collapsed
  EXPECT_NE(detail.Choose(first, 1, 0.05f).get(), first.get());
  EXPECT_EQ(detail.Choose(second, 1, 0.05f).get(), second.get());
  // The second mesh has waited its turn and is collapsed in this round.
  detail.FinishCopies();
  EXPECT_NE(detail.Choose(second, 1, 0.05f).get(), second.get());
}

TEST(MeshDetail, CopiesFollowChangesUntilTheyComeTooOften) {
  MeshDetail detail;
  const MeshPtr mesh = Sphere(1, 64).ToMesh();
  const size_t whole = ChooseNextFrame(detail, mesh, 1, 0.5f)->TriangleCount();
  for (int change = 1; change <= 3; ++change) {
    *mesh = *Sphere(1, 32).ToMesh();
    // The assignment above replaced the old revision along with the content, so the new one is set
    // after it. The pointer stays the same, and it is the revision that marks the copy as out of
    // date.
    mesh->revision = change;
    const MeshPtr chosen = ChooseNextFrame(detail, mesh, 1, 0.5f);
    EXPECT_NE(chosen.get(), mesh.get());
    // The new sphere has fewer triangles than the first, so a copy made from it has no reason to
    // exceed the first copy.
    EXPECT_LE(chosen->TriangleCount(), whole);
  }
  // Three changes were followed; with the fourth the mesh is drawn as it is.
  ++mesh->revision;
  EXPECT_EQ(ChooseNextFrame(detail, mesh, 1, 0.5f).get(), mesh.get());
}

TEST(MeshDetail, ForgetsCopiesOfMeshesThatAreGone) {
  MeshDetail detail;
  MeshPtr mesh = Sphere(1, 64).ToMesh();
  // Held weakly, so that the test itself does not keep the copy alive. It must not be the
  // original, which would expire with the reset below and prove nothing about copies.
  const std::weak_ptr<Mesh> copy = ChooseNextFrame(detail, mesh, 1, 0.5f);
  ASSERT_NE(copy.lock().get(), mesh.get());
  mesh.reset();
  // Losing the original does not free the copy at once; that waits for FreeUnused.
  EXPECT_FALSE(copy.expired());
  detail.FreeUnused();
  EXPECT_TRUE(copy.expired());
}

TEST(MeshDetail, LetsGoOfCopiesNotDrawnForTwoSecondsAndMakesThemAgain) {
  MeshDetail detail;
  const MeshPtr passed = Sphere(1, 64).ToMesh(), followed = Sphere(1, 48).ToMesh();
  const std::weak_ptr<Mesh> left = ChooseNextFrame(detail, passed, 1, 0.5f);
  const std::weak_ptr<Mesh> kept = ChooseNextFrame(detail, followed, 1, 0.5f);
  ASSERT_NE(left.lock().get(), passed.get());
  // Each round chooses only the followed mesh, so its copy stays in use while the other one ages.
  // Unused copies are freed once, after the whole batch of frames.
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      detail.StartFrame(SIZE_MAX);
      EXPECT_EQ(detail.Choose(followed, 1, 0.5f).get(), kept.lock().get());
      detail.FinishCopies();
    }
    detail.FreeUnused();
  };
  // At 60 frames a second, 120 frames are two seconds, and a copy of that age is still kept. One
  // frame more lets it go. Both originals are still held here, so age is the only reason.
  frames(120);
  EXPECT_FALSE(left.expired());
  frames(1);
  EXPECT_TRUE(left.expired());
  EXPECT_FALSE(kept.expired());
  // Asked for again, it is made again for the next frame.
  const MeshPtr again = ChooseNextFrame(detail, passed, 1, 0.5f);
  EXPECT_NE(again.get(), passed.get());
  EXPECT_LT(again->TriangleCount(), passed->TriangleCount());
}

}  // namespace
}  // namespace palun
