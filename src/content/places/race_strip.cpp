#include "content/places/race_strip.h"

#include "content/people/anatomy.h"
#include "content/people/crowd.h"
#include "content/places/kit/plants.h"
#include "content/places/strip/trackside.h"
#include "engine/app.h"
#include "engine/core/parallel.h"
#include "engine/render/mesh_detail.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

using namespace strip;

// The strip runs along +z. The finish camera's place is fixed, so the rest is arranged round it.
constexpr Vec3 kFinishCamera{318.57f, 3.4f, 276.07f};
constexpr float kFinishCameraPitch = 6.98f, kFinishCameraYaw = -173.2f;
constexpr float kPodiumDistance = 11;
constexpr Vec3 kStartLine{297, 0, 235 - kRaceStripLength};

// These are measured from the start line.
constexpr float kBackWall = -30;
constexpr float kEndWall = kRaceStripLength + kRaceStripRunOff;
constexpr float kDressed = kRaceStripLength + 800;  // the rest of the run-off is fields
constexpr float kStartGantry = 14;
constexpr float kHalfWidth = kRaceStripWidth / 2;
constexpr float kBay = 10;  // the length of one piece of road and barrier

constexpr float kFloodlightReach = 2.6f;
// Spectators closer than this are drawn whole, in coarse copies of this size of cell.
constexpr float kNearCrowd = 9;
constexpr float kNearCrowdDetail = 0.12f;
constexpr float kFarCrowd = 110;
constexpr float kGhostSpot = 130;  // among the trees on the left, where a rider sees it in the dark

constexpr std::array kTeamColors{kRed,   Color::Hex(0x1F78D8), kAmber, Color::Hex(0x1EA868),
                                 kChalk, Color::Hex(0xE85FA8)};

Pose Along(float distance, float offset = 0, float yaw = 0) {
  return Facing(kStartLine + Vec3(offset, 0, distance), yaw);
}

// Posts on alternate sides, 30 m apart, out to where the riders have slowed down. They stand in front of
// the grandstands, whose roofs are lower than their arms.
std::vector<Pose> FloodlightPosts() {
  std::vector<Pose> posts;
  float side = -1;
  for (float z = -25; z < kRaceStripLength + 420; z += 30, side = -side) {
    posts.push_back(Along(z, side * (kHalfWidth + 0.8f), side < 0 ? 0 : 180));
  }
  return posts;
}

Pose PodiumPose() {
  return Within(Facing(kFinishCamera * Vec3(1, 0, 1), kFinishCameraYaw), {kForward * kPodiumDistance});
}

class StripBuilder {
 public:
  // Its signs fill 544 rows of the page.
  explicit StripBuilder(App& app) : scenery_(app, {2048, 576}), flora_(scenery_) {}

  Scenery Build() {
    LayLand();
    LayTrack();
    Enclose();
    Decorate();
    SeatCrowd();
    PlantTrees();
    scenery_.Place(Podium(scenery_.signs), PodiumPose());
    return scenery_.Bake();
  }

 private:
  void LayLand() {
    constexpr float kSide = 100;
    for (float z = kBackWall - 500; z < kEndWall + 500; z += kSide) {
      for (float x = -500; x < 500; x += kSide) {
        scenery_.Add(Fabric::Soil, Patch({x, z}, {x + kSide, z + kSide}).Move(kStartLine).Tint(MeadowColor));
      }
    }
    for (float z = kBackWall - 400; z < kEndWall + 500; z += 260) {
      for (const float x : {-430.0f, 430.0f}) {
        const float height = random_.Float(40, 95);
        scenery_.Add(Fabric::Soil, Hill({170, height, 300}, random_.Next()).Move(Along(z, x).position));
      }
    }
    scenery_.Add(Fabric::Soil, Hill({600, 90, 200}, 1).Move(Along(kBackWall - 450).position));
    // Off to the left, so that the run-off passes it by and it still fills the view down the strip.
    scenery_.Add(Fabric::Soil, Volcano({700, 560, 520}).Move(Along(kRaceStripLength + 1420, -745).position));
  }

