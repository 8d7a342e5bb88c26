// Rice fields and groves, on all the land that is left.
#include "content/places/town/buildings.h"
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr Vec2 kPlot{24, 30};
// From flooded through young to ripe.
constexpr std::array<uint32_t, 6> kCrops{0x9CCFC8, 0x86CC4A, 0x6FC23C, 0x9FD848, 0xC4DC4E, 0xE8CE58};

void SowPaddy(Site& site, Vec3 corner, const Prefab& hut) {
  constexpr float kDyke = 0.6f;
  const float ripeness = Noise(Vec2(corner.x, corner.z) / 90.0f) * 0.6f + site.random.Float(0, 0.39f);
  const Color crop = Color::Hex(kCrops[size_t(ripeness * kCrops.size())]);
  site.scenery.Add(Fabric::Field, crop, Patch(Vec2(kDyke), kPlot - kDyke).Move(corner));
  if (site.random.Chance(0.025f))
    site.scenery.Place(hut, {corner});
  else if (site.random.Chance(0.07f))
    site.flora.Plant(Flora::Species::Palm, corner);
}

void PlantGrove(Site& site, Vec3 corner, int trees) {
  Random& random = site.random;
  for (int i = 0; i < trees; ++i) {
    const Vec3 position = corner + Vec3(random.Float(0, kPlot.x), 0, random.Float(0, kPlot.y));
    if (!site.land.TryClaim(position, 3.5f)) continue;
    site.flora.Plant(random.Chance(0.45f) ? Flora::Species::Palm : Flora::Species::ShadeTree, position,
                     1.25f);
  }
}

}  // namespace

void FillCountryside(Site& site) {
  const Prefab hut = FieldHut();
  for (float z = kMapMin.y; z < kMapMax.y; z += kPlot.y) {
    for (float x = kMapMin.x; x < kMapMax.x; x += kPlot.x) {
      const Vec3 corner{x, 0, z};
      if (IsBuiltUp(corner)) {
        PlantGrove(site, corner, 1);
      } else if (Noise(Vec2(x, z) / 130.0f + 40.0f) > 0.8f) {
        PlantGrove(site, corner, 2);
      } else if (site.land.IsFree({{corner}, Vec2(0), kPlot})) {
        SowPaddy(site, corner, hut);
      }
    }
  }
}

}  // namespace palun::town
