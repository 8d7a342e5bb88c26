// What lines the roads: buildings, lamps, poles and wires, hoardings and trees.
#include "content/places/town/buildings.h"
#include "content/places/town/site.h"

namespace palun::town {
namespace {

using Species = Flora::Species;

constexpr float kBuildingLine = 3;  // from the edge of the asphalt
// Less than the building line, so lamps and poles stand on the pavement in front of the lots.
constexpr float kFurnitureLine = 2.5f;
constexpr int kAdvertPixels = 144;

// Buildings are modelled a few dozen times and placed hundreds of times.
struct Stock {
  // The models draw on the site's own random numbers, so changing these counts also changes what
  // is drawn for the rest of the town.
  explicit Stock(Site& site) {
    for (int i = 0; i < 40; ++i) houses.push_back(House(site.random));
    for (int i = 0; i < 32; ++i) shops.push_back(Shophouse(site.scenery.signs, site.random, i));
    for (int i = 0; i < 6; ++i) stalls.push_back(FoodStall(site.scenery.signs, i));
  }

  // Takes the models in turn. The shelves share one counter, which moves on even if the building
  // then finds no room: at 41 it gives house 1, shop 9 or stall 5. A shelf must not be empty.
  const Prefab& Next(const std::vector<Prefab>& shelf) { return shelf[placed++ % shelf.size()]; }

