/*
 * Builds the furniture of the race strip from simple solids, as prefabs to place and as loose
 * shapes for the lights that are switched on and off. The start and finish gantries both extend
 * Gantry, and lettering is drawn into the SignAtlas passed in, which the signs of one scenery
 * share. Lit parts are made apart from their unlit housings but in the same frame, so a lamp and
 * its light must be placed with the same pose. Only Floodlight and Podium add blocks to collide
 * with; the other prefabs are just for show.
 */
#include "content/places/strip/trackside.h"

#include "content/places/kit/plants.h"

namespace palun::strip {
namespace {

constexpr float kGantryHalfSpan = 6.2f;
constexpr Color kSteel = Color::Hex(0xB9C0C8);

// A square lattice mast on the origin.
Shape Truss(float height) {
  // One face gets a zigzag of two struts per bay and a single upright, and the four turned copies
  // supply the other corners. Only whole bays are filled: a 5.4 m mast has 4, up to 4.8 m, while
  // its uprights run the full height.
  constexpr float kHalf = 0.3f, kBay = 1.2f;
  Shape face = Strut({-kHalf, 0, kHalf}, {kHalf, kBay / 2, kHalf}, 0.03f, 3);
  face.Add(Strut({kHalf, kBay / 2, kHalf}, {-kHalf, kBay, kHalf}, 0.03f, 3))
      .RepeatAlong(kUp * kBay, int(height / kBay));
  return face.Add(Strut({kHalf, 0, kHalf}, {kHalf, height, kHalf}, 0.06f, 3)).RepeatAround(kUp, 4);
}

// Shared by the dark lenses in StartGantry and the lit ones in StartLight, so that they line up.
// Indices 0 to 3 give x = -1.35, -0.45, 0.45 and 1.35, centred on the gantry.
Vec3 LensCentre(int index) { return {-1.35f + 0.9f * float(index), 4.35f, -0.32f}; }

Shape Lens(float radius) { return Cylinder(radius, 0.04f, 14).Rotate(90, 0, 0); }

}  // namespace

SignDesign Sponsor(int number) {
  const std::array<SignDesign, 6> sponsors{{{"OLI PRIMA", "", kRed, kWhite},
                                            {"BAN CAKRA", "", kAmber, kCharcoal},
                                            {"KOPI GUNUNG", "", Color::Hex(0x14894E), kWhite},
                                            {"HELM AMAN", "", kChalk, kRed},
                                            {"BUSI KILAT", "", Color::Hex(0x1767C0), kWhite},
                                            {"PALUN GARAGE", "", kCharcoal, kAmber}}};
  // Number 8 gives entry 2. A negative number still lands inside the array, but doesn't count
  // backwards from the end.
  return sponsors[size_t(number) % sponsors.size()];
}

Shape Chequers(Vec2 min, float side, int columns, int rows) {
  Shape chequers;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Vec2 corner = min + Vec2(x, y) * side;
      // The square at `min` is charcoal, since an even sum of column and row picks the dark
      // colour.
      chequers.Add(Panel(corner, corner + side, 0).Tint((x + y) % 2 ? kChalk : kCharcoal));
    }
  }
  return chequers;
}

Prefab Gantry(SignAtlas& signs, const SignDesign& design) {
  Prefab gantry;
  gantry.Plain(kSteel, Truss(7.2f).Move({kGantryHalfSpan, 0, 0}).Mirror());
  // The beam takes the ground colour of the design, so the 8 m board merges into its 13.4 m
  // length. The board floats 8 cm off the face, and its second copy serves the other side.
  gantry.Plain(design.ground,
               Cuboid({-kGantryHalfSpan - 0.5f, 5.3f, -0.4f}, {kGantryHalfSpan + 0.5f, 7.1f, 0.4f}));
  return gantry.Add(Fabric::Sign,
                    signs.Board(design, {8, 1.6f}, 112).Move({0, 6.2f, -0.48f}).RepeatAround(kUp, 2));
}

Prefab FinishGantry(SignAtlas& signs) {
  Prefab gantry = Gantry(signs, {"FINISH", "", kRed, kWhite});
  // The first patch starts at x = 4, where the board ends, and covers the beam to its end: 4 + 6 *
  // 0.45 = 6.7. The second hangs down the mast from the underside of the beam, 0.8 + 10 * 0.45 =
  // 5.3. Changing Gantry's sizes means changing these too.
  Shape flags = Chequers({4, 5.3f}, 0.45f, 6, 4).Add(Chequers({kGantryHalfSpan - 0.45f, 0.8f}, 0.45f, 2, 10));
  return gantry.Add(Fabric::Plain, flags.Move({0, 0, -0.48f}).Mirror().RepeatAround(kUp, 2));
}

