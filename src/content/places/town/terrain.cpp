// The ground, the river and the edge of the map.
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr float kStep = 40;  // between the ground's vertices
constexpr float kRiverDepth = 0.7f;
constexpr float kBedHalfWidth = 9;
constexpr float kWaterLevel = -0.25f;
constexpr float kApron = 240;  // ground that is drawn beyond the walls

// The ground's points at one x, from north to south, about `spacing` apart.
Path GroundColumn(float x, float spacing) {
  const float river = RiverLine(x), north = river + kRiverHalfWidth, south = river - kRiverHalfWidth;
  const float middle = RiverLine(0);
  const int northRows = int((kMapMax.y + kApron - middle) / spacing),
            southRows = int((middle - kMapMin.y + kApron) / spacing);
  Path column;
  for (int i = 0; i <= northRows; ++i)
    column.push_back({x, 0, Lerp(kMapMax.y + kApron, north, float(i) / float(northRows))});
  column.push_back({x, -kRiverDepth, river + kBedHalfWidth});
  column.push_back({x, -kRiverDepth, river - kBedHalfWidth});
  for (int i = 0; i <= southRows; ++i)
    column.push_back({x, 0, Lerp(south, kMapMin.y - kApron, float(i) / float(southRows))});
  return column;
}

std::vector<Shape> GroundPieces(float x, float spacing) {
  const Path west = GroundColumn(x, spacing), east = GroundColumn(x + kStep, spacing);
  std::vector<Shape> pieces;
  for (size_t i = 1; i < west.size(); ++i) pieces.push_back(Quad(west[i - 1], east[i - 1], east[i], west[i]));
  return pieces;
}

Color GroundColor(const Vertex& vertex) {
  return vertex.position.y < 0 ? Color::Hex(0xA8946A) : MeadowColor(vertex);
}

void LayGround(Site& site) {
  Shape floor;
  for (float x = kMapMin.x - kApron; x < kMapMax.x + kApron; x += kStep) {
    // Contacts need small triangles; the eye does not.
    for (const Shape& piece : GroundPieces(x, kStep)) floor.Add(piece);
    for (Shape& piece : GroundPieces(x, 4 * kStep)) site.scenery.Add(Fabric::Soil, piece.Tint(GroundColor));
  }
  site.scenery.AddFloor(floor);
  for (float x = kMapMin.x; x < kMapMax.x; x += 4)
    site.land.Claim({{{x, 0, RiverLine(x)}}, {0, -kRiverHalfWidth}, {4, kRiverHalfWidth}});
}

// A stone wall with woods and hills behind it; `middle` faces out of the map.
void CloseSide(Site& site, const Pose& middle, float halfLength) {
  // Far thicker than the 9 m that a bike covers in a step, and higher than any jump.
  constexpr float kThickness = 100, kHeight = 3000;
  site.scenery.Place(
      Prefab().Block({-halfLength - kThickness, -50, 0}, {halfLength + kThickness, kHeight, kThickness}),
      middle);

  Prefab wall;
  wall.Add(Fabric::Plain, Grounded(Panel({0, -1}, {kStep, 2.2f}, 0), Color::Hex(0xB5AC9A), 0, 2));
  wall.Plain(Color::Hex(0xA9553A), Panel({0, 2.2f}, {kStep, 2.5f}, 0));
  wall.Detail(Color::Hex(0x8F8878),
              Cuboid({0, -1, -0.1f}, {0.6f, 2.8f, 0.5f}).RepeatAlong({kStep / 4, 0, 0}, 4));
  for (float x = -halfLength; x < halfLength; x += kStep)
    site.scenery.Place(wall, Within(middle, {{x, 0, 0}}));

  Random& random = site.random;
  for (float x = -halfLength; x < halfLength; x += 16) {
    const auto species = random.Chance(0.7f) ? Flora::Species::ShadeTree : Flora::Species::Palm;
    site.flora.Plant(species, Within(middle, {{x, 0, random.Float(5, 22)}}).position, 1.5f, false);
  }
  for (float x = -halfLength; x <= halfLength; x += 190) {
    const Pose pose = Within(middle, {{x, 0, random.Float(150, 190)}});
    const Vec3 halfSize{random.Float(170, 260), random.Float(28, 70), 125};
    const Shape hill = Hill(halfSize, random.Next());
    site.scenery.Place(Prefab().Add(Fabric::Soil, hill), pose);
  }
}

}  // namespace

// It is straight and square to the ring road at both bridges, x = 0 and x = 1200.
float RiverLine(float x) { return 542 - 22 * CosDeg(x * 360 / 400); }

MeshPtr RiverSurface() {
  Path north, south;
  for (float x = kMapMin.x - kStep; x <= kMapMax.x + kStep; x += kStep) {
    north.push_back({x, kWaterLevel, RiverLine(x) + kRiverHalfWidth});
    south.push_back({x, kWaterLevel, RiverLine(x) - kRiverHalfWidth});
  }
  return Skin({north, south}).BoxUv(14).ToMesh();
}

void LayTerrain(Site& site) {
  LayGround(site);
  site.layout.limits = {{kMapMin.x, -kRiverDepth, kMapMin.y}, {kMapMax.x, 3000, kMapMax.y}};
  const Vec3 centre = site.layout.limits.Centre() * Vec3(1, 0, 1), half = site.layout.limits.Size() * 0.5f;
  CloseSide(site, Facing(centre + kForward * half.z, 0), half.x);
  CloseSide(site, Facing(centre + kRight * half.x, 90), half.z);
  CloseSide(site, Facing(centre - kForward * half.z, 180), half.x);
  CloseSide(site, Facing(centre - kRight * half.x, 270), half.z);
  site.scenery.Add(Fabric::Soil, Volcano({1150, 520, 560}).Move({130, 0, 2110}));
}

}  // namespace palun::town