  std::vector<Prefab> houses, shops, stalls;
  size_t placed = 0;
};

// The spot by the road, if it is clear of junctions, the river and the landmarks' forecourts.
std::optional<Pose> FurnitureSpot(Site& site, const Course& road, float distance, float side) {
  const Pose pose = road.Beside(distance, side, kFurnitureLine);
  // A lot of no size, so a single point is tested. It lies 1.5 further out than the spot, 4 from
  // the asphalt, where a landmark's forecourt is already claimed.
  const bool clear =
      site.land.IsFree({pose, {0, 1.5f}, {0, 1.5f}}) && !site.IsAtJunction(road, pose.position, 3);
  return clear ? std::optional(pose) : std::nullopt;
}

void RaiseLamps(Site& site, const Course& road) {
  const Prefab lamp = StreetLamp(site.scenery.signs, road.isRing ? 4.5f : 3.5f);
  float side = 1;
  // The side changes at each step, whether or not a lamp fits, so a gap does not upset the
  // alternation. One side of the ring thus has a lamp every 44, and of a street every 68.
  for (float distance = 14; distance < road.Length(); distance += road.isRing ? 22 : 34) {
    if (const auto pose = FurnitureSpot(site, road, distance, side = -side)) site.scenery.Place(lamp, *pose);
  }
}

void StringWires(Site& site, const Pose& from, const Pose& to) {
  constexpr int kPieces = 4;
  constexpr float kSag = 0.9f;
  Shape wires;
  // Two hooks near the ends of the crossarm and one lower on the pole. They are turned with their
  // own pole, so the wires still meet both poles on a bend.
  for (const Vec3& hook : {Vec3(0, 8.7f, -0.8f), Vec3(0, 8.7f, 0.8f), Vec3(0, 7.3f, 0)}) {
    const auto at = [&](int i) {
      const float t = float(i) / kPieces;
      // The sag is a parabola, nothing at the poles and 0.9 halfway, with 0.675 at the quarters.
      // The points are already in world space, so the wires are added without a pose.
      return Lerp(Within(from, {hook}).position, Within(to, {hook}).position, t) -
             kUp * (4 * kSag * t * (1 - t));
    };
    for (int i = 0; i < kPieces; ++i) wires.Add(Strut(at(i), at(i + 1), 0.025f, 3));
  }
  site.scenery.Add(Fabric::Detail, kIron, wires);
}

void RaisePoles(Site& site, const Course& road) {
  constexpr float kSpan = 44;
  Prefab pole;
  pole.Plain(Color::Hex(0xB4AFA4), Strut(kZero, {0, 9, 0}, 0.15f))
      .Block({-0.15f, 0, -0.15f}, {0.15f, 9, 0.15f});
  pole.Detail(kIron, Strut({0, 8.6f, -1}, {0, 8.6f, 1}, 0.07f));
  std::optional<Pose> last;
  // Poles keep to the left. On the ring the lamps of that side start at 14 and also come every 44,
  // so a pole is always 11 short of a lamp.
  for (float distance = 3; distance < road.Length(); distance += kSpan) {
    const auto pose = FurnitureSpot(site, road, distance, -1);
    if (!pose) continue;
    site.scenery.Place(pole, *pose);
    // On a straight, one missing pole leaves 88 to span, which is under 110 and gets wires. Two
    // leave 132, and the line breaks off and starts afresh from this pole.
    if (last && Distance(last->position, pose->position) < kSpan * 2.5f) StringWires(site, *last, *pose);
    last = pose;
  }
}

bool Build(Site& site, const Course& road, const Prefab& building, const Pose& pose, Vec2 size) {
  // Both sides of the lot are tested at half its depth, so that a building does not reach into a
  // road that joins nearby. Until both tests pass nothing is claimed or placed, and a caller may
  // simply try elsewhere.
  for (const float x : {-size.x / 2, size.x / 2}) {
    if (site.IsAtJunction(road, Within(pose, {{x, 0, size.y / 2}}).position, kBuildingLine)) return false;
  }
  // Neighbours may touch, so only the inside of the lot has to be free.
  if (!site.land.IsFree({pose, {2.2f - size.x / 2, 0.7f}, {size.x / 2 - 2.2f, size.y}})) return false;
  // Claims mark whole cells, 2 wide, and so spill over the edge of a lot. The 2.2 left out at the
  // sides above is what lets the next lot in a row pass its test.
  site.land.Claim({pose, {-size.x / 2, 0}, {size.x / 2, size.y}});
  site.scenery.Place(building, pose);
  return true;
}

void PlantGarden(Site& site, const Pose& lot) {
  Random& random = site.random;
  const auto plant = [&](Species species, Vec3 at, float scale) {
    site.flora.Plant(species, Within(lot, {at}).position, scale);
  };
  // Comes to a palm in 42% of gardens, a shade tree in 28% and neither in 30%.
  if (random.Chance(0.7f))
    plant(random.Chance(0.6f) ? Species::Palm : Species::ShadeTree, {5.8f, 0, 1.8f}, 0.85f);
  plant(random.Chance(0.4f) ? Species::Banana : Species::Bush, {-5, 0, 2}, 0.9f);
}

const std::array<SignDesign, 4>& Adverts() {
  static const std::array<SignDesign, 4> adverts{
      {{"PAKAI HELM!", "KELUARGA MENUNGGU DI RUMAH", Color::Hex(0x1767C0), kWhite},
       {"KOPI GUNUNG", "PAHITNYA PAS, MANISNYA KAMU", Color::Hex(0x5A3018), kLamplight},
       {"OLI PRIMA", "MESIN AWET, TARIKAN ENTENG", Color::Hex(0xD62B2B), kWhite},
       {"WISATA PALUN", "SAWAH • SUNGAI • GUNUNG", Color::Hex(0x14894E), kWhite}}};
  return adverts;
}

// Paints both side walls of a shophouse; the one that a neighbour covers is never seen.
void PaintAdverts(Site& site, const Pose& shop) {
  const Shape advert = site.scenery.signs.Board(Adverts()[site.random.Int(0, 4)], {7.5f, 3}, kAdvertPixels);
  // The copy in front is repeated behind, then both are turned a quarter to face sideways. The
  // extra 0.05 keeps them off the wall.
  Shape both = advert.Copy().Move({0, 0, -kShophouseLot.x / 2 - 0.05f}).RepeatAround(kUp, 2);
  site.scenery.Place(Prefab().Add(Fabric::Sign, both.Rotate(0, 90, 0).Move({0, 2.9f, 6.6f})), shop);
}

// Builds on the next stretch of one side of a road, and returns its length.
float BuildFrontage(Site& site, Stock& stock, const Course& road, float distance, float side) {
  const auto lot = [&](float along) { return road.Beside(distance + along, side, kBuildingLine); };
  const Vec3 here = lot(0).position;
  if (!IsBuiltUp(here)) return 10;
  const bool isHighStreet = road.isRing || std::abs(here.z - 90) < 12;
  // On a high street this gives 36% shop rows, 19% stalls and 45% houses; elsewhere 4%, 10% and
  // 86%.
  if (site.random.Chance(isHighStreet ? 0.36f : 0.04f)) {
    const int units = site.random.Int(2, 5);
    int built = 0;
    // The row ends at the first unit that does not fit. Unit 0 is centred half a lot along, unit 2
    // two and a half.
    while (built < units && Build(site, road, stock.Next(stock.shops),
                                  lot((float(built) + 0.5f) * kShophouseLot.x), kShophouseLot))
      ++built;
    if (built > 1) {
      for (const float unit : {0.5f, float(built) - 0.5f}) PaintAdverts(site, lot(unit * kShophouseLot.x));
    }
    // The 1 matters when nothing was built: the caller adds this to its distance and would loop
    // forever on 0.
    return float(built) * kShophouseLot.x + 1;
  }
  if (site.random.Chance(isHighStreet ? 0.3f : 0.1f)) {
    // With no room it moves on by 1, and the next call draws the kind of building anew.
    if (!Build(site, road, stock.Next(stock.stalls), lot(3), kStallLot)) return 1;
    site.flora.Plant(site.random.Chance(0.5f) ? Species::ShadeTree : Species::Palm,
                     Within(lot(3), {{0, 0, 6}}).position);
    return kStallLot.x + 1.5f;
  }
  const Pose pose = lot(kHouseLot.x / 2);
  if (!Build(site, road, stock.Next(stock.houses), pose, kHouseLot)) return 1;
  PlantGarden(site, pose);
  return kHouseLot.x + 0.5f;
}

void RaiseHoardings(Site& site, const Course& ring) {
  // Counts only the hoardings that found a place. It picks both the side and the advert, so with
  // four adverts the first and third always stand on the left.
  size_t count = 0;
  for (float distance = 90; distance < ring.Length(); distance += 170) {
    const Pose pose = ring.At(distance, (count % 2 ? 1 : -1) * (ring.halfWidth + 9));
    // TryClaim comes last because it takes the land when it succeeds, which must not happen in
    // town.
    if (IsBuiltUp(pose.position) || !site.land.TryClaim({pose, {-5, -6}, {5, 2}})) continue;
    Prefab hoarding;
    hoarding.Plain(
        kIron, Cuboid({-5.15f, 4.35f, -0.1f}, {5.15f, 8.65f, 0.1f}).Add(Strut(kZero, {0, 4.4f, 0}, 0.35f)));
    const Shape face =
        site.scenery.signs.Board(Adverts()[count++ % Adverts().size()], {10, 4}, kAdvertPixels);
    hoarding.Add(Fabric::Sign, face.Copy().Move({0, 6.5f, -0.2f}).RepeatAround(kUp, 2));
    site.scenery.Place(hoarding.Block({-0.3f, 0, -0.3f}, {0.3f, 5, 0.3f}), pose);
  }
}

// Out of town, marker posts and an avenue keep something rushing past.
void PlantAvenue(Site& site, const Course& road, float side) {
  Prefab post;
  post.Detail(kPlaster, Walls({-0.08f, 0, -0.08f}, {0.08f, 0.7f, 0.08f}));
  post.Add(Fabric::Sign,
           site.scenery.signs.Lit(Walls({-0.08f, 0.7f, -0.08f}, {0.08f, 0.9f, 0.08f}), Color::Hex(0xF03A2A)));
  Random& random = site.random;
  for (float distance = 0; distance < road.Length(); distance += 13) {
    if (IsBuiltUp(road.At(distance).position)) continue;
    if (const auto spot = FurnitureSpot(site, road, distance, side); spot && road.isRing)
      site.scenery.Place(post, *spot);
    const float stagger = random.Float(0, 6);
    const Vec3 position = road.Beside(distance + stagger, side, random.Float(4.2f, 5.6f)).position;
    if (!site.land.IsFree({{position}, Vec2(-0.5f), Vec2(0.5f)}) || site.IsAtJunction(road, position, 4))
      continue;
    // The noise moves on by only 13 / 160, about 0.08, from one tree to the next, so that palms or
    // shade trees keep together in long runs. The two sides read different rows of it.
    const bool palms = Noise({distance / 160, side * 5}) < 0.6f;
    const Species tree = palms ? Species::Palm : Species::ShadeTree,
                  shrub = palms ? Species::Banana : Species::Bush;
    site.flora.Plant(random.Chance(0.62f) ? tree : shrub, position);
  }
}

}  // namespace

// Needs the roads laid and the landmarks' land claimed. Lamps and poles claim nothing, so they do
// not hold up the buildings. Avenues come after the frontage on their side and keep off its lots.
void LineRoads(Site& site) {
  for (const Course& road : site.roads) {
    RaiseLamps(site, road);
    RaisePoles(site, road);
  }
  Stock stock(site);
  // LayRoads puts the ring first in the list. That also gives it the first choice of land at the
  // corners.
  RaiseHoardings(site, site.roads.front());
  for (const Course& road : site.roads) {
    for (const float side : {-1.0f, 1.0f}) {
      // Stops a house's width before the end, so that a last house does not run past it.
      for (float distance = 0; distance < road.Length() - kHouseLot.x;)
        distance += BuildFrontage(site, stock, road, distance, side);
      PlantAvenue(site, road, side);
    }
  }
}

}  // namespace palun::town
