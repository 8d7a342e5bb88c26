/*
 * Builds the riding field: daylight, static scenery, and the solid ground, ramps and walls a bike
 * meets. GroundBuilder gathers the decorative pieces and bakes them into one Scenery, which
 * BuildTestGround takes from the App's assets and spawns. The colliders are added to the scene
 * separately, so the two halves agree only through shared constants and matching coordinates.
 * Moving a wall, stand or slope in one half means checking the other.
 */
#include "content/places/kit/daylight.h"
#include "content/places/kit/plants.h"
#include "content/places/kit/scenery.h"
#include "content/places/strip/trackside.h"
#include "content/test_grounds/test_grounds.h"
#include "engine/app.h"
#include "engine/modelling/painter.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

using namespace strip;

constexpr float kSlabSize = 8;
constexpr float kWallDistance = 600;   // from the origin to each of the four walls
constexpr float kApronHalfWidth = 40;  // the paved apron runs along +z from behind the start
constexpr float kApronBack = -40;      // metres behind the start
constexpr float kTile = 20;            // haze is worked out per vertex, so big surfaces come in tiles

TexturePtr PaintSlab() {
  Image image(128, 128, Color::Hex(0xC8C8C8));
  // The second pair is a size, so white covers pixels 1 to 126 and leaves a one-pixel grey joint
  // at the border. The two tinted squares then fill opposite quarters, 1 to 63 and 64 to 126.
  Painter(image)
      .Rect({1, 1}, {126, 126}, kWhite)
      .Rect({1, 1}, {63, 63}, Color::Hex(0xEBEBEB))
      .Rect({64, 64}, {63, 63}, Color::Hex(0xEBEBEB));
  return std::make_shared<Texture>(Texture{.name = "Slab", .image = std::move(image)});
}

// The scenery round the colliders: an apron of asphalt in a meadow, with a gantry at the start, boards,
// pennants, a pit corner and palms, and hills and a volcano beyond the walls.
class GroundBuilder {
 public:
  explicit GroundBuilder(App& app) : scenery_(app, {1024, 512}), flora_(scenery_) {}

  // Bake comes last because it takes in what the earlier steps added. LayLand and PlantTrees draw
  // from the same random_, so swapping them, or adding a draw to the hills, also changes the
  // trees.
  Scenery Build() {
    LayLand();
    LayApron();
    DressWalls();
    Decorate();
    PlantTrees();
    return scenery_.Bake();
  }

 private:
  void LayLand() {
    // kReach is 1100, giving 22 by 22 patches that carry the meadow well past the walls at 600.
    constexpr float kSide = 100, kReach = kWallDistance + 500;
    for (float z = -kReach; z < kReach; z += kSide) {
      for (float x = -kReach; x < kReach; x += kSide)
        scenery_.Add(Fabric::Soil, Patch({x, z}, {x + kSide, z + kSide}).Tint(MeadowColor));
    }
    // along takes -600, -300, 0, 300 and 600. Hills line both sides at each step, but those behind
    // the start stop at along = 0.
    for (float along = -kWallDistance; along <= kWallDistance; along += 300) {
      for (const float side : {-1.0f, 1.0f}) {
        const float height = random_.Float(40, 110);
        scenery_.Add(Fabric::Soil, Hill({220, height, 260}, random_.Next()).Move({side * 900, 0, along}));
        if (along > 0) continue;
        scenery_.Add(Fabric::Soil, Hill({260, height, 200}, random_.Next()).Move({along, 0, -900}));
      }
    }
    scenery_.Add(Fabric::Soil, Volcano({1150, 560, 520}).Move({-350, 0, 2100}));
  }