  void LayTrack() {
    Prefab bay;
    bay.Add(Fabric::Asphalt, Color::Hex(0x606168), Patch({-kHalfWidth, 0}, {kHalfWidth, kBay}));
    bay.Add(Fabric::Paving, Color::Hex(0xC4C0B6), Patch({kHalfWidth, 0}, {kHalfWidth + 4, kBay}).Mirror());
    bay.Add(Fabric::Marking, kChalk,
            Patch({kHalfWidth - 0.45f, 0}, {kHalfWidth - 0.3f, kBay})
                .Mirror()
                .Add(Patch({-0.07f, 0}, {0.07f, 4})));
    for (const float z : {0.0f, kBay / 2}) {
      const Vec3 foot{kHalfWidth, 0, z}, top{kHalfWidth + 0.12f, 0.85f, z}, along = kForward * (kBay / 2),
                                                                            back = kRight * 0.3f;
      Shape barrier = Quad(top + along, top, foot, foot + along)
                          .Add(Quad(top + along, top + along + back, top + back, top));
      bay.Plain(z > 0 ? kRed : kChalk,
                barrier.Add(Quad(top + back, top + back + along, foot + back + along, foot + back)).Mirror());
    }
    Shape floor;
    for (float z = kBackWall; z < kEndWall; z += kBay) {
      scenery_.Place(bay, Along(z));
      floor.Add(Patch({-kBay, z}, {kBay * 3, z + kBay}).Move(kStartLine));
    }
    scenery_.AddFloor(floor);
    scenery_.Add(Fabric::Marking, kChalk, Patch({-kHalfWidth, 1.5f}, {kHalfWidth, 1.9f}).Move(kStartLine));
    scenery_.Add(Fabric::Marking, Chequers({-4, 0}, 0.5f, 16, 4)
                                      .Rotate(90, 0, 0)
                                      .Move(Along(kRaceStripLength).position + kUp * 0.005f));
  }

  // The walls are far thicker than a step's travel and far higher than the barriers that stand for them.
  void Enclose() {
    constexpr float kHeight = 200, kThickness = 6, kEndThickness = 60;
    Prefab walls;
    for (const float side : {-1.0f, 1.0f}) {
      walls.Block({side * kHalfWidth, -5, kBackWall}, {side * (kHalfWidth + kThickness), kHeight, kEndWall});
    }
    scenery_.Place(walls, Along(0));
    Prefab end;
    end.Block({-20, -5, 0}, {20, kHeight, kEndThickness}).Add(Fabric::Plain, Chequers({-5, 0}, 1, 10, 3));
    scenery_.Place(end, Along(kEndWall));
    scenery_.Place(end, Along(kBackWall, 0, 180));
  }

  void Decorate() {
    SignAtlas& signs = scenery_.signs;
    scenery_.Place(StartGantry(signs), Along(kStartGantry));
    scenery_.Place(FinishGantry(signs), Along(kRaceStripLength));
    for (int i = 1; i < 4; ++i) scenery_.Place(Gantry(signs, Sponsor(i * 4)), Along(float(i) * 300 - 50));
    scenery_.Place(Gantry(signs, {"KURANGI KECEPATAN", "", kAmber, kCharcoal}),
                   Along(kRaceStripLength + 300));
    const Prefab post = Floodlight(kFloodlightReach);
    for (const Pose& pose : FloodlightPosts()) scenery_.Place(post, pose);
    for (const float side : {-1.0f, 1.0f}) {
      for (int metres = 100; metres < kRaceStripLength; metres += 100) {
        scenery_.Place(DistanceBoard(signs, metres), Along(float(metres), side * 6));
      }
      int count = 0;
      for (float z = kBackWall + 4; z < kDressed; z += 25) {
        scenery_.Place(Pennant(kTeamColors[count++ % 4]), Along(z, side * 7.6f, side < 0 ? 180 : 0));
      }
      for (float z = kBackWall + 3; z < kRaceStripLength + 60; z += 6) {
        const Shape banner =
            signs.Board(Sponsor(count++ / 3), {4.5f, 0.9f}).Move({0, 1.25f, -0.02f}).RepeatAround(kUp, 2);
        scenery_.Place(Prefab().Add(Fabric::Sign, banner), Along(z, side * (kHalfWidth + 0.45f), side * 90));
      }
    }
  }

