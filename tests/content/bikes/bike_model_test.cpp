#include "content/bikes/bike_model.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace palun {
namespace {

class BikeModelTest : public testing::Test {
 protected:
  BikeModel Build(int bike, bool shown = true) {
    return BuildBikeModel(app->GetScene().AddObject("Holder").SetActive(shown), bike);
  }
  static MeshPtr MeshOf(Object* object) { return object->Get<MeshRenderer>()->mesh; }

  std::unique_ptr<App> app = MakeTestApp();
};

TEST(BikeDesigns, KeepWhatSavedGamesRelyOn) {
  std::set<std::string_view> names;
  std::vector<int> automatics;
  for (int i = 0; const BikeDesign& design : BikeDesigns()) {
    names.insert(design.name);
    if (design.IsAutomatic()) automatics.push_back(i);
    EXPECT_EQ(design.price == 0, i++ == 0) << design.name;
  }
  EXPECT_EQ(names.size(), 37u);  // a name is the key of the bike's ownership
  EXPECT_THAT(automatics,
              testing::ElementsAre(4, 5, 6, 7, 9, 12, 16, 17, 20, 22, 25, 26, 28, 29, 31, 32, 33, 36));
  EXPECT_EQ(RimColors().size(), 18u);
  for (int slot = 0; slot < kBikeSlotCount; ++slot) {
    for (int i = 0; const PartDesign& part : PartDesigns(BikeSlot(slot)))
      EXPECT_EQ(part.price == 0, i++ == 0) << part.name;
  }
}

TEST_F(BikeModelTest, EveryPieceOfEveryBikeHasAUniqueNameAndASoundMesh) {
  for (int bike = 0; bike < int(BikeDesigns().size()); ++bike) {
    const BikeModel model = Build(bike);
    std::set<std::string> names;
    std::set<MaterialPtr> used;
    model.root->ForEach([&](Object& object) {
      SCOPED_TRACE(fmt::format("bike {}, {}", bike, object.Name()));
      EXPECT_TRUE(names.insert(object.Name()).second);
      const auto* renderer = object.SetActive(true).Get<MeshRenderer>();
      if (!renderer) return;
      ASSERT_TRUE(renderer->mesh);
      EXPECT_EQ(renderer->mesh->indices.empty(), object.Name() == "Box 0");
      EXPECT_TRUE(std::ranges::all_of(renderer->mesh->vertices,
                                      [](const Vertex& v) { return IsFinite(v.position + v.normal); }));
    });
    for (Object* panel : model.panels) {
      for (const int slot : {0, 1}) {
        if (MeshOf(panel)->sections[slot].count > 0) used.insert(panel->Get<MeshRenderer>()->materials[slot]);
      }
    }
    EXPECT_EQ(used, (std::set{BikePaint(*app, bike, 0), BikePaint(*app, bike, 1)})) << bike;
    EXPECT_NEAR(model.rearTyre->Get<MeshRenderer>()->WorldBounds().min.y, 0, 0.004f) << bike;
    EXPECT_THAT(model.frontWheel->Position(), IsNear(model.layout.FrontAxle(), 1e-4f));
    EXPECT_THAT(model.rightGrip->Position(), IsNear(model.layout.grip, 1e-4f));
  }
}

TEST_F(BikeModelTest, OnlyWhatIsShownIsModelledAndOnlyOnce) {
  const BikeModel model = Build(0, false);
  const auto& exhausts = model.Entries(BikeSlot::Knalpot);
  EXPECT_FALSE(MeshOf(model.body));
  model.root->Parent()->SetActive(true);
  EXPECT_TRUE(MeshOf(exhausts[0][0]));
  EXPECT_FALSE(MeshOf(exhausts[1][0]));
  EXPECT_EQ(MeshOf(Build(0).body), MeshOf(model.body));
}

TEST_F(BikeModelTest, ARepaintedRivalLeavesThePlayersPaintAlone) {
  BikeModel player = Build(0), rival = Build(0);
  Repaint(rival, kBlack);
  EXPECT_EQ(rival.body->Get<MeshRenderer>()->materials[0]->color, kBlack);
  EXPECT_EQ(player.body->Get<MeshRenderer>()->materials[0]->color, BikeDesigns()[0].paint);
}

TEST_F(BikeModelTest, APhotoReadsUprightAndUnmirroredOnBothFlanks) {
  const MeshPtr mesh = MeshOf(Build(0).Entries(BikeSlot::Decal)[0][0]);
  ASSERT_GT(mesh->sections[0].count, 0u);
  for (uint32_t i = 0; i < mesh->sections[0].count; i += 3) {
    const Vertex &a = mesh->vertices[mesh->indices[i]], &b = mesh->vertices[mesh->indices[i + 1]];
    const Vec3 step = b.position - a.position;
    const float viewersRight = a.position.x + b.position.x > 0 ? step.z : -step.z;
    ASSERT_GE((b.uv.x - a.uv.x) * viewersRight, 0);
    ASSERT_LE((b.uv.y - a.uv.y) * step.y, 0);
  }
}

// The plate under a box must lie on the tail: its underside on the highest point of the bodywork
// beneath it, neither floating over it nor sunk into it, and not far out behind the tail's tip.
TEST_F(BikeModelTest, EveryBoxSitsOnARackPlateThatRestsOnTheTail) {
  constexpr float kMostBehindTheTail = 0.07f;
  // The plate's edges, outside the rails under it and inside the boxes above it.
  const auto onEdge = [](const Vertex& v) {
    return std::abs(v.position.x) > 0.08f && std::abs(v.position.x) < 0.11f;
  };
  for (int bike = 0; bike < int(BikeDesigns().size()); ++bike) {
    const BikeModel model = Build(bike);
    for (int entry = 1; entry < int(PartDesigns(BikeSlot::Box).size()); ++entry) {
      SCOPED_TRACE(fmt::format("bike {}, box {}", bike, entry));
      model.Show(BikeSlot::Box, entry);
      const MeshPtr box = MeshOf(model.Entries(BikeSlot::Box)[entry][0]);
      float underside = 1e9f;
      for (const Vertex& v : box->vertices) {
        if (onEdge(v)) underside = std::min(underside, v.position.y);
      }
      Vec2 plate{1e9f, -1e9f};  // its rear and front, along the bike
      float halfWidth = 0, front = -1e9f;
      for (const Vertex& v : box->vertices) {
        if (onEdge(v) && v.position.y < underside + 0.008f) {
          plate = {std::min(plate.x, v.position.z), std::max(plate.y, v.position.z)};
        }
        if (onEdge(v) && v.position.y < underside + 1e-4f)
          halfWidth = std::max(halfWidth, std::abs(v.position.x));
        if (v.position.y > underside + 0.02f) front = std::max(front, v.position.z);
      }
      float body = -1e9f;
      for (Object* panel : {model.panels[1], model.panels[2]}) {
        for (const Vertex& v : MeshOf(panel)->vertices) {
          if (std::abs(v.position.x) < halfWidth + 1e-3f && v.position.z > plate.x && v.position.z < plate.y)
            body = std::max(body, v.position.y);
        }
      }
      EXPECT_GT(plate.y - plate.x, 0.15f);
      EXPECT_NEAR(underside - body, 0.005f, 0.006f);
      EXPECT_LT(model.layout.tail.z - plate.x, kMostBehindTheTail);
      EXPECT_LT(front, model.layout.seatEnd.z);  // what stands on the plate keeps clear of the seat
    }
  }
}

using Cells = std::set<std::pair<int, int>>;

// The cells of a grid, `cell` wide, that the parts cover in a view, which takes a point of the bike to
// (across, up).
Cells Cover(const std::vector<BikeModel::Link>& parts, float cell, Vec2 (*view)(Vec3)) {
  Cells cells;
  for (const Object* part : parts) {
    const Mesh& mesh = *part->Get<MeshRenderer>()->mesh;
    const Mat4& toBike = part->WorldMatrix();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      std::array<Vec2, 3> corner;
      for (size_t k = 0; k < 3; ++k)
        corner[k] = view(Vec3(toBike * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1))) / cell;
      const auto side = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      };
      const float area = side(corner[0], corner[1], corner[2]);
      if (std::abs(area) < 1e-6f) continue;
      const Vec2 low = glm::floor(glm::min(glm::min(corner[0], corner[1]), corner[2])),
                 high = glm::ceil(glm::max(glm::max(corner[0], corner[1]), corner[2]));
      for (float x = low.x; x < high.x; ++x) {
        for (float y = low.y; y < high.y; ++y) {
          const Vec2 middle{x + 0.5f, y + 0.5f};
          bool inside = true;
          for (size_t k = 0; k < 3; ++k) inside &= side(corner[k], corner[(k + 1) % 3], middle) * area >= 0;
          if (inside) cells.insert({int(x), int(y)});
        }
      }
    }
  }
  return cells;
}