  void LayApron() {
    // The far wall is 4 m thick and centred on 600, so its near face is at 598. The last row
    // starts at 580 and is cut to 18 m to end there.
    const float front = kWallDistance - 2;
    for (float z = kApronBack; z < front; z += kTile) {
      for (float x = -kApronHalfWidth; x < kApronHalfWidth; x += kTile) {
        scenery_.Add(Fabric::Asphalt, Color::Hex(0x5E6068),
                     Patch({x, z}, {x + kTile, std::min(z + kTile, front)}));
      }
      const float to = std::min(z + kTile, front);
      scenery_.Add(Fabric::Paving, Color::Hex(0xC4C0B6),
                   Patch({kApronHalfWidth, z}, {kApronHalfWidth + 3, to}).Mirror());
      // Red and white kerbs, and the dashes of the middle line.
      for (float kerb = z; kerb < to; kerb += 2) {
        // Behind the start the remainder can be -1, which still counts as true: kerb -38 gives -19
        // % 2 = -1, red, and -40 gives 0, chalk. The stripes therefore alternate without a break
        // through z = 0.
        const Color colour = int(kerb / 2) % 2 ? kRed : kChalk;
        scenery_.Add(Fabric::Marking, colour,
                     Patch({kApronHalfWidth - 0.8f, kerb}, {kApronHalfWidth, kerb + 2}).Mirror());
      }
      scenery_.Add(Fabric::Marking, kChalk, Patch({-0.1f, z}, {0.1f, z + kTile / 2}));
      for (const float lane : {-16.0f, 16.0f})
        scenery_.Add(Fabric::Marking, kAmber, Patch({lane - 0.08f, z}, {lane + 0.08f, to}));
    }
    // 31 squares of 0.4 m span 12.4 m, so starting at -6.2 centres the line. The turn lays it
    // flat, and the 5 mm lift keeps it from flickering against the asphalt.
    scenery_.Add(Fabric::Marking,
                 Chequers({-6.2f, 0}, 0.4f, 31, 3).Rotate(90, 0, 0).Move({0, 0.005f, 19.4f}));
    scenery_.Add(Fabric::Marking, kChalk,
                 Patch({-15, 100}, {15, 100.4f}).Add(Patch({-15, 300}, {15, 300.4f})));
  }

  // A red and white band along the top of the far wall, with boards on its face by the apron.
  void DressWalls() {
    // The wall's face is at 598, so everything here sits a few centimetres nearer the rider to
    // avoid sharing its plane. The band also rises 5 cm above the wall's 5 m top.
    const float face = kWallDistance - 2.05f;
    scenery_.Add(Fabric::Plain,
                 Cuboid({-kWallDistance, 4.2f, face - 0.05f}, {kWallDistance, 5.05f, face}).Tint(kRed));
    for (int i = 0; i < 12; ++i) {
      // Centres run from -66 to 66; boards 11 m wide at 12 m steps leave 1 m between neighbours.
      const float x = -66 + 12 * float(i);
      scenery_.Add(Fabric::Sign, scenery_.signs.Board(Sponsor(i), {11, 2.2f}, 64).Move({x, 2, face - 0.08f}));
    }
  }

  void Decorate() {
    SignAtlas& signs = scenery_.signs;
    scenery_.Place(Gantry(signs, {"SIRKUIT UJI", "", kCharcoal, kAmber}), Facing({0, 0, 20}, 0));
    for (const float side : {-1.0f, 1.0f}) {
      const float edge = side * (kApronHalfWidth + 1.5f);
      for (int metres = 100; metres <= 500; metres += 100)
        scenery_.Place(DistanceBoard(signs, metres), Facing({edge, 0, float(metres)}, 0));
      // Restarts for each side, so pennants facing each other across the apron share a sponsor.
      int count = 0;
      for (float z = kApronBack + 5; z < kWallDistance - 10; z += 20)
        scenery_.Place(Pennant(Sponsor(count++).ground), Facing({edge, 0, z}, side < 0 ? 180 : 0));
    }
    // The pit corner behind the start.
    const std::array tents{kRed, Color::Hex(0x1F78D8), kAmber};
    for (size_t i = 0; i < tents.size(); ++i)
      scenery_.Place(Tent(tents[i]), Facing({-30 + 7 * float(i), 0, -30}, 0));
    // PlantTrees keeps clearings at z = 40 and z = 160 for these two stands; move them together.
    scenery_.Place(Grandstand(Color::Hex(0x1F78D8)), Facing({kApronHalfWidth + 8, 0, 40}, 90));
    scenery_.Place(Grandstand(kRed), Facing({-kApronHalfWidth - 8, 0, 160}, -90));
  }

