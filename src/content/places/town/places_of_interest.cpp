// Where the landmarks and the spots that the game uses are.
#include "content/places/town/landmarks.h"
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr float kFrontage = 10;  // from the middle of the long straight to the lots beside it

// Puts a landmark on the left (-1) or right of the long straight.
Pose Erect(Site& site, const Landmark& landmark, float side, float z) {
  Pose pose = Facing({side * kFrontage, 0, z}, side * 90);
  site.scenery.Place(landmark.prefab, pose);
  site.land.Claim({pose, {-landmark.lot.x / 2, -1}, {landmark.lot.x / 2, landmark.lot.y}});
  return pose;
}

// The first thing a player sees is not left to chance. Only low things stand before the house for sale
// and the car park, so that both show from the start.
void DressStart(Site& site) {
  SignAtlas& signs = site.scenery.signs;
  Random random(7);
  for (int i = 0; i < 4; ++i)
    Erect(site, {Shophouse(signs, random, i), kShophouseLot}, -1, -1 - 6 * float(i));
  for (int i = 0; i < 2; ++i) Erect(site, {FoodStall(signs, i), {6, 12}}, 1, 13 - 6 * float(i));
  Erect(site, {House(random), kHouseLot}, 1, -3);

  using enum Flora::Species;
  for (const Vec2& at :
       {Vec2(-25, 5), Vec2(-26, 17), Vec2(19, 9), Vec2(31, 50), Vec2(31, 68), Vec2(-14, 43)}) {
    site.flora.Plant(ShadeTree, {at.x, 0, at.y});
  }
  for (const Vec2& at : {Vec2(11, 3.5f), Vec2(13, 20), Vec2(13, 36), Vec2(30, 42), Vec2(30, 59), Vec2(30, 76),
                         Vec2(-25, 11), Vec2(-25, 24), Vec2(12, 100), Vec2(12, 132), Vec2(24, 100)}) {
    site.flora.Plant(Palm, {at.x, 0, at.y});
  }
  for (float z = 4; z < 25; z += 1.6f) site.flora.Plant(Bush, {-24.5f, 0, z});

  // Forecourts get no lamps from the road, so these stand between them.
  const Prefab lamp = StreetLamp(signs, 4.5f);
  for (const Vec2& at : {Vec2(-1, 2.3f), Vec2(1, 10), Vec2(-1, 41.5f), Vec2(1, 36), Vec2(1, 81), Vec2(1, 116),
                         Vec2(-1, 224)}) {
    site.scenery.Place(lamp, Facing({at.x * (kFrontage - 0.5f), 0, at.y}, at.x * 90));
  }
}

// An empty square that ends in a painted wall.
void LaySquare(Site& site) {
  constexpr float kWallZ = 78, kWidth = 18, kLength = 38;
  Prefab square;
  square.Add(Fabric::Paving, Color::Hex(0xD2BFA0), Patch({-kWidth / 2, -kLength}, {kWidth / 2, 0}));
  square.Add(Fabric::Plain,
             Grounded(Cuboid({-kWidth / 2, 0, 0}, {kWidth / 2, 3.6f, 2}), Color::Hex(0xC8603A), 0, 3));
  square.Block({-kWidth / 2, 0, 0}, {kWidth / 2, 3.6f, 2})
      .Pool({0, 0, -8}, 12, kLampPool)
      .Pool({0, 0, -26}, 12, kLampPool);
  const SignDesign mural{"AWAS TEMBOK!", "", Color::Hex(0xF5C22B), kIron};
  square.Add(Fabric::Sign, site.scenery.signs.Board(mural, {12, 2}, 96).Move({0, 2, -0.06f}));
  const Pose wall{{kFrontage + kWidth / 2, 0, kWallZ}};
  site.scenery.Place(square, wall);
  site.land.Claim({wall, {-kWidth / 2 - 1, -kLength}, {kWidth / 2 + 14, 6}});
  site.layout.crashWall = wall;
}

