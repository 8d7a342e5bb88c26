/*
 * Builds the places that stand out in the town, and the pieces hung across its way, from the same
 * shapes and helpers as the ordinary buildings. Nothing is random here, so a call with the same
 * signs always gives the same shapes and sizes. Places that need ground of their own come back
 * with the size of their lot, whose front edge is at z = 0; the gate, arch and bunting are centred
 * on their own origin instead. What looks solid is not always so: AddMass and Block make
 * colliders, while roofs, domes and small details have none.
 */
#include "content/places/town/landmarks.h"

#include "content/places/kit/plants.h"

namespace palun::town {
namespace {

constexpr Color kRed = Color::Hex(0xDA2C2C);
constexpr Color kGreen = Color::Hex(0x16A06E);
constexpr Color kGold = Color::Hex(0xF5C040);
constexpr Color kBlue = Color::Hex(0x1767C0);
constexpr Color kCoolPool = Color::Hex(0x74828A);

// Paving and reported lot come from the same value, so they cannot drift apart.
Landmark Paved(Vec2 lot, Color color) {
  return {Prefab().Add(Fabric::Paving, color, Patch({-lot.x / 2, 0}, {lot.x / 2, lot.y})), lot};
}

// For whatever must be both seen and solid, with one box serving as shape and collider.
void AddMass(Prefab& building, Color color, Vec3 min, Vec3 max) {
  building.Add(Fabric::Plain, Grounded(Cuboid(min, max), color, min.y, max.y, 0.88f)).Block(min, max);
}

// A sign on a post, read by riders from both directions.
void AddPylon(Prefab& building, SignAtlas& signs, const SignDesign& design, Vec3 centre, Vec2 size) {
  // The post ends at the lower edge of the board: at a height of 7 m, a board 2.4 m high gives a
  // post of 5.8 m. The board itself has no collider.
  AddMass(building, kIron, {centre.x - 0.12f, 0, centre.z - 0.12f},
          {centre.x + 0.12f, centre.y - size.y / 2, centre.z + 0.12f});
  building.Plain(kIron, Box({0.2f, size.y + 0.12f, size.x + 0.12f}).Move(centre));
  // After the quarter turn the board's width runs along z. Each face is 0.14 m from the middle, 4
  // cm clear of the frame.
  building.Add(
      Fabric::Sign,
      signs.Board(design, size, 96).Move({0, 0, -0.14f}).RepeatAround(kUp, 2).Rotate(0, 90, 0).Move(centre));
}

// Floodlit at night.
void AddDome(Prefab& building, const SignAtlas& signs, Vec3 foot, float radius) {
  // Half the outline, in units of the radius: widest at 0.3 and pointed at 1.62. With a radius of
  // 5.8 m and its foot at 11 m, the main dome's tip is at 20.4 m.
  const Path2 onion{{0.85f, 0},     {1, 0.3f},     {0.97f, 0.62f}, {0.75f, 0.98f},
                    {0.38f, 1.27f}, {0.1f, 1.45f}, {0, 1.62f}};
  // Scaling must come before moving, or the foot would be scaled as well. Only large domes get 16
  // sides.
  building.Add(Fabric::Sign,
               signs.Lit(Lathe(onion, radius > 3 ? 16 : 8, 80).Scale(radius).Move(foot), kGreen));
  // The spike starts inside the tip, at 1.5. The ring goes 0.12 below the foot and is wider than
  // the dome there, which hides the joint with what is underneath.
  building.Plain(kGold, Cone(0.09f, 0, 0.7f, 4)
                            .Move({0, 1.85f, 0})
                            .Add(Strut({0, -0.12f, 0}, {0, 0.04f, 0}, 0.92f, 12))
                            .Scale(radius)
                            .Move(foot));
}

// Stands on y = 0 with its middle at x = 0. The sides are upright for 66% of the height and then
// close to the point in two steps.
Shape PointedArch(float width, float height) {
  const float half = width / 2;
  return Extrude({{-half, 0},
                  {half, 0},
                  {half, height * 0.66f},
                  {half * 0.7f, height * 0.84f},
                  {0, height},
                  {-half * 0.7f, height * 0.84f},
                  {-half, height * 0.66f}},
                 0.1f);
}

}  // namespace

Landmark Mosque(SignAtlas& signs) {
  Landmark mosque = Paved({36, 30}, Color::Hex(0xE6DCC6));
  // The hall is built round its own origin so that one decorated side can be repeated on all four;
  // only then is it moved back into the lot.
  Prefab hall;
  AddMass(hall, kPlaster, {-9, 0, -9}, {9, 8, 9});
  hall.Plain(kGreen, Cuboid({-9.4f, 7.4f, -9.4f}, {9.4f, 8.2f, 9.4f}))
      .Plain(kPlaster, Strut({0, 8, 0}, {0, 11, 0}, 5.2f, 12));
  hall.Add(Fabric::Window, kWhite,
           PointedArch(2, 5).Move({-6.4f, 0.5f, -9.1f}).RepeatAlong({3.2f, 0, 0}, 5).RepeatAround(kUp, 4));
  // The gold arch is larger than the window and a little behind it, so it shows as a rim. Five
  // arches 3.2 m apart, from -6.4 to 6.4, are centred on the wall.
  hall.Detail(
      kGold,
      PointedArch(2.5f, 5.9f).Move({-6.4f, 0, -9.02f}).RepeatAlong({3.2f, 0, 0}, 5).RepeatAround(kUp, 4));
  hall.Add(Fabric::Glow, kLampPool, Panel({-11, -2}, {11, 9}, -9.2f).RepeatAround(kUp, 4));
  AddDome(hall, signs, {0, 11, 0}, 5.8f);
  for (const Vec3& corner : {Vec3(-7, 8.3f, -7), Vec3(7, 8.3f, -7), Vec3(-7, 8.3f, 7), Vec3(7, 8.3f, 7)})
    AddDome(hall, signs, corner, 1.7f);

  Prefab minaret;
  // Each point is a radius and a height. Two points at the same height make a flat ring, as on top
  // of the balcony at 16 m, and the last point closes the top.
  minaret.Plain(kPlaster, Lathe({{1.6f, 0},
                                 {1.3f, 14},
                                 {2.1f, 15},
                                 {2.1f, 16},
                                 {1.1f, 16},
                                 {1, 22},
                                 {1.7f, 22.7f},
                                 {1.7f, 23.4f},
                                 {0, 23.4f}},
                                8));
  minaret.Plain(kGreen, Strut({0, 15.2f, 0}, {0, 15.8f, 0}, 2.3f, 8))
      .Block({-1.4f, 0, -1.4f}, {1.4f, 20, 1.4f});
  minaret.Add(Fabric::Window, kWhite, Strut({0, 23.4f, 0}, {0, 25.5f, 0}, 1, 8));
  AddDome(minaret, signs, {0, 25.6f, 0}, 1.5f);
  mosque.prefab.Add(hall, {0, 0, 16}).Add(minaret, {13.5f, 0, 4}).Pool({0, 0, 4}, 13, kLampPool);
  // The hall's front is at a depth of 7 m and its glow at 6.8, so the sign at 6.7 is before both.
  // It fits between the arches, which end at 5.9 m, and the cornice at 7.4 m.
  mosque.prefab.Add(
      Fabric::Sign,
      signs.Board({"MASJID AL-IKHLAS", "", kGreen.Shaded(0.7f), kGold}, {7, 0.9f}).Move({0, 6.7f, 6.7f}));
  return mosque;
}

Landmark PetrolStation(SignAtlas& signs) {
  Landmark station = Paved({38, 26}, kConcrete);
  Prefab& p = station.prefab;
  const Color brand = Color::Hex(0xF0741C);
  p.Add(Fabric::Sign, signs.Lit(Walls({-11, 5.3f, 2}, {11, 6.3f, 14}), brand));
  // Lies 0.1 m inside the coloured band and reaches 0.3 m lower, which makes it the bright ceiling
  // that the columns end at.
  p.Add(Fabric::Sign, signs.Lit(Cuboid({-10.9f, 5, 2.1f}, {10.9f, 6.2f, 13.9f}), kPlaster));
  p.Add(Fabric::Sign, signs.Board({"SPBU PALUN", "", brand, kWhite}, {6, 0.95f}).Move({0, 5.8f, 1.9f}));
  for (const float x : {-6.5f, 0.0f, 6.5f}) {
    AddMass(p, kPlaster, {x - 0.3f, 0, 8.4f}, {x + 0.3f, 5, 9});
    AddMass(p, brand, {x - 0.6f, 0, 7.2f}, {x + 0.6f, 1.9f, 7.9f});
    // Deeper than the pump by 5 cm front and back but narrower than it, so only the two displays
    // show and the other sides stay hidden inside.
    p.Add(Fabric::Window, Color::Hex(0xD8F0FF), Walls({x - 0.45f, 1.15f, 7.15f}, {x + 0.45f, 1.7f, 7.95f}));
    p.Detail(kIron,
             Tube({{x + 0.6f, 1.6f, 7.5f}, {x + 0.9f, 0.6f, 7.5f}, {x + 0.65f, 1.1f, 7.3f}}, 0.03f, 4));
    p.Pool({x, 0, 7}, 10, kCoolPool);
  }
  AddMass(p, kPlaster, {-9, 0, 19}, {9, 3.8f, 25});
  AddRoof(p, {-10, 3.8f, 18}, {10, 6, 26}, 3, kTerracotta);
  // Three windows of 4 m with gaps of 1.5 m run from -7.5 to 7.5.
  for (const float x : {-7.5f, -2.0f, 3.5f}) AddWindow(p, {x, 0.5f}, {x + 4, 2.8f}, 19, Color::Hex(0xD8F0FF));
  AddPylon(p, signs, {"SPBU", "BENSIN • SOLAR", brand, kWhite}, {-17, 7, 1.5f}, {3.6f, 2.4f});
  return station;
}

Landmark LoweringWorkshop(SignAtlas& signs) {
  Landmark workshop = Paved({16, 14}, kConcrete);
  Prefab& p = workshop.prefab;
  // Open on three sides, so that a bike can ride through.
  AddMass(p, kBlue, {-5.5f, 0, 12.5f}, {5.5f, 4.2f, 13});
  // The posts leave 10.2 m between them. With the back wall they are the workshop's only
  // colliders.
  for (const float x : {-5.3f, 5.3f}) AddMass(p, kGold, {x - 0.2f, 0, 3}, {x + 0.2f, 4.2f, 3.4f});
  AddRoof(p, {-6.3f, 4.2f, 2.2f}, {6.3f, 6.4f, 13.8f}, 2, Color::Hex(0x4F7F86));
  const SignDesign design{"BENGKEL CEPER", "MASUK, LANGSUNG RENDAH", kIron, kGold};
  p.Add(Fabric::Sign, signs.Board(design, {7, 1.6f}, 112).Move({0, 4.7f, 2.1f}));
  // The side boards are 6.4 m out, just beyond the eaves at 6.3 m, as the front one is 0.1 m
  // before them.
  p.Add(Fabric::Sign, signs.Board(design, {7, 1.6f})
                          .Move({0, 0, -6.4f})
                          .RepeatAround(kUp, 2)
                          .Rotate(0, 90, 0)
                          .Move({0, 4.7f, 7}));
  // One edge of a 7 m square is turned into four about the origin and only then moved, so the
  // marking stays round the middle of the bay if kWorkshopBayDepth changes.
  p.Add(Fabric::Marking, kGold,
        Patch({-3.5f, 3.25f}, {3.5f, 3.5f}).RepeatAround(kUp, 4).Move({0, 0, kWorkshopBayDepth}));
  p.Detail(
      kIron,
      Torus(0.3f, 0.09f, 10, 4).Rotate(90, 0, 0).Move({-4.4f, 2.6f, 12.4f}).RepeatAlong({1.1f, 0, 0}, 9));
  p.Detail(kRed, Cuboid({2.5f, 0, 11.9f}, {4.5f, 1.1f, 12.5f}).Mirror());
  p.Add(Fabric::Glow, kCoolPool, Panel({-6, -1}, {6, 5}, 12.3f)).Pool({0, 0, 7}, 9, kCoolPool);
  return workshop;
}

Landmark CarPark(SignAtlas& signs) {
  Landmark park = Paved({22, 14}, Color::Hex(0xB4B0AA));
  // Six lines make five bays of 3.6 m, from -9 to 9, and leave the front 7 m of the lot free.
  park.prefab.Add(Fabric::Marking, kPlaster, Patch({-9, 7}, {-8.88f, 13}).RepeatAlong({3.6f, 0, 0}, 6));
  AddPylon(park.prefab, signs, {"P", "", kBlue, kWhite}, {-10.5f, 3, 1}, {0.9f, 0.9f});
  park.prefab.Pool({0, 0, 5}, 12, kLampPool);
  return park;
}

Landmark Graveyard(SignAtlas& signs) {
  // Unlike the paved lots, this one starts from an empty prefab, so the ground shows through.
  Landmark yard{{}, {30, 26}};
  Prefab banyan;
  banyan.Plain(Color::Hex(0x5E4A3A), Lathe({{2, 0}, {1.1f, 1.5f}, {1, 5}, {2.5f, 8}}, 7))
      .Block({-1.2f, 0, -1.2f}, {1.2f, 6, 1.2f});
  // Of each pair, one strand ends 1.5 m above the ground and the other reaches it. Neither is
  // solid; only the trunk is.
  banyan.Detail(Color::Hex(0x5E4A3A), Strut({4.5f, 1.5f, 1}, {4.5f, 8, 1}, 0.06f, 3)
                                          .Add(Strut({2.6f, 0, 0}, {3, 8, 0}, 0.1f, 3))
                                          .RepeatAround(kUp, 7));
  const Shape crown = Foliage(Color::Hex(0x2F7038), 8).Scale({5, 3, 5});
  banyan.Add(Fabric::Plain,
             crown.Copy().Move({4.5f, 9, 0}).RepeatAround(kUp, 5).Add(crown.Copy().Move({0, 12, 0})));
  // Tree and pool both follow kBanyanFoot; the pool is 4 m nearer the road.
  yard.prefab.Add(banyan, kBanyanFoot).Pool(kBanyanFoot - kForward * 4.0f, 9, Color::Hex(0x2E6A5E));
  const Shape grave =
      Cuboid({-0.4f, 0, 0}, {0.4f, 0.15f, 1.8f}).Add(PointedArch(0.5f, 0.7f).Move({0, 0, 1.7f}));
  // Three by three graves on each side leave 11.2 m free in the middle.
  yard.prefab.Detail(
      kConcrete,
      grave.Copy().Move({6, 0, 4}).RepeatAlong({2.6f, 0, 0}, 3).RepeatAlong({0, 0, 4.5f}, 3).Mirror());
  AddPylon(yard.prefab, signs, {"MAKAM TUA", "", kIron, kPlaster}, {-13, 2.4f, 1.5f}, {2.4f, 0.6f});
  return yard;
}

Landmark Villa() {
  Landmark villa{{}, {22, 22}};
  Prefab& p = villa.prefab;
  // Walls and gateposts are both measured from this, so the opening follows the gate's width.
  constexpr float kGap = kVillaGateWidth / 2;
  const Color stone = Color::Hex(0xE4D2B0), roof = Color::Hex(0x3F6C9C);
  p.Add(Fabric::Paving, Color::Hex(0xD9B48F), Patch({-4, 0}, {4, 10}));
  for (const float side : {-1.0f, 1.0f}) {
    AddMass(p, stone, {side * kGap, 0, 0.4f}, {side * 10.5f, 1.5f, 0.7f});
    AddMass(p, stone, {side * 10.2f, 0, 0.7f}, {side * 10.5f, 1.5f, 21});
    AddMass(p, kPlaster, {side * kGap, 0, 0.2f}, {side * (kGap + 0.7f), 2.3f, 0.9f});
    p.Add(Fabric::Window, kWhite, Box(Vec3(0.4f)).Move({side * (kGap + 0.35f), 2.5f, 0.55f}));
  }
  AddMass(p, stone, {-10.5f, 0, 21}, {10.5f, 1.5f, 21.3f});
  AddMass(p, kPlaster, {-7.5f, 0, 10}, {7.5f, 6.6f, 19});
  AddRoof(p, {-8.5f, 6.6f, 9}, {8.5f, 10, 20}, 4.5f, roof);
  AddRoof(p, {-3.4f, 6.2f, 6.6f}, {3.4f, 8.2f, 13}, 3, roof);
  // Mirror comes before the balcony is added, because only the column needs a twin; the balcony
  // already spans both sides.
  p.Plain(kPlaster, Strut({2.7f, 0, 7.3f}, {2.7f, 6.2f, 7.3f}, 0.25f, 8)
                        .Mirror()
                        .Add(Cuboid({-2.9f, 3.1f, 7.1f}, {2.9f, 3.9f, 10})));
  p.Plain(kTimber, Panel({-1, 0}, {1, 2.6f}, 9.94f));
  for (const float sill : {0.9f, 4.1f}) {
    Prefab window;
    AddWindow(window, {-1.1f, sill}, {1.1f, sill + 1.7f}, 0, kWhite);
    // The front windows keep to the sides, since the porch takes the middle.
    for (const float x : {-5.2f, 5.2f}) p.Add(window, {x, 0, 10});
    for (const float z : {12.5f, 16.5f}) p.Add(window, {-7.5f, 0, z}, 90).Add(window, {7.5f, 0, z}, -90);
  }
  p.Add(Fabric::Glow, kLampPool, Panel({-7, -1}, {7, 6}, 9.85f)).Pool({0, 0, 2}, 8, kLampPool);
  return villa;
}

// A bare shape and not part of Villa, so that it can become an object that is hidden or slid
// aside.
Shape VillaGate() {
  constexpr float kHalf = kVillaGateWidth / 2;
  // The 25 bars, 0.2 m apart, cover 4.8 m from first to last. The count is fixed, so it has to
  // change along with kVillaGateWidth, here and for the spikes.
  Shape gate = Strut({-kHalf + 0.1f, 0.1f, 0}, {-kHalf + 0.1f, 1.9f, 0}, 0.03f).RepeatAlong({0.2f, 0, 0}, 25);
  // The tint colours everything added so far. The spikes get their own before they join, and so
  // stay gold.
  gate.Add(Cuboid({-kHalf, 0.15f, -0.04f}, {kHalf, 0.27f, 0.04f}).RepeatAlong({0, 1.35f, 0}, 2)).Tint(kIron);
  return gate.Add(
      Cone(0.06f, 0, 0.2f, 4).Move({-kHalf + 0.1f, 2, 0}).RepeatAlong({0.2f, 0, 0}, 25).Tint(kGold));
}

Prefab WelcomeArch(SignAtlas& signs) {
  const Color brick = Color::Hex(0xC8603A);
  Prefab tower;
  AddMass(tower, Color::Hex(0x6A6660), {-1.2f, 0, -1.2f}, {1.2f, 1.4f, 1.2f});
  for (int tier = 0; tier < 5; ++tier) {
    // Each tier is 0.15 m narrower on every side and starts where the last one ended: tier 2 is
    // 1.4 m wide and goes from 7.3 to 8.4 m. Tier 0 stands on the base instead.
    const float half = 1 - 0.15f * float(tier), top = 6.2f + 1.1f * float(tier);
    tower.Plain(brick, Walls({-half, tier == 0 ? 1.4f : top - 1.1f, -half}, {half, top, half}));
    tower.Plain(kPlaster,
                Cuboid({-half - 0.25f, top - 0.2f, -half - 0.25f}, {half + 0.25f, top, half + 0.25f}));
  }
  Prefab arch;
  // The bases leave 19.6 m between them, and the beam is 6.5 m up.
  arch.Add(tower, {-11, 0, 0})
      .Add(tower, {11, 0, 0})
      .Plain(kRed, Cuboid({-10.2f, 6.5f, -0.3f}, {10.2f, 8.5f, 0.3f}));
  AddRoof(arch, {-9.5f, 8.5f, -1.3f}, {9.5f, 9.7f, 1.3f}, 1.5f, kTerracotta);
  const Shape board = signs.Board({"SELAMAT DATANG DI PALUN", "", kRed, kWhite}, {16, 1.7f}, 96);
  return arch.Add(Fabric::Sign, board.Copy().Move({0, 7.45f, -0.4f}).RepeatAround(kUp, 2));
}

Prefab Bunting(const SignAtlas& signs) {
  constexpr float kHalfSpan = 9.7f;
  constexpr int kFlags = 26;
  // Gives the string's point i, with t from -1 to 1: the ends are at 6.7 m and the middle, at i =
  // 13, sags to 5.7 m.
  const auto at = [](int i) {
    const float t = 2 * float(i) / kFlags - 1;
    return Vec3(t * kHalfSpan, 5.7f + t * t, 0);
  };
  Prefab bunting;
  for (int i = 0; i < kFlags; ++i) {
    const Vec3 tip = (at(i) + at(i + 1)) * 0.5f - kUp * 0.65f;
    // Giving the tip twice turns the quad into a triangle. Neighbours share a point of the string,
    // so the row has no gaps.
    bunting.Add(Fabric::Sign,
                signs.Lit(Quad(at(i), at(i + 1), tip, tip).TwoSided(), i % 2 ? kPlaster : kRed));
  }
  // The pole's top is the string's last point, so the two stay joined if the curve changes.
  bunting.Plain(Color::Hex(0xC9B060), Strut({kHalfSpan, 0, 0}, at(kFlags), 0.06f, 3).Mirror());
  for (const float x : {-kHalfSpan, kHalfSpan}) bunting.Block({x - 0.06f, 0, -0.06f}, {x + 0.06f, 6, 0.06f});
  return bunting;
}

}  // namespace palun::town