  void PlantTrees() {
    for (const float side : {-1.0f, 1.0f}) {
      for (float z = -kWallDistance + 20; z < kWallDistance - 10; z += 9) {
        // The product of two random numbers crowds trees towards the apron: two draws of 0.5 put
        // one 15 m beyond the nearest line at 54 m, not 30 m.
        const Vec3 position{side * (kApronHalfWidth + 14 + 60 * random_.Float() * random_.Float()), 0, z};
        if (std::abs(z - 40) < 14 || std::abs(z - 160) < 14) continue;
        const bool palm = random_.Chance(0.6f);
        flora_.Plant(palm ? Flora::Species::Palm : Flora::Species::ShadeTree, position, 1.15f);
      }
    }
    for (float x = -kWallDistance + 30; x < kWallDistance - 30; x += 11) {
      if (std::abs(x) < kApronHalfWidth + 6) continue;
      flora_.Plant(random_.Chance(0.5f) ? Flora::Species::Bush : Flora::Species::Banana,
                   {x, 0, kWallDistance - 8}, 1.2f);
    }
  }

  // Must be declared before flora_, whose constructor takes it: members are initialised in
  // declaration order.
  SceneryBuilder scenery_;
  Flora flora_;
  Random random_{600};
};

}  // namespace

void BuildTestGround(Scene& scene) {
  App& app = scene.GetApp();
  AddDaylight(scene, Euler(48, 35, 0));
  // The builder runs only when the assets hold no "TestGround" yet, whereas the colliders below
  // are made on every call.
  app.Assets()
      .Get<Scenery>("TestGround", [&] { return GroundBuilder(app).Build(); })
      ->Spawn(scene.AddObject("Test Ground"));

  const TexturePtr slab = PaintSlab();
  const auto paved = [&](uint32_t color) {
    return std::make_shared<Material>(Material{.color = Color::Hex(color), .texture = slab});
  };
  // Adds a visible box with a collider of the same size. The name matters: "Wall" also brings the
  // tag that the wheeled bike's CrashSensor looks for, and a trigger reaching 5 cm beyond each
  // face.
  const auto block = [&](const char* name, uint32_t color, Vec3 size, Vec3 centre, float pitch = 0) {
    Object& object = scene.AddObject(name, centre, Euler(pitch, 0, 0));
    object.layer = Layer::Ground;
    object.Add<MeshRenderer>(Box(size).BoxUv(kSlabSize).ToMesh(), paved(color));
    object.Add<BoxCollider>(size);
    // A stop that falls between two of the crash sensor's windows goes unnoticed, so walls announce
    // themselves.
    if (object.Name() == "Wall") object.SetTag("Wall").Add<BoxCollider>(size + 0.1f).isTrigger = true;
  };

  Object& field = scene.AddObject("Field");
  field.layer = Layer::Ground;
  // A 4 m thick box centred 2 m down puts its top at y = 0, level with the drawn ground. It has no
  // renderer and reaches 800 m, beyond the walls.
  field.Add<BoxCollider>(Vec3(1600, 4, 1600), -kUp * 2.0f);

  // A negative pitch raises the +z end. The top's near edge lies about 0.1 m underground, so
  // wheels meet no lip, and its far edge stands about 2.1 m high.
  block("Ramp", 0xF5B81F, {8, 2, 14}, {-25, 0, 60}, -9);
  // The two slopes form one hill: up at 8 degrees, then down. Their top edges meet near z = 99 at
  // a height of about 8.1 m, so a change to pitch, length or centre opens a gap or step at the
  // crest.
  block("Slope", 0xB9B3A8, {16, 10, 60}, {25, -1, 70}, -8);
  block("Slope", 0xB9B3A8, {16, 10, 60}, {25, -1, 128}, 8);
  // These walls are 1204 m long to cover the corners, out to 602; the side walls are 1196 m and
  // fit between their inner faces at 598.
  for (const float z : {-kWallDistance, kWallDistance}) block("Wall", 0xC9C3B8, {1204, 5, 4}, {0, 2.5f, z});
  for (const float x : {-kWallDistance, kWallDistance}) block("Wall", 0xC9C3B8, {4, 5, 1196}, {x, 2.5f, 0});

  // Drawn only: with no collider, the cones mark a line without stopping a bike.
  Shape cones = Cone(0.25f, 0.04f, 0.8f).Move({8, 0.4f, 0}).Mirror().RepeatAlong(kForward * 16.0f, 37);
  scene.AddObject("Cones").Add<MeshRenderer>(
      cones.ToMesh(), std::make_shared<Material>(materials::Matte(Color::Hex(0xFF6A1A))));
}

}  // namespace palun