// On a lane of its own beside the straight. It curves up from level, so that the foot is no bump.
void BuildRamp(Site& site) {
  constexpr float kLength = 14, kHeight = 1.8f, kHalfWidth = 3, kRunUp = 60, kLanding = 125;
  constexpr int kPieces = 7;
  const Pose foot{{13, 0, 365}};
  const auto edge = [](int i, float x) {
    // Past the lip it falls away again, gently enough to be ridden from behind.
    if (i > kPieces) return Vec3(x, 0, kLength + 9);
    const float t = float(i) / kPieces;
    return Vec3(x, kHeight * t * (0.25f + 0.75f * t), kLength * t);
  };
  Prefab ramp;
  Shape floor;
  for (int i = 0; i <= kPieces; ++i) {
    const Vec3 near = edge(i, kHalfWidth), far = edge(i + 1, kHalfWidth);
    const Shape deck = Quad(edge(i + 1, -kHalfWidth), far, near, edge(i, -kHalfWidth));
    const auto skirt = [](Vec3 top) { return Vec3(top.x + top.y, 0, top.z); };
    const Shape sides = Quad(near, far, skirt(far), skirt(near)).Mirror();
    ramp.Add(Fabric::Sign, site.scenery.signs.Lit(deck, i % 2 ? kIron : Color::Hex(0xF5B81F)))
        .Plain(kConcrete, sides);
    floor.Add(deck).Add(sides);
  }
  ramp.Add(Fabric::Paving, kConcrete, Patch({-6, -kRunUp}, {6, kLanding}));
  const Shape chevron = Quad({0, 0, 2.4f}, {1.6f, 0, 1}, {1.6f, 0, 0}, {0, 0, 1.4f}).Mirror();
  ramp.Add(Fabric::Marking, Color::Hex(0xF08A1C), chevron.Copy().Move({0, 0, -40}).RepeatAlong({0, 0, 8}, 5));
  const Prefab lamp = StreetLamp(site.scenery.signs, 4.5f);
  for (float z = -kRunUp; z < kLanding; z += 26) {
    ramp.Add(lamp, {6.5f, 0, z}, 90);
    site.flora.Plant(Flora::Species::Palm, foot.position + Vec3(8, 0, z + 13));
  }
  site.scenery.Place(ramp, foot);
  site.scenery.AddFloor(floor.Move(foot.position));
  site.land.Claim({foot, {-6, -kRunUp}, {9, kLanding + 10}});
  site.layout.ramp = foot;
}

}  // namespace

void PlaceLandmarks(Site& site) {
  TownLayout& layout = site.layout;
  SignAtlas& signs = site.scenery.signs;
  layout.start = {{-1.8f, 0, -4}};

  const Pose park = Erect(site, CarPark(signs), -1, 14);
  layout.pickupSpot = Within(park, Facing({-4, 0, 3.5f}, 90));
  layout.workshop = Within(Erect(site, LoweringWorkshop(signs), -1, 33), {kForward * kWorkshopBayDepth});
  layout.houseFront = Within(Erect(site, Villa(), 1, 28), {-kForward});
  layout.gateWidth = kVillaGateWidth;
  layout.propsSpot = Within(park, {{5, 0, 8}});
  Erect(site, Mosque(signs), 1, 116);
  Erect(site, PetrolStation(signs), -1, 205);
  layout.ghostSpot =
      Within(Erect(site, Graveyard(signs), -1, 400), Facing(kBanyanFoot - kForward * 5.0f, 180));
  LaySquare(site);
  BuildRamp(site);
  DressStart(site);

  for (const float z : {-235.0f, 160.0f}) {
    site.scenery.Place(WelcomeArch(signs), {{0, 0, z}});
    site.land.Claim({{{0, 0, z}}, {-13, -2}, {13, 2}});
  }
  const Prefab bunting = Bunting(signs);
  for (const float z : {-100.0f, -50.0f, 38.2f, 238.0f, 295.0f, 815.0f})
    site.scenery.Place(bunting, {{0, 0, z}});

  layout.destinations = {{"Masjid", {0, 0, 116}},
                         {"SPBU", {0, 0, 205}},
                         {"Jembatan", {0, 0, RiverLine(0)}},
                         {"Sawah", {250, 0, 780}},
                         {"Kampung Timur", {1200, 0, 420}},
                         {"Pasar", {120, 0, 90}}};
}

}  // namespace palun::town
