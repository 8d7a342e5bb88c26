// Rice fields, groves and the houses behind the streets, on all the land that is left.
#include "content/places/town/buildings.h"
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr Vec2 kPlot{24, 30};
constexpr Color kFlooded = Color::Hex(0x8CC4C4);
// From young to ripe.
constexpr std::array<uint32_t, 5> kCrops{0x74C844, 0x8ED446, 0xAEDC48, 0xD2DC4C, 0xEED25A};

// Rows of stalks for one plot, pale so that they can be tinted.
PropKind RiceRows() {
  constexpr float kRowGap = 1.9f, kTuft = 0.5f;
  Random random;
  Shape rows;
  for (float z = 1.5f; z < kPlot.y - 1; z += kRowGap) {
    for (float x = 1 - kPlot.x / 2; x < kPlot.x / 2 - 1.5f; x += kTuft) {
      const Vec3 tip{x + random.Float(0, kTuft), random.Float(0.45f, 0.75f), z + random.Float(-0.5f, 0.5f)};
      // Slanted, so that a row shows from its end as well.
      const Vec3 half{kTuft * 0.36f, 0, random.Float(-0.25f, 0.25f)}, foot{x + kTuft / 2, 0, z};
      const auto first = uint32_t(rows.vertices.size());
      const Color shade = kWhite.Shaded(0.68f);
      rows.vertices.insert(rows.vertices.end(),
                           {{foot - half, kUp, {}, shade}, {tip}, {foot + half, kUp, {}, shade}});
      rows.indices.insert(rows.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 1});
    }
  }
  return {.levels = {{rows.ToMesh(), 0, 50}}, .castsShadows = false};
}

class Farmer {
 public:
  explicit Farmer(Site& site) : site_(site), rice_(site.scenery.Define(RiceRows())) {}

  // A plot whose front edge has its middle at the pose, if the land is free.
  void Sow(const Pose& plot, bool withStalks) {
    constexpr float kDyke = 0.5f, kOverlap = 2.5f;
    const Vec2 min{-kPlot.x / 2, 0}, max{kPlot.x / 2, kPlot.y};
    if (!site_.land.IsFree({plot, min + kOverlap, max - kOverlap})) return;
    site_.land.Claim({plot, min, max});

    Random& random = site_.random;
    const float ripeness =
        Noise(Vec2(plot.position.x, plot.position.z) / 90.0f) * 0.55f + random.Float(0, 0.44f);
    const Color crop = Color::Hex(kCrops[size_t(ripeness * kCrops.size())]);
    const Color bed = random.Chance(0.2f) ? kFlooded : crop.Shaded(0.92f);
    site_.scenery.Place(Prefab().Add(Fabric::Field, bed, Patch(min + kDyke, max - kDyke)), plot);
    if (withStalks) site_.scenery.Plant(rice_, plot, 1, crop);

    const Pose corner = Within(plot, {{max.x, 0, max.y}});
    if (!site_.land.IsFree({corner, Vec2(3), Vec2(6)})) return;
    if (random.Chance(withStalks ? 0.12f : 0.02f)) {
      site_.scenery.Place(hut_, corner);
    } else if (random.Chance(0.07f)) {
      site_.flora.Plant(Flora::Species::Palm, corner.position);
    }
  }

 private:
  Site& site_;
  SceneryBuilder::PropId rice_;
  Prefab hut_ = FieldHut();
};

void PlantGrove(Site& site, Vec3 middle, int trees) {
  Random& random = site.random;
  for (int i = 0; i < trees; ++i) {
    const Vec3 position = middle + random.InCube() * Vec3(kPlot.x / 2, 0, kPlot.y / 2);
    if (!site.land.TryClaim(position, 3.5f)) continue;
    site.flora.Plant(random.Chance(0.45f) ? Flora::Species::Palm : Flora::Species::ShadeTree, position,
                     1.25f);
  }
}

void SettleBackLot(Site& site, Vec3 middle) {
  if (site.random.Chance(0.45f) && site.land.TryClaim(middle, 7)) {
    const Pose pose = Facing(middle, 90 * float(site.random.Int(0, 4)));
    site.scenery.Place(Cottage(site.random), pose);
  }
  PlantGrove(site, middle, 1);
}

void PlantRiverBanks(Site& site) {
  using enum Flora::Species;
  constexpr std::array kMix{Palm, Banana, Bush, Palm, Bush, ShadeTree, Banana};
  for (float x = kMapMin.x; x < kMapMax.x; x += site.random.Float(7, 16)) {
    const float side = site.random.Chance(0.5f) ? 1 : -1;
    const Vec3 position{x, 0, RiverLine(x) + side * (kRiverHalfWidth + 6)};
    if (site.land.TryClaim(position, 2))
      site.flora.Plant(kMix[site.random.Int(0, kMix.size())], position, 1.2f);
  }
}

}  // namespace

void FillCountryside(Site& site) {
  PlantRiverBanks(site);
  Farmer farmer(site);
  for (const Course& road : site.roads) {
    for (const float side : {-1.0f, 1.0f}) {
      for (float distance = 0; distance < road.Length(); distance += kPlot.x) {
        const Pose plot = road.Beside(distance, side, 6);
        if (!IsBuiltUp(plot.position)) farmer.Sow(plot, true);
      }
    }
  }
  for (float z = kMapMin.y; z < kMapMax.y; z += kPlot.y) {
    for (float x = kMapMin.x + kPlot.x / 2; x < kMapMax.x; x += kPlot.x) {
      const Vec3 middle{x, 0, z + kPlot.y / 2};
      if (IsBuiltUp(middle)) {
        SettleBackLot(site, middle);
      } else if (Noise(Vec2(x, z) / 130.0f + 40.0f) > 0.8f) {
        PlantGrove(site, middle, 2);
      } else {
        farmer.Sow({{x, 0, z}}, false);
      }
    }
  }
}

}  // namespace palun::town