Prefab StartGantry(SignAtlas& signs) {
  Prefab gantry = Gantry(signs, {"SIRKUIT PALUN", "", kCharcoal, kAmber});
  // The struts end at 5.4, inside the beam whose underside is at 5.3, so the lamp box visibly
  // hangs from it.
  gantry.Plain(kCharcoal, RoundedBox({3.9f, 1.05f, 0.5f}, 0.12f)
                              .Move({0, 4.35f, 0})
                              .Add(Strut({1.4f, 4.8f, 0}, {1.4f, 5.4f, 0}, 0.06f).Mirror()));
  for (int i = 0; i < 4; ++i)
    gantry.Plain(Color::Hex(i < 3 ? 0x5A1E1E : 0x1C4A2A), Lens(0.36f).Move(LensCentre(i) + kForward * 0.05f));
  return gantry;
}

// Sits 5 cm in front of the dark lens of the same index and hides it when shown. The index must be
// 0 to 3, and the last one is green.
Shape StartLight(int index) {
  return Lens(0.36f).Move(LensCentre(index)).Tint(Color::Hex(index < 3 ? 0xFF3324 : 0x38FF6A));
}

// The steps are derived from StandSeat, so the crowd seated by the same function stands on top of
// them. Each step is 1 m deep, as far as the rows are apart, which leaves no gaps. Row 0 spans z =
// 0.1 to 1.1 and the front panel stops just short of it, at 0.09.
Prefab Grandstand(Color color) {
  constexpr float kHalf = kStandLength / 2 - 0.5f, kBack = kStandRows + 0.2f;
  Prefab stand;
  for (int row = 0; row < kStandRows; ++row) {
    const Vec3 seat = StandSeat(0, row);
    stand.Plain(row % 2 ? kSteel : Color::Hex(0xD4D2CA),
                Cuboid({-kHalf, 0, seat.z - 0.5f}, {kHalf, seat.y, seat.z + 0.5f}));
  }
  stand.Plain(color, Cuboid({-kHalf, 0, -0.05f}, {kHalf, 1.5f, 0.09f}));
  stand.Plain(kChalk, Strut({-kHalf, 0, kBack}, {-kHalf, 6.2f, kBack}, 0.12f)
                          .Add(Strut({-kHalf, 4, kBack}, {-kHalf, 6.9f, 1}, 0.08f))
                          .RepeatAlong({kHalf, 0, 0}, 3));
  // An odd number of strips gives both ends of the roof the stand's own colour.
  for (int i = 0; i < 9; ++i) {
    const float left = Lerp(-kHalf, kHalf, float(i) / 9), right = Lerp(-kHalf, kHalf, float(i + 1) / 9);
    Shape cloth = Quad({left, 6.2f, kBack}, {right, 6.2f, kBack}, {right, 7, 0.8f}, {left, 7, 0.8f});
    stand.Plain(i % 2 ? kChalk : color, cloth.Add(Panel({left, 6.55f}, {right, 7}, 0.8f)).TwoSided());
  }
  return stand;
}

Prefab Tent(Color color) {
  Prefab tent;
  // Four sides turned by 45 degrees make a square roof. Its corners, 2.8 from the axis, come to
  // about 1.98 along x and z, just outside the poles at 1.9.
  tent.Plain(color,
             Lathe({{2.8f, 2.1f}, {2.8f, 2.4f}, {0.9f, 3.2f}, {0, 4}}, 4, 20).Rotate(0, 45, 0).TwoSided());
  tent.Detail(kSteel, Strut({1.9f, 0, 1.9f}, {1.9f, 2.3f, 1.9f}, 0.05f, 3).RepeatAround(kUp, 4));
  return tent.Detail(kRed, Cuboid({-1.2f, 0, 1}, {0.2f, 0.9f, 1.6f}));
}

Prefab DistanceBoard(SignAtlas& signs, int metres) {
  Prefab board;
  board.Plain(kCharcoal,
              Cuboid({-1.2f, 2.1f, 0}, {1.2f, 3.5f, 0.1f}).Add(Strut({0, 0, 0.1f}, {0, 2.2f, 0.1f}, 0.08f)));
  return board.Add(Fabric::Sign,
                   signs.Board({std::to_string(metres) + " m", "", kChalk, kCharcoal}, {2.3f, 1.3f}, 96)
                       .Move({0, 2.8f, -0.05f}));
}

// The head, FloodlightLens and FloodlightBeam match only if all three get the same reach. Only the
// post is solid; the arm and head are not.
Prefab Floodlight(float reach) {
  const Vec3 head{reach, kFloodlightHeight, 0};
  Prefab post;
  post.Plain(kSteel, Strut(kZero, {0, kFloodlightHeight - 0.2f, 0}, 0.11f)
                         .Add(Strut({0, kFloodlightHeight - 0.3f, 0}, head, 0.07f, 3)));
  post.Detail(kCharcoal, Box({1.3f, 0.22f, 0.55f}).Move(head + kUp * 0.1f));
  return post.Block({-0.12f, 0, -0.12f}, {0.12f, kFloodlightHeight, 0.12f});
}

