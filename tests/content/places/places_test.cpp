/*
 * Builds the town, the race strip and the garage in a test scene and measures them as a rider
 * would meet them: rays down for the ground's height, level rays for the distance to an obstacle,
 * spheres for the room around a spot. The crowd is judged through its instanced renderers, by
 * vertex colours, bounds and placements. One test turns a whole strip into bytes to compare baking
 * on one thread with baking on four. Each fixture test has an app of its own, whose error log must
 * be empty at the end.
 */
#include <map>
#include <set>
#include <span>

#include "content/people/anatomy.h"
#include "content/places/garage_room.h"
#include "content/places/race_strip.h"
#include "content/places/town.h"
#include "engine/core/parallel.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace palun {
namespace {

class PlacesTest : public testing::Test {
 protected:
  // A sign that does not fit its texture is reported in the log.
  void TearDown() override { EXPECT_THAT(app->GetLog().Lines(LogLevel::Error), testing::IsEmpty()); }

  // Searches from 5 m above the point to 5 m below it. Where there is no ground the answer is
  // -1000, far enough off to fail each check made here.
  float GroundHeight(Vec3 at) {
    const auto hit = physics.Raycast({at + kUp * 5.0f, -kUp}, 10, {.layers = MaskOf(Layer::Ground)});
    return hit ? hit->point.y : -1000;
  }
  // How far a wheel at knee height gets before it meets an obstacle.
  float FreeRun(Vec3 from, Vec3 direction, float limit) {
    // A run that meets nothing returns the limit itself, so callers can test for a clear way with
    // an exact comparison.
    const auto hit =
        physics.Raycast({from + kUp * 0.6f, direction}, limit, {.layers = MaskOf(Layer::Default)});
    return hit ? hit->distance : limit;
  }
  // The sphere's centre is a metre up, so a radius above 1 dips below the road; colliders on the
  // ground layer are not asked for and do not count.
  bool IsClear(Vec3 at, float radius) {
    return physics.OverlapSphere(at + kUp, radius, {.layers = MaskOf(Layer::Default)}).empty();
  }