  // The crowd's looks, each a pose in clothes, hair and skin of its own and drawn all at once: the game's
  // own figure close by, and a few prisms through the same pose further off. They come in groups of the
  // same pose: half in the teams' colours, the rest in what they wear any day or in a wardrobe's jacket.
  std::vector<std::vector<SceneryBuilder::PropId>> DressCrowd() {
    using enum CrowdPose;
    struct Kind {
      CrowdLook look;
      PropMotion motion;
    };
    constexpr Color kOwnJacket{0, 0, 0, 0}, kLinen = Color::Hex(0xF0EFEA), kDenim = Color::Hex(0x23305A),
                                            kBatik = Color::Hex(0x8B5A2B), kAsh = Color::Hex(0x8A8D92);
    const std::vector<std::vector<Kind>> groups = {
        {{{Sitting, 0, 6, 1, kTeamColors[0]}, {.sway = 3, .turn = 12}},
         {{Sitting, 5, 3, 2, kLinen}, {.sway = 2, .turn = 10}}},
        {{{Sitting, 2, 1, 3, kOwnJacket}, {.sway = 3, .turn = 12}}},
        {{{Cheering, 4, 4, 4, kTeamColors[2]}, {.sway = 4, .bounce = 0.06f}},
         {{Cheering, 1, 2, 0, kDenim}, {.sway = 4, .bounce = 0.05f}}},
        {{{Clapping, 1, 0, 2, kTeamColors[4]}, {.sway = 2, .turn = 8, .bounce = 0.02f}},
         {{Clapping, 3, 5, 1, kBatik}, {.sway = 2, .turn = 8, .bounce = 0.02f}}},
        {{{Waving, 3, 2, 0, kTeamColors[3]}, {.sway = 6, .turn = 10}}},
        {{{Leaning, 0, 5, 2, kTeamColors[5]}, {.sway = 2, .turn = 15}},
         {{Leaning, 4, 0, 3, kAsh}, {.sway = 2, .turn = 12}}},
    };
    // Each look's figures are made on a thread of their own, and then copied into this thread's heap, so
    // that the helpers' heaps hold only the work.
    std::vector<const Kind*> kinds;
    for (const std::vector<Kind>& group : groups) {
      for (const Kind& kind : group) kinds.push_back(&kind);
    }
    std::vector<std::array<Mesh, 2>> figures(kinds.size());
    ForEachTogether(kinds.size(), [&](size_t i) {
      figures[i] = {Coarsen(*CrowdPerson(kinds[i]->look).ToMesh(), kNearCrowdDetail),
                    *DistantCrowdPerson(kinds[i]->look).ToMesh()};
    });
    std::vector<std::vector<SceneryBuilder::PropId>> looks;
    size_t made = 0;
    for (const std::vector<Kind>& group : groups) {
      looks.emplace_back();
      for (const Kind& kind : group) {
        const auto [nearBy, farOff] = std::exchange(figures[made++], {});
        looks.back().push_back(
            scenery_.Define({.levels = {{std::make_shared<Mesh>(nearBy), 0, kNearCrowd},
                                        {std::make_shared<Mesh>(farOff), kNearCrowd, kFarCrowd}},
                             .motion = kind.motion}));
      }
    }
    return looks;
  }

  void SeatCrowd() {
    const std::vector<std::vector<SceneryBuilder::PropId>> looks = DressCrowd();
    // Of the groups in `among`, one at random, and its looks in turn.
    int turn = 0;
    const auto stand = [&](const Pose& group, Vec3 spot, std::initializer_list<int> among) {
      const Pose pose = Within(group, Facing(spot, random_.Float(-35, 35)));
      const auto& kinds = looks[size_t(among.begin()[random_.Int(0, int(among.size()))])];
      const float height = random_.Float(0.9f, 1.05f);
      scenery_.Plant(kinds[size_t(turn++) % kinds.size()], pose, height,
                     kWhite.Shaded(random_.Float(0.8f, 1)));
    };
    for (const float side : {-1.0f, 1.0f}) {
      int count = 0;
      for (const float z : {8, 28, 48, 590, 610, 1130, 1150, 1170, 1190}) {
        const Pose pose = Along(z, side * 8.5f, side * 90);
        scenery_.Place(Grandstand(kTeamColors[count++ % 2]), pose);
        for (int row = 0; row < kStandRows; ++row) {
          for (float x = -9; x < 9; x += random_.Float(0.65f, 1.7f))
            stand(pose, StandSeat(x, row), {0, 1, 2, 3, 4, 2});
        }
      }
      for (float z = 75; z < 1110; z += random_.Float(25, 55)) {
        if (std::abs(z - 600) < 30) continue;
        const Pose pose = Along(z, side * 6.2f, side * 90);
        for (float x = -5; x < 5; x += random_.Float(0.6f, 1.5f)) {
          const float back = random_.Float(0, 1.2f);
          if (back < 0.4f) {
            stand(pose, {x, 0, 0}, {5});  // on the barrier
          } else {
            stand(pose, {x, 0, back}, {2, 3, 4});
          }
        }
        if (random_.Chance(0.6f))
          scenery_.Place(Tent(kTeamColors[count++ % 5]), Within(pose, {kForward * 4.5f}));
      }
      for (int i = 0; i < 14; ++i)
        stand(PodiumPose(), {side * random_.Float(5, 9), 0, random_.Float(1, 6)}, {2, 3, 4});
    }
  }

