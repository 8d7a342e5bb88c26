// The road plan, its asphalt and paint, and the bridges.
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr float kRingWidth = 14;
constexpr float kStreetWidth = 8;
constexpr float kPointSpacing = 8;
constexpr float kPavementWidth = 3;
constexpr Color kAsphalt = Color::Hex(0x66676E);
constexpr Color kWhitePaint = Color::Hex(0xECECE6);
constexpr Color kYellowPaint = Color::Hex(0xF5C22B);

// Plans are drawn in two dimensions, so a corner's y becomes z in the world and the height is 0.
Path OnGround(const Path2& corners) {
  Path path;
  for (const Vec2& corner : corners) path.push_back({corner.x, 0, corner.y});
  return path;
}

void PlanRoads(TownLayout& layout) {
  // The long straight runs up x = 0, from z = -300 to z = 900.
  Path ring = RoundCorners(
      OnGround({{0, -600}, {0, 1200}, {750, 1200}, {1200, 950}, {1200, 100}, {860, -170}, {680, -600}}), 300,
      40, Ends::Closed);
  // Distances along the ring count from its first point, so it is turned to begin where the
  // rounded corner runs out into the long straight.
  std::rotate(ring.begin(), std::ranges::find_if(ring, [](Vec3 p) { return p.x < 0.01f && p.z < 0; }),
              ring.end());
  // With its first point repeated, the ring is resampled over the piece that closes it too. The
  // repeat comes off again below, because Course adds its own to a closed road.
  ring.push_back(ring.front());
  layout.ring = {Resampled(ring, kPointSpacing), kRingWidth};
  layout.ring.centreLine.pop_back();

  const auto street = [&](float bend, const Path2& corners) {
    layout.streets.push_back(
        {Resampled(RoundCorners(OnGround(corners), bend, 12), kPointSpacing), kStreetWidth});
  };
  // A street's ends lie on the planned line of another road, so roads overlap there rather than
  // share a point. No list of crossings is kept; IsAtJunction finds them by distance.
  street(45, {{0, -150}, {-170, -150}, {-170, 270}, {0, 270}});
  street(45, {{0, -150}, {190, -150}, {190, 270}, {0, 270}});
  street(110, {{-170, 90}, {540, 90}, {760, 420}, {1200, 420}});
  street(110, {{0, 780}, {420, 780}, {700, 900}, {960, 660}, {1200, 660}});
  street(90, {{400, 90}, {400, -230}, {340, -400}, {340, -600}});
}

void PaintLines(Site& site, const Course& road, float from, float to) {
  const auto line = [&](float offset, float end, Color color) {
    site.scenery.Add(Fabric::Marking, color, road.Strip(from, end, offset - 0.08f, offset + 0.08f));
  };
  // Tested at the middle of the piece. The ring loses its paint within 4 + 3 = 7 of a street's
  // centre line, and a street loses its own within 7 + 6 = 13 of the ring's.
  if (site.IsAtJunction(road, road.At((from + to) / 2).position, road.isRing ? 3 : 6)) return;
  // A piece is at most 8 long, so a dash is up to 3.6 and the gap to the next up to 4.4.
  const float dashEnd = Lerp(from, to, 0.45f);
  if (!road.isRing) return line(0, dashEnd, kWhitePaint);
  for (const float side : {-1.0f, 1.0f}) {
    line(side * 0.15f, to, kYellowPaint);
    line(side * 3.4f, dashEnd, kWhitePaint);
    line(side * (road.halfWidth - 0.4f), to, kWhitePaint);
  }
}

// In town a pavement with a black and white kerb, elsewhere a strip of bare earth. Both are flush.
void LayVerges(Site& site, const Course& road, float from, float to) {
  const float edge = road.halfWidth;
  const bool paved = IsBuiltUp(road.At(from).position);
  // One strip spans the road from verge to verge and passes under the asphalt. On the ring in town
  // it reaches 7 + 3 = 10 from the centre line.
  const float outer = edge + (paved ? kPavementWidth : 1.4f);
  site.scenery.Add(paved ? Fabric::Paving : Fabric::Field, Color::Hex(paved ? 0xCDB49C : 0xC4A878),
                   road.Strip(from, to, -outer, outer));
  if (!paved || !road.isRing || site.IsAtJunction(road, road.At((from + to) / 2).position, 4)) return;
  // An even number, so that a piece starts dark and ends white and the pattern carries on into the
  // next one.
  constexpr int kStones = 6;
  for (int i = 0; i < kStones; ++i) {
    for (const float left : {-edge - 0.3f, edge}) {
      site.scenery.Add(Fabric::Marking, i % 2 ? kWhitePaint : Color::Hex(0x34353A),
                       road.Strip(Lerp(from, to, float(i) / kStones), Lerp(from, to, float(i + 1) / kStones),
                                  left, left + 0.3f));
    }
  }
}