Shape FloodlightLens(float reach) {
  return Box({1.15f, 0.05f, 0.45f}).Move({reach, kFloodlightHeight - 0.03f, 0}).Tint(Color::Hex(0xFFF6DC));
}

Shape FloodlightBeam(float reach) {
  constexpr float kPool = 9;  // its radius on the road; the posts stand 30 m apart, on alternate sides
  const Vec3 head{reach, kFloodlightHeight - 0.1f, 0};
  Shape glare = Quad(Vec2(2.6f)).TwoSided().Move(head).Tint(Color::Hex(0xE8DCB4));
  // Both tints act as brightness when drawn with the additive glow material, so the darker pool
  // adds less light than the glare.
  return glare.Add(Patch(Vec2(-kPool), Vec2(kPool)).Move({reach, 0, 0}).Tint(Color::Hex(0x6A6452)));
}

Prefab Pennant(Color color) {
  Prefab pennant;
  pennant.Plain(kChalk, Strut(kZero, {0, 5.6f, 0}, 0.04f, 3));
  pennant.Plain(color, Quad({0, 5.6f, 0}, {0.5f, 5.2f, 0.1f}, {0.75f, 3, -0.1f}, {0, 2.8f, 0}).TwoSided());
  // The top edge repeats the two lower corners of the coloured cloth; move them together, or a gap
  // opens.
  return pennant.Plain(kChalk,
                       Quad({0, 2.8f, 0}, {0.75f, 3, -0.1f}, {0.6f, 2.2f, 0}, {0, 1.8f, 0}).TwoSided());
}

Prefab Podium(SignAtlas& signs) {
  const Color navy = Color::Hex(0x1B3566);
  const std::array medals{Color::Hex(0xFFC832), Color::Hex(0xD5DAE2), Color::Hex(0xD98A4A)};
  Prefab podium;
  podium.Add(Fabric::Paving, Color::Hex(0xCFC8BA), Patch({-11, -14}, {10, 5}));
  podium.Add(Fabric::Marking, kRed.Shaded(0.85f),
             Patch({-4.2f, -2}, {4.2f, 2}).Add(Patch({-1.3f, -14}, {1.3f, -2})));
  // Each step is a body with a medal-coloured cap 8 cm thick. The block reaches the top of the
  // cap, which is where kPodiumTops puts the riders' feet.
  for (size_t i = 0; i < kPodiumTops.size(); ++i) {
    const Vec3 top = kPodiumTops[i];
    podium.Plain(kChalk, Cuboid({top.x - 0.95f, 0, -0.8f}, {top.x + 0.95f, top.y - 0.08f, 0.8f}));
    podium.Plain(medals[i], Cuboid(top - Vec3(0.97f, 0.08f, 0.84f), top + Vec3(0.97f, 0, 0.84f)));
    podium.Block({top.x - 0.95f, 0, -0.8f}, top + Vec3(0.95f, 0, 0.8f));
    // The number scales with the step: 0.73 m on the first and 0.36 m on the third, so it fits
    // below the cap on each.
    const Shape number =
        signs.Board({std::to_string(i + 1), "", medals[i], kCharcoal}, Vec2(top.y * 0.66f), 96);
    podium.Add(Fabric::Sign, number.Copy().Move({top.x, top.y * 0.46f, -0.82f}));
  }
  podium.Add(Fabric::Plain, Grounded(Cuboid({-4, 0, 2}, {4, 5.2f, 2.3f}), navy.Shaded(1.4f), 0, 5, 0.6f));
  podium.Add(Fabric::Sign,
             signs.Board({"JUARA", "SIRKUIT PALUN", navy, kAmber}, {4.4f, 1.3f}, 192).Move({0, 4.2f, 1.95f}));
  podium.Add(Fabric::Plain, Chequers({2.4f, 3.56f}, 0.32f, 5, 4).Move({0, 0, 1.96f}).Mirror());
  podium.Plain(kSteel, Truss(5.4f).Move({4.35f, 0, 2.1f}).Mirror());
  for (int i = 0; i < 4; ++i) {
    const float height = i < 2 ? 2.2f : 2.7f;  // two rows of two
    podium.Add(Fabric::Sign,
               signs.Board(Sponsor(i), {1.3f, 0.26f}).Move({i % 2 ? 3.25f : -3.25f, height, 1.95f}));
  }
  podium.Plain(kChalk, Cone(0.25f, 0.36f, 0.6f, 8).Move({3.7f, 0.3f, -0.4f}).Mirror());
  podium.Add(Fabric::Plain, Foliage(Color::Hex(0x4C9A32), 8).Scale(0.5f).Move({3.7f, 0.9f, -0.4f}).Mirror());
  // The cloth flies towards +x, so the left pennant is turned by 180 degrees to fly outwards as
  // well.
  return podium.Add(Pennant(kRed), {5.2f, 0, 3}).Add(Pennant(kAmber), {-5.2f, 0, 3}, 180);
}

}  // namespace palun::strip