  void PlantTrees() {
    for (const float side : {-1.0f, 1.0f}) {
      for (float z = kBackWall - 60; z < kDressed + 60; z += 7) {
        const Vec3 position = Along(z, side * (17 + 70 * random_.Float() * random_.Float())).position;
        if (Distance(position, PodiumPose().position) < 16) continue;
        flora_.Plant(random_.Chance(0.55f) ? Flora::Species::Palm : Flora::Species::ShadeTree, position, 1.2f,
                     false);
      }
    }
  }

  SceneryBuilder scenery_;
  Flora flora_;
  Random random_{1200};
};

// What the posts light at night: two meshes for the whole strip, and nothing at all by day.
Object& AddFloodlights(Object& root, const Scenery& scenery) {
  Shape lenses, beams;
  for (const Pose& post : FloodlightPosts()) {
    const Mat4 matrix = Compose(post.position, post.rotation);
    lenses.Add(FloodlightLens(kFloodlightReach).Transform(matrix));
    beams.Add(FloodlightBeam(kFloodlightReach).Transform(matrix));
  }
  Object& lamps = root.AddChild("Lampu Sorot").SetActive(false);
  auto& lit = lamps.AddChild("Lensa").Add<MeshRenderer>(
      lenses.ToMesh(), std::make_shared<Material>(Material{.name = "Floodlight", .unlit = true}));
  auto& light = lamps.AddChild("Cahaya").Add<MeshRenderer>(beams.ToMesh(), scenery.MaterialOf(Fabric::Glow));
  for (MeshRenderer* renderer : {&lit, &light}) renderer->castsShadows = renderer->receivesShadows = false;
  return lamps;
}

}  // namespace

RaceStripLayout BuildRaceStrip(Scene& scene) {
  App& app = scene.GetApp();
  Object& root = scene.AddObject("Race Strip");
  const auto scenery = app.Assets().Borrow<Scenery>("RaceStrip", [&] { return StripBuilder(app).Build(); });
  scenery->Spawn(root);

  // The sun comes from the side, so that it is in neither the riders' eyes nor the finish camera's.
  RaceStripLayout layout{.start = Along(0),
                         .finish = Along(kRaceStripLength),
                         .finishCamera = {kFinishCamera, Euler(kFinishCameraPitch, kFinishCameraYaw, 0)},
                         .ghostSpot = Along(kGhostSpot, -kHalfWidth - 7, 90),
                         .daylight = AddDaylight(scene, Euler(56, 115, 0))};
  // Floodlit signs stay bright on the side away from the sun.
  layout.daylight.environment->nightGlow = kSignGlowByDay;
  layout.floodlights = &AddFloodlights(root, *scenery);
  for (size_t i = 0; i < kPodiumTops.size(); ++i)
    layout.podium[i] = Within(PodiumPose(), Facing(kPodiumTops[i], 180));

  const auto lit = std::make_shared<Material>(Material{.name = "Start Light", .unlit = true});
  for (size_t i = 0; i < layout.startLights.size(); ++i) {
    layout.startLights[i] = &root.AddChild("Start Light", Along(kStartGantry).position).SetActive(false);
    layout.startLights[i]->Add<MeshRenderer>(StartLight(int(i)).ToMesh(), lit);
  }
  return layout;
}

}  // namespace palun
