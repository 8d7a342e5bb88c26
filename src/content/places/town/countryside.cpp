// Rice fields, groves and the houses behind the streets, on all the land that is left.
#include "content/places/town/buildings.h"
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr Vec2 kPlot = kRiceField;
constexpr Color kFlooded = Color::Hex(0x8CC4C4);
// From young to ripe.
constexpr std::array<uint32_t, 5> kCrops{0x74C844, 0x8ED446, 0xAEDC48, 0xD2DC4C, 0xEED25A};

// Rows of rice plants for one plot, pale so that they can be tinted. Each plant is a fan of leaves
// that arch out from one foot; near by a leaf bends at its middle, further off it is a single blade.
struct Planting {
  float rowGap, plantGap;
  float low, high;  // heights of the leaves' tips
  float width;      // of a leaf at its foot
  int leaves;
};

class RiceSower {
 public:
  explicit RiceSower(bool bent) : bent_(bent) {}

  Shape Sow(const Planting& planting) {
    Random random;
    for (float z = 1.5f; z < kPlot.y - 1; z += planting.rowGap) {
      for (float x = 1.2f - kPlot.x / 2; x < kPlot.x / 2 - 1.2f; x += planting.plantGap) {
        const Vec3 foot{x + random.Float(-0.08f, 0.08f), 0, z + random.Float(-0.12f, 0.12f)};
        const float turn = random.Float(0, 360);
        for (int leaf = 0; leaf < planting.leaves; ++leaf) {
          const float yaw = turn + 360.0f * float(leaf) / float(planting.leaves) + random.Float(-25, 25);
          Leaf(foot, yaw, random.Float(18, 42), random.Float(planting.low, planting.high), planting.width);
        }
      }
    }
    return std::move(shape_);
  }

 private:
  // Leaning `lean` degrees from upright, out towards `yaw`, and seen from both sides.
  void Leaf(Vec3 foot, float yaw, float lean, float height, float width) {
    const Vec3 out = Euler(0, yaw, 0) * kForward, side = Euler(0, yaw + 90, 0) * kForward * (width / 2);
    const auto along = [&](float share, float bend) {
      return foot + (out * SinDeg(lean * bend) + kUp * CosDeg(lean * bend)) * (height * share);
    };
    const Vec3 tip = along(1, 1.6f);
    const auto first = uint32_t(shape_.vertices.size());
    const Color base = kWhite.Shaded(0.55f), middle = kWhite.Shaded(0.82f);
    if (bent_) {
      const Vec3 knee = along(0.55f, 0.6f);
      shape_.vertices.insert(shape_.vertices.end(), {{foot - side, kUp, {}, base},
                                                     {foot + side, kUp, {}, base},
                                                     {knee - side * 0.7f, kUp, {}, middle},
                                                     {knee + side * 0.7f, kUp, {}, middle},
                                                     {tip, kUp, {}, kWhite}});
      for (const uint32_t corner : {0, 2, 1, 1, 2, 3, 2, 4, 3}) shape_.indices.push_back(first + corner);
      for (const uint32_t corner : {0, 1, 2, 1, 3, 2, 2, 3, 4}) shape_.indices.push_back(first + corner);
    } else {
      shape_.vertices.insert(
          shape_.vertices.end(),
          {{foot - side * 1.4f, kUp, {}, base}, {foot + side * 1.4f, kUp, {}, base}, {tip, kUp, {}, kWhite}});
      for (const uint32_t corner : {0, 2, 1, 0, 1, 2}) shape_.indices.push_back(first + corner);
    }
  }

  bool bent_;
  Shape shape_;
};

class Farmer {
 public:
  explicit Farmer(Site& site)
      : site_(site),
        rice_(site.scenery.Define(RicePlants(false))),
        seedlings_(site.scenery.Define(RicePlants(true))) {}

  // A plot whose front edge has its middle at the pose, if the land is free.
  void Sow(const Pose& plot, bool withStalks) {
    constexpr float kDyke = 0.5f, kOverlap = 2.5f;
    const Vec2 min{-kPlot.x / 2, 0}, max{kPlot.x / 2, kPlot.y};
    if (!site_.land.IsFree({plot, min + kOverlap, max - kOverlap})) return;
    site_.land.Claim({plot, min, max});

    Random& random = site_.random;
    const float ripeness =
        Noise(Vec2(plot.position.x, plot.position.z) / 90.0f) * 0.55f + random.Float(0, 0.44f);
    const bool flooded = random.Chance(0.2f);
    const Color crop = Color::Hex(kCrops[flooded ? 0 : size_t(ripeness * kCrops.size())]);
    // Under grown rice the ground is in the leaves' shade.
    const Color bed = flooded ? kFlooded : crop.Shaded(0.62f);
    site_.scenery.Place(Prefab().Add(Fabric::Field, bed, Patch(min + kDyke, max - kDyke)), plot);
    if (withStalks) site_.scenery.Plant(flooded ? seedlings_ : rice_, plot, 1, crop);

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
  SceneryBuilder::PropId rice_, seedlings_;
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

// Grown rice stands thick and knee high; the young plants in a flooded plot are short and far apart,
// with the water showing between them.
PropKind RicePlants(bool young) {
  const Planting planting =
      young ? Planting{1.15f, 0.75f, 0.18f, 0.3f, 0.06f, 3} : Planting{1.0f, 0.5f, 0.36f, 0.58f, 0.12f, 4};
  Planting far = planting;
  far.leaves = 2;
  return {.levels = {{RiceSower(true).Sow(planting).ToMesh(), 0, 18},
                     {RiceSower(false).Sow(far).ToMesh(), 18, 55}},
          .castsShadows = false};
}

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
