#include "content/places/town/site.h"
#include "support/test_app.h"

namespace palun::town {
namespace {

struct Stand {
  float cover;  // of the field, seen from above
  float tallest;
};

Stand Measure(const Mesh& mesh) {
  float area = 0, tallest = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::abs(Cross(b - a, c - a).y) / 2;
  }
  for (const Vertex& vertex : mesh.vertices) tallest = std::max(tallest, vertex.position.y);
  // Every leaf is drawn from both sides.
  return {area / 2 / (kRiceField.x * kRiceField.y), tallest};
}

// Grown rice hides a good part of its field under low leaves, also further off; the young rice of a flooded
// field is shorter still, and leaves most of the water open.
TEST(Rice, GrownRiceCoversItsFieldLowAndYoungRiceLeavesTheWaterOpen) {
  const PropKind grown = RicePlants(false), young = RicePlants(true);
  ASSERT_EQ(grown.levels.size(), 2);
  ASSERT_EQ(young.levels.size(), 2);
  const Stand nearGrown = Measure(*grown.levels[0].mesh), farGrown = Measure(*grown.levels[1].mesh);
  const Stand nearYoung = Measure(*young.levels[0].mesh);
  EXPECT_GT(nearGrown.cover, 0.1f);
  EXPECT_GT(farGrown.cover, nearGrown.cover * 0.4f) << "the field thins out further off";
  EXPECT_LT(nearGrown.tallest, 0.62f);
  EXPECT_LT(nearYoung.cover, 0.03f);
  EXPECT_LT(nearYoung.tallest, nearGrown.tallest * 0.6f);
  EXPECT_EQ(grown.levels[0].to, grown.levels[1].from) << "no gap between near and far";
}

}  // namespace
}  // namespace palun::town