// What a bike's bodywork and seat cover cover in its side view.
Cells Silhouette(const BikeModel& model, float cell) {
  std::vector<BikeModel::Link> parts = model.panels;
  parts.push_back(model.Entries(BikeSlot::Jok)[0][0]);
  return Cover(parts, cell, [](Vec3 p) { return Vec2(p.z, p.y); });
}

// A contact sheet of the bikes from the front tells the bikes of a family apart by their headlamps: no
// two share a face, as long as the family has faces enough. Retro scooters keep to round lamps, of
// which there are three: one, a pair, and a big one over a small one.
TEST_F(BikeModelTest, EachBikeOfAFamilyHasAHeadlampOfItsOwn) {
  constexpr float kCell = 0.005f, kAlike = 0.2f;  // share of the cells that two faces may differ in
  const auto shapesOf = [](BikeFamily family) { return family == BikeFamily::RetroScooter ? 3 : 8; };
  std::map<BikeFamily, std::vector<std::pair<int, Cells>>> faces;  // of each family, the faces unlike
  std::map<BikeFamily, int> bikes;
  std::string alike;
  for (int bike = 0; bike < int(BikeDesigns().size()); ++bike) {
    const BikeFamily family = BikeDesigns()[bike].family;
    ++bikes[family];
    const BikeModel model = Build(bike);
    const Cells face =
        Cover({model.Entries(BikeSlot::Biled)[0][0]}, kCell, [](Vec3 p) { return Vec2(p.x, p.y); });
    ASSERT_FALSE(face.empty()) << BikeDesigns()[bike].name;
    const auto like = std::ranges::find_if(faces[family], [&](const auto& seen) {
      Cells both;
      std::ranges::set_intersection(face, seen.second, std::inserter(both, both.end()));
      const size_t either = face.size() + seen.second.size() - both.size();
      return float(either - both.size()) < kAlike * float(either);
    });
    if (like == faces[family].end()) {
      faces[family].emplace_back(bike, face);
    } else {
      alike += fmt::format("{} looks like {}; ", BikeDesigns()[bike].name, BikeDesigns()[like->first].name);
    }
  }
  for (const auto& [family, count] : bikes)
    EXPECT_GE(int(faces[family].size()), std::min(count, shapesOf(family))) << int(family) << ": " << alike;
}