void Pave(Site& site, const Course& road) {
  const int pieces = int(std::ceil(road.Length() / kPointSpacing));
  for (int i = 0; i < pieces; ++i) {
    const float from = road.Length() * float(i) / float(pieces),
                to = road.Length() * float(i + 1) / float(pieces);
    site.scenery.Add(Fabric::Asphalt, kAsphalt, road.Strip(from, to, -road.halfWidth, road.halfWidth));
    PaintLines(site, road, from, to);
    const Pose pose = road.At(from);
    // RiverLine gives the river's z at an x. Over the water the verge stops, and the bridge brings
    // paving of its own.
    if (std::abs(pose.position.z - RiverLine(pose.position.x)) > kRiverHalfWidth - 4)
      LayVerges(site, road, from, to);
    // Reaches 1 beyond the piece at both ends, so that claims overlap on bends. Only the asphalt's
    // width is claimed, which leaves the verge to lamps and poles.
    site.land.Claim({pose, {-road.halfWidth, -1}, {road.halfWidth, kPointSpacing + 1}});
  }
}

// A level deck along z between two steel arches.
void BuildBridge(Site& site, float x) {
  constexpr float kHalfSpan = kRiverHalfWidth + 6, kSide = kRingWidth / 2 + 1.6f;
  constexpr int kBays = 8;
  constexpr Color kSteel = Color::Hex(0xE2482F);
  // A parabola over t from -1 to 1: 0.6 high at the ends and 9.1 at the crown, where i is 4. Only
  // the right side is modelled, and Mirror supplies the left.
  const auto arch = [&](int i) {
    const float t = 2 * float(i) / kBays - 1;
    return Vec3(kSide, 0.6f + 8.5f * (1 - t * t), t * kHalfSpan);
  };
  Shape steel = Strut({kSide, 1.3f, -kHalfSpan}, {kSide, 1.3f, kHalfSpan}, 0.08f);
  for (int i = 1; i <= kBays; ++i) {
    steel.Add(Strut(arch(i - 1), arch(i), 0.4f)).Add(Strut(arch(i) * Vec3(1, 0, 1), arch(i), 0.11f));
    // Braces over the road go only where there is headroom: i = 2 to 6, the lowest at 6.975. This
    // is half a brace, up to x = 0, and the mirroring completes it.
    if (arch(i).y > 6.5f) steel.Add(Strut(arch(i), arch(i) * Vec3(0, 1, 1), 0.22f));
  }
  Prefab bridge;
  bridge.Plain(kSteel, steel.Mirror());
  bridge.Plain(Color::Hex(0xDDD8CC),
               Cuboid({kSide - 0.3f, -1, -kHalfSpan}, {kSide + 0.3f, 0.6f, kHalfSpan}).Mirror());
  bridge.Add(Fabric::Paving, Color::Hex(0xCDB49C), Patch({-kSide, -kHalfSpan}, {kSide, kHalfSpan}));
  for (int i = 1; i < kBays; ++i) {
    bridge.Add(Fabric::Sign, site.scenery.signs.Lit(Box(Vec3(0.3f)).Move(arch(i) - kRight * 0.45f).Mirror(),
                                                    Color::Hex(0xFFE2A0)));
  }
  // Blocks up to 1.4, above the 0.6 parapet, to take in the rail at 1.3.
  for (const float side : {-kSide, kSide})
    bridge.Block({side - 0.3f, -1, -kHalfSpan}, {side + 0.3f, 1.4f, kHalfSpan});
  const Vec3 middle{x, 0, RiverLine(x)};
  site.scenery.Place(
      bridge.Pool({0, 0, -10}, 13, Color::Hex(0x9A7C48)).Pool({0, 0, 10}, 13, Color::Hex(0x9A7C48)),
      {middle});
  site.scenery.AddFloor(Patch({-kSide, -kHalfSpan}, {kSide, kHalfSpan}).Move(middle));
}

}  // namespace

void LayRoads(Site& site) {
  PlanRoads(site.layout);
  site.roads.emplace_back(site.layout.ring, Ends::Closed);
  for (const TownRoad& street : site.layout.streets) site.roads.emplace_back(street, Ends::Open);
  // The roads must all be in the list by now, since painting looks for junctions among them.
  // IsAtJunction knows a road by its address, so this has to be a reference: a copy would find
  // itself and be a junction everywhere.
  for (const Course& road : site.roads) Pave(site, road);
  for (const float x : {0.0f, 1200.0f}) BuildBridge(site, x);

  // Stripes 0.6 wide from -6.1 to 6.1, as ten steps of 1.16 carry the last one 11.6 across. They
  // come in pairs, 4 clear of the asphalt of the streets at z = -150, 90 and 270.
  const Shape zebra = Patch({-6.1f, 0}, {-5.5f, 3}).RepeatAlong({1.16f, 0, 0}, 11);
  for (const float z : {-161.0f, -142.0f, 79.0f, 98.0f, 259.0f, 278.0f}) {
    site.scenery.Add(Fabric::Marking, kWhitePaint, zebra.Copy().Move({0, 0, z}));
  }
}

}  // namespace palun::town