  std::unique_ptr<App> app = MakeTestApp();
  Physics& physics = app->Service<Physics>();
};

// Measures to the line's points, not to the stretches between them. As neighbours are at most 10 m
// apart, a spot on the line is within 5 m of one.
bool IsOn(const TownRoad& road, Vec3 point) {
  return std::ranges::any_of(road.centreLine, [&](Vec3 p) { return Distance(p, point) <= 5; });
}

TEST_F(PlacesTest, EveryRoadOfTheTownIsLevelClearAndJoinedToTheOthers) {
  const TownLayout town = BuildTown(app->GetScene());
  std::vector<TownRoad> roads = town.streets;
  roads.push_back(town.ring);
  // Repeating the first point closes the ring, so that the stretch from its last point back to the
  // start is checked too.
  roads.back().centreLine.push_back(town.ring.centreLine.front());
  const auto roadsAt = [&](Vec3 point) {
    return std::ranges::count_if(roads, [&](const TownRoad& road) { return IsOn(road, point); });
  };

  for (const auto& [line, width] : roads) {
    for (size_t i = 1; i < line.size(); ++i) {
      SCOPED_TRACE(testing::PrintToString(line[i]));
      ASSERT_LE(Distance(line[i - 1], line[i]), 10);
      // Half the width and a metre to spare: a road 8 m wide needs a radius of 5.
      ASSERT_TRUE(IsClear(line[i], width / 2 + 1));
      const Vec3 across = Cross(kUp, Normalize(line[i] - line[i - 1])) * (width / 2);
      for (const float side : {-1.0f, 0.0f, 1.0f})
        ASSERT_NEAR(GroundHeight(line[i] + across * side), 0, 0.01f);
    }
  }
  for (const TownRoad& street : town.streets) {
    // The street itself counts as one, so the second must be another road that it joins.
    EXPECT_GE(roadsAt(street.centreLine.front()), 2);
    EXPECT_GE(roadsAt(street.centreLine.back()), 2);
  }
  for (const auto& [name, position] : town.destinations) EXPECT_GE(roadsAt(position), 1) << name;
}

TEST_F(PlacesTest, TheTownsSpotsCanBeReachedAndItsEdgeCannotBePassed) {
  const TownLayout town = BuildTown(app->GetScene());
  // Starts the run a given way behind the pose and heads where the pose faces. The ramp's run,
  // begun 60 m behind it with a limit of 180, therefore has to be clear for 120 m beyond.
  const auto approach = [&](const Pose& pose, float from, float limit) {
    const Vec3 forward = pose.rotation * kForward;
    return FreeRun(pose.position - forward * from, forward, limit);
  };
  EXPECT_EQ(approach(town.start, 0, 300), 300);
  EXPECT_EQ(approach(town.ramp, 60, 180), 180);
  EXPECT_GT(GroundHeight(town.ramp.position + town.ramp.rotation * kForward * 13.0f), 1);
  EXPECT_NEAR(approach(town.crashWall, 35, 50), 35, 0.1f);
  EXPECT_EQ(approach(town.workshop, 15, 18), 18);
  EXPECT_EQ(approach(town.pickupSpot, 0, 6), 6);
  EXPECT_TRUE(IsClear(town.pickupSpot.position, 3));
  EXPECT_TRUE(IsClear(town.propsSpot.position, 5));
  EXPECT_TRUE(IsClear(town.ghostSpot.position, 2));

  // Shut, the gate must stop the run less than 3 m past the pose, as 5 of its metres lie before
  // it. With the gate gone the same run goes its full 12 m, so nothing else was in the way.
  EXPECT_LT(approach(town.houseFront, 5, 12), 8);
  town.houseGate->SetActive(false);
  EXPECT_EQ(approach(town.houseFront, 5, 12), 12);

  for (float yaw = 0; yaw < 360; yaw += 15) {
    // The ray flies level at a height of 500 m, so the wall has to reach at least that far up.
    const auto wall = physics.Raycast({kUp * 500.0f, Euler(0, yaw, 0) * kForward}, 3000);
    ASSERT_TRUE(wall) << yaw;
    EXPECT_LT(town.limits.DistanceTo(wall->point), 0.5f) << yaw;
    // Drops the point to y = 0 and pulls it in by a thousandth: a wall 1000 m out is tested 1 m
    // inside, where there must still be ground.
    EXPECT_GT(GroundHeight(wall->point * Vec3(0.999f, 0, 0.999f)), -1) << yaw;
  }
}

TEST_F(PlacesTest, TheRaceStripIsAClosedLevelCorridorWithThePodiumInShot) {
  const RaceStripLayout strip = BuildRaceStrip(app->GetScene());
  const Vec3 start = strip.start.position, forward = strip.start.rotation * kForward,
             right = Cross(kUp, forward);
  EXPECT_THAT(strip.finish.position, IsNear(start + forward * kRaceStripLength, 0.01f));
  EXPECT_NEAR(FreeRun(start, forward, 6000), kRaceStripLength + kRaceStripRunOff, 1);
  EXPECT_THAT(FreeRun(start, -forward, 100), testing::AllOf(testing::Ge(25), testing::Lt(100)));
  // Begins in the 25 m behind the start that the check above has shown to be free.
  for (float distance = -25; distance < kRaceStripLength + kRaceStripRunOff; distance += 37) {
    const Vec3 point = start + forward * distance;
    ASSERT_NEAR(GroundHeight(point), 0, 0.01f) << distance;
    // The two sides are added, so the line need not run down the middle; a side with no wall would
    // count as 20.
    ASSERT_NEAR(FreeRun(point, right, 20) + FreeRun(point, -right, 20), kRaceStripWidth, 0.1f) << distance;
  }
  const Pose& camera = strip.finishCamera;
  for (const Pose& step : strip.podium) {
    EXPECT_LT(Angle(camera.rotation * kForward, step.position - camera.position), 15);
    EXPECT_LT(Angle(step.rotation * kForward, camera.position - step.position), 25);
  }
}

// The crowd is not one person many times over: its faces and hands come in several of the skins.
TEST_F(PlacesTest, TheRaceCrowdHasSeveralSkins) {
  BuildRaceStrip(app->GetScene());
  std::set<size_t> skins;
  for (const InstancedRenderer* crowd : app->GetScene().FindAllOfType<InstancedRenderer>()) {
    for (const Vertex& vertex : crowd->mesh->vertices) {
      // The tones are converted to the vertices' own colour type first, so that the match can be
      // exact.
      const auto tone =
          std::ranges::find(anatomy::kSkinTones, vertex.color, [](Color c) { return Color32(c); });
      if (tone != anatomy::kSkinTones.end()) skins.insert(tone - anatomy::kSkinTones.begin());
    }
  }
  EXPECT_GE(skins.size(), 4);
}

// The stands are not columns of a few colours. Far off, which is most of what they show, the crowd comes
// in many looks, and no one look dresses more than a quarter of it.
TEST_F(PlacesTest, TheRaceCrowdComesInManyLooks) {
  BuildRaceStrip(app->GetScene());
  std::map<std::set<uint32_t>, size_t> wearers;  // of each look's colours
  size_t everyone = 0;
  for (const InstancedRenderer* renderer : app->GetScene().FindAllOfType<InstancedRenderer>()) {
    // Figures with no least distance are the ones shown close by; only the far ones are counted
    // here.
    if (renderer->minDistance == 0) continue;
    std::set<uint32_t> look;
    bool person = false;
    for (const Vertex& vertex : renderer->mesh->vertices) {
      const Color32 c = vertex.color;
      look.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
      person |= std::ranges::count(anatomy::kSkinTones, vertex.color, [](Color t) { return Color32(t); }) > 0;
    }
    if (!person) continue;
    // Meshes with the same set of colours count as one look, even if their poses differ.
    wearers[look] += renderer->placements.size();
    everyone += renderer->placements.size();
  }
  EXPECT_GE(wearers.size(), 10u);
  // Multiplying avoids a rounded quarter: of 400 people, no look may dress more than 100.
  for (const auto& [look, count] : wearers) EXPECT_LE(count * 4, everyone) << look.size() << " colours";
}

// Close by, the crowd is the game's own figure in several poses, each of whom keeps moving on the spot.
TEST_F(PlacesTest, TheRaceCrowdIsPeopleInSeveralPosesWhoMoveAsTheyWatch) {
  const RaceStripLayout strip = BuildRaceStrip(app->GetScene());
  std::vector<InstancedRenderer*> near;
  std::set<std::tuple<int, int, int>> poses;  // the figure's top, bottom and front, in decimetres
  for (InstancedRenderer* renderer : app->GetScene().FindAllOfType<InstancedRenderer>()) {
    const bool person = std::ranges::any_of(renderer->mesh->vertices, [](const Vertex& v) {
      return std::ranges::count(anatomy::kSkinTones, v.color, [](Color c) { return Color32(c); }) > 0;
    });
    if (!person || renderer->minDistance > 0) continue;
    near.push_back(renderer);
    EXPECT_GT(renderer->mesh->TriangleCount(), 200u);
    const Bounds& bounds = renderer->mesh->GetBounds();
    // The casts cut towards zero: a top of 1.83, feet at 0 and a front at -0.15 give 18, 0 and -1.
    poses.insert({int(bounds.max.y * 10), int(bounds.min.y * 10), int(bounds.min.z * 10)});
  }
  EXPECT_GE(poses.size(), 4u);

  ASSERT_FALSE(near.empty());
  // Those near the camera, beside the second grandstand, move.
  app->GetScene()
      .AddObject("Eye", strip.start.position + strip.start.rotation * Vec3(4, 2, 28))
      .Add<Camera>();
  std::vector<std::vector<InstancedRenderer::Placement>> before;
  before.reserve(near.size());
  // The placements are copied, because the frames that follow change the renderers' own. They are
  // compared by index, so their order has to hold.
  for (const InstancedRenderer* renderer : near) before.push_back(renderer->placements);
  RunFrames(*app, 30);
  int moved = 0;
  for (size_t i = 0; i < near.size(); ++i) {
    for (size_t k = 0; k < before[i].size(); ++k) {
      const Mat4 &then = before[i][k].matrix, &now = near[i]->placements[k].matrix;
      moved += then != now;
      // Column 3 of the matrix is the position and column 1 the up axis.
      ASSERT_LT(Distance(Vec3(then[3]), Vec3(now[3])), 0.1f);  // on the spot
      ASSERT_LT(Angle(Vec3(then[1]), Vec3(now[1])), 10);       // and upright
    }
  }
  EXPECT_GT(moved, 20);
}

// Everything a place puts in a scene, as bytes: the meshes drawn and ridden on, the textures, the copies
// of props and the solids, in the order they were added.
std::string PlaceBytes(Scene& scene) {
  std::string bytes;
  const auto add = [&](const auto& values) {
    // Takes the memory as it lies, so the values must be contiguous and plain. An empty list adds
    // nothing, since sizeof does not evaluate its first element.
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0]));
  };
  std::set<const Texture*> textures;
  const auto addDrawn = [&](const MeshRenderer& renderer) {
    add(renderer.mesh->vertices);
    add(renderer.mesh->indices);
    for (const MaterialPtr& material : renderer.materials) {
      // A shared texture is written once, at its first wearer. Its address only tells it apart and
      // stays out of the bytes, as it would differ from one app to the next.
      if (material && material->texture && textures.insert(material->texture.get()).second)
        add(material->texture->image.pixels);
    }
  };
  scene.ForEachLive<MeshRenderer>(addDrawn);
  scene.ForEachLive<InstancedRenderer>([&](const InstancedRenderer& renderer) {
    addDrawn(renderer);
    add(renderer.placements);
  });
  scene.ForEachLive<MeshCollider>([&](const MeshCollider& collider) { add(collider.mesh->vertices); });
  scene.ForEachLive<BoxCollider>([&](const BoxCollider& box) {
    add(std::span(&box.Self().WorldMatrix(), 1));
    add(std::span(&box.size, 1));
  });
  return bytes;
}

// The strip's crowd is dressed on several threads; what comes out is the same as on one.
TEST_F(PlacesTest, ThePlacesAreTheSameToTheByteHoweverManyThreadsBakeThem) {
  const auto bake = [](int threads) {
    SetBakingThreads(threads);
    const std::unique_ptr<App> app = MakeTestApp();
    BuildRaceStrip(app->GetScene());
    return PlaceBytes(app->GetScene());
  };
  // The setting outlives this test, so the count found here is put back after the two bakes.
  const int threads = BakingThreads();
  const std::string alone = bake(1), together = bake(4);
  SetBakingThreads(threads);
  // Two empty strings would be equal as well; the size shows that there was something to compare.
  EXPECT_GT(alone.size(), 1'000'000u);
  EXPECT_TRUE(alone == together);
}

TEST_F(PlacesTest, TheGarageHasAFloor) {
  BuildGarageRoom(app->GetScene());
  EXPECT_NEAR(GroundHeight(kZero), 0, 0.01f);
}

}  // namespace
}  // namespace palun