// A contact sheet of the bikes from the side tells the bikes of a family apart by their outline, not
// only by their paint: the tops of any two differ clearly along a fair length of the bike.
TEST_F(BikeModelTest, EachBikeOfAFamilyHasAnOutlineOfItsOwn) {
  constexpr float kCell = 0.02f;
  constexpr int kClearly = 2, kFairLength = 10;  // in cells
  std::vector<std::pair<int, std::map<int, int>>> seen;
  for (int bike = 0; bike < int(BikeDesigns().size()); ++bike) {
    std::map<int, int> top;  // of each column of cells along the bike
    for (const auto& [z, y] : Silhouette(Build(bike), kCell))
      top[z] = std::max(top.contains(z) ? top[z] : y, y);
    for (const auto& [other, theirs] : seen) {
      if (BikeDesigns()[other].family != BikeDesigns()[bike].family) continue;
      int apart = 0;
      for (int z = std::min(top.begin()->first, theirs.begin()->first);
           z <= std::max(top.rbegin()->first, theirs.rbegin()->first); ++z) {
        const auto mine = top.find(z);
        const auto its = theirs.find(z);
        const bool inMine = mine != top.end(), inIts = its != theirs.end();
        apart += inMine && inIts ? std::abs(mine->second - its->second) >= kClearly : inMine || inIts;
      }
      EXPECT_GE(apart, kFairLength) << BikeDesigns()[other].name << " and " << BikeDesigns()[bike].name;
    }
    seen.emplace_back(bike, top);
  }
}

TEST_F(BikeModelTest, TheSuspensionFollowsTheWheels) {
  const BikeModel model = Build(0);
  Object& arm = *model.Entries(BikeSlot::Arm)[0][0];
  Object& caliper = *model.Entries(BikeSlot::Kaliper)[0][0];
  const Vec3 armEnd = arm.ToLocalPoint(model.rearWheel->Position());
  model.root->SetWorldPose({{5, 1, 2}, Euler(-20, 70, 30)});
  model.steering->SetLocalRotation(Euler(0, 25, 0));
  model.mounts[0]->SetLocalPosition({0, 0, -0.1f});
  for (Object* wheel : {model.frontWheel, model.rearWheel})
    wheel->SetLocalPose({kUp * 0.06f, Euler(100, 0, 0)});
  RunFrames(*app, 1);
  EXPECT_THAT(arm.ToWorldPoint(armEnd), IsNear(model.rearWheel->Position(), 1e-3f));
  EXPECT_THAT(caliper.Position(), IsNear(model.frontWheel->Position(), 1e-3f));
}

}  // namespace
}  // namespace palun
