/*
 * Puts the town into a scene, split into a part baked under one asset name and a part made for
 * each scene. BakeTown runs the building steps on one Site and keeps the finished scenery, the
 * layout and a few loose meshes. BuildTown spawns that scenery, then adds the daylight, house
 * fittings and river as objects of the scene and records them in its own copy of the layout.
 */
#include "content/places/town.h"

#include "content/places/town/landmarks.h"
#include "content/places/town/site.h"
#include "engine/app.h"
#include "engine/modelling/painter.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

// All of the town that is the same in every scene.
struct BakedTown {
  Scenery scenery;
  TownLayout layout;
  MeshPtr gate, saleSign, river;
};

BakedTown BakeTown(App& app) {
  town::Site site(app);
  town::LayTerrain(site);
  town::LayRoads(site);
  town::PlaceLandmarks(site);
  town::LineRoads(site);
  town::FillCountryside(site);
  SignAtlas& signs = site.scenery.signs;
  // Drawn before Bake, into the atlas whose material the sign later takes from the baked scenery.
  // The post is added after the board is doubled, so there is one post, and it goes through Lit so
  // that the whole mesh can use that one material.
  Shape saleSign = signs.Board({"DIJUAL", "RUMAH SIAP HUNI", Color::Hex(0xFFE45C), Color::Hex(0xC41E24)},
                               {2.4f, 1.2f}, 96);
  saleSign.Move({0, 2.2f, -0.02f})
      .RepeatAround(kUp, 2)
      .Add(signs.Lit(Strut(kZero, kUp * 1.6f, 0.06f), town::kIron));
  return {site.scenery.Bake(), std::move(site.layout), town::VillaGate().ToMesh(), saleSign.ToMesh(),
          town::RiverSurface()};
}

Material Water() {
  constexpr int kSide = 128;
  auto ripples = std::make_shared<Texture>(Texture{.name = "Ripples", .image = Image(kSide, kSide)});
  Painter(ripples->image).EachPixel([](Vec2 pixel, Color) {
    const float crest = Noise(pixel * Vec2(8, 24) / float(kSide), 8);
    // Cubing narrows the crests: a noise of 0.5 gives only 0.125 of the light colour, so most of
    // the water stays dark.
    return Lerp(Color::Hex(0x3C9CB8), Color::Hex(0xA4DCE4), crest * crest * crest);
  });
  return {.name = "Water", .texture = ripples, .smoothness = 0.8f, .clearCoat = 0.6f};
}

void AddHouseFittings(Object& root, const BakedTown& baked, TownLayout& layout) {
  const Pose gate = Within(layout.houseFront, {kForward * 2.1f});
  layout.houseGate = &root.AddChild("House Gate", gate.position, gate.rotation);
  layout.houseGate->Add<MeshRenderer>(baked.gate, baked.scenery.MaterialOf(Fabric::Detail)).maxDistance = 150;
  // The box is 2 m high and its centre is raised by 1 m, so it stands on the ground.
  layout.houseGate->Add<BoxCollider>(Vec3(layout.gateWidth, 2, 0.3f), kUp).moves = true;

  const Pose sign = Within(layout.houseFront, Facing({5, 0, 0.6f}, -50));
  layout.houseSaleSign = &root.AddChild("Sale Sign", sign.position, sign.rotation);
  layout.houseSaleSign->Add<MeshRenderer>(baked.saleSign, baked.scenery.MaterialOf(Fabric::Sign));
}

}  // namespace

TownLayout BuildTown(Scene& scene) {
  App& app = scene.GetApp();
  const auto baked = app.Assets().Borrow<BakedTown>("Town", [&] { return BakeTown(app); });
  Object& root = scene.AddObject("Town");
  baked->scenery.Spawn(root);

  // A copy, because the baked layout is shared, while the pointers filled in below belong to this
  // scene.
  TownLayout layout = baked->layout;
  layout.daylight = AddDaylight(scene, Euler(42, 28, 0));
  AddHouseFittings(root, *baked, layout);
  layout.water = &root.AddChild("River");
  layout.water->layer = Layer::Water;
  layout.water->Add<MeshRenderer>(baked->river, app.Assets().Get<Material>("Town/Water", Water))
      .castsShadows = false;
  return layout;
}

}  // namespace palun
