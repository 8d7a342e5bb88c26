/*
 * Assembles the town's ordinary buildings from panels, boxes and struts gathered in a Prefab, in
 * metres, with the street towards negative z. A builder settles its sizes first, then adds walls
 * with a plain box as collider, and lets the shared helpers lay on roof, windows, porch or shop
 * front. Flat pieces on one wall stand a few centimetres apart in z, because pieces in the same
 * plane would flicker. Whatever varies is drawn from the caller's Random, so adding, dropping or
 * moving a draw also changes everything drawn after it.
 */
#include "content/places/town/buildings.h"

namespace palun::town {
namespace {

constexpr std::array<uint32_t, 10> kWallColors{0xF6E7BE, 0x9AD9B5, 0xF7C45E, 0x8EC8EA, 0xF4A996,
                                               0xF5F1E6, 0xC9E283, 0xF29D5C, 0x6CC5C0, 0xE9C0DC};
constexpr std::array<uint32_t, 6> kRoofColors{0xD9663A, 0xE57A44, 0xC2502F, 0xD9663A, 0x9C4A36, 0x4F7F86};
constexpr std::array<uint32_t, 6> kBoldColors{0xD62B2B, 0x1767C0, 0x14894E, 0xF08A1C, 0x7A3FB0, 0x0E9AA8};
constexpr std::array<uint32_t, 5> kRoomLights{0xFFFFFF, 0xFFE8D8, 0xF0F4FF, 0xD0E4FF, 0x687090};

struct Trade {
  const char* name;
  const char* line;
};

constexpr std::array<Trade, 16> kShops{{{"TOKO MAKMUR", "SEMBAKO • GAS • GALON"},
                                        {"BENGKEL JAYA", "SERVIS & GANTI OLI"},
                                        {"APOTEK SEHAT", "BUKA 24 JAM"},
                                        {"RM PADANG", "MASAKAN MINANG ASLI"},
                                        {"PALUN CELL", "PULSA • PAKET DATA"},
                                        {"FOTOKOPI", "JILID • CETAK • ATK"},
                                        {"PANGKAS RAMBUT", "RAPI DAN GANTENG"},
                                        {"KOPI SENJA", "NGOPI DULU, BOS"},
                                        {"TB. KOKOH", "BAHAN BANGUNAN"},
                                        {"LAUNDRY KILAT", "SEHARI JADI"},
                                        {"TOKO EMAS", "JUAL • BELI"},
                                        {"VARIASI MOTOR", "HELM • KNALPOT • VELG"},
                                        {"BATIK AYU", "KAIN DAN BUSANA"},
                                        {"WARTEG BU SRI", "MURAH MERIAH"},
                                        {"ROTI MANIS", "HANGAT TIAP PAGI"},
                                        {"TAMBAL BAN", "ISI ANGIN"}}};
constexpr std::array kDishes{"BAKSO", "SATE AYAM", "NASI GORENG", "ES KELAPA", "PECEL LELE", "MARTABAK"};

template <size_t N>
Color Pick(const std::array<uint32_t, N>& palette, Random& random) {
  // Relies on Int leaving out its upper bound: for ten colours the index runs from 0 to 9.
  return Color::Hex(palette[random.Int(0, N)]);
}

// The corners are named as seen from outside the roof. On a hipped end both top corners are the
// same point, so the direction along the eaves has to come from the bottom edge.
Shape RoofSlope(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
  constexpr float kFourTiles = 1.5f;
  // Removing the part along the eaves leaves the steepest way down, so the rows of tiles stay
  // level even where the sides of the slope slant.
  const Vec3 across = Normalize(bottomRight - bottomLeft),
             down = Normalize(ProjectOnPlane(bottomLeft - topLeft, across));
  Shape slope = Quad(topLeft, topRight, bottomRight, bottomLeft);
  for (Vertex& vertex : slope.vertices) vertex.normal = Cross(across, down);
  return slope.ProjectUv(topLeft, across * kFourTiles, down * kFourTiles);
}

// Striped cloth, sloping down from `back` at its left end to `front` at its right end.
void AddAwning(Prefab& building, Vec3 back, Vec3 front, Color color) {
  constexpr int kStripes = 7;
  // Seven stripes, an odd number, put the building's colour at both ends: stripes 0, 2, 4 and 6
  // are coloured and 1, 3 and 5 are plaster.
  for (int i = 0; i < kStripes; ++i) {
    const float left = Lerp(back.x, front.x, float(i) / kStripes),
                right = Lerp(back.x, front.x, float(i + 1) / kStripes);
    Shape cloth = Quad({left, back.y, back.z}, {right, back.y, back.z}, {right, front.y, front.z},
                       {left, front.y, front.z});
    // Each stripe also gets a flap that hangs 0.22 m straight down from the front edge, and is
    // seen from below as well as above.
    building.Add(Fabric::Goods, i % 2 ? kPlaster : color,
                 cloth.Add(Panel({left, front.y - 0.22f}, {right, front.y}, front.z)).TwoSided());
  }
}

// `x` is the middle of the door and `wall` the depth of the house front. The roof starts 2.2 m
// before the wall and runs 1.6 m past it, so that its back end is buried in the house.
void AddPorch(Prefab& house, float x, float wall, Color roof, Color door) {
  AddRoof(house, {x - 2.1f, 2.6f, wall - 2.2f}, {x + 2.1f, 3.7f, wall + 1.6f}, 1.7f, roof);
  // The second post is 3.25 m along, from x + 1.5 to x + 1.75, which matches the first on the
  // other side of the door.
  house.Detail(
      kPlaster,
      Walls({x - 1.75f, 0, wall - 1.85f}, {x - 1.5f, 2.6f, wall - 1.6f}).RepeatAlong({3.25f, 0, 0}, 2));
  house.Plain(door, Panel({x - 0.55f, 0}, {x + 0.55f, 2.2f}, wall - 0.06f));
  house.Add(Fabric::Paving, Color::Hex(0xD8C8B0), Patch({x - 1.8f, 0}, {x + 1.8f, wall}));
  house.Add(Fabric::Glow, kLampPool.Shaded(1.2f), Panel({x - 2.2f, 0}, {x + 2.2f, 3.4f}, wall - 0.08f));
  house.Pool({x, 0, wall - 1.5f}, 4, kLampPool);
}

// A low wall with piers and a rail, from one x to another.
void AddFence(Prefab& house, float from, float to, Color color) {
  house.Add(Fabric::Detail, Grounded(Cuboid({from, 0, 0.3f}, {to, 0.6f, 0.5f}), color, 0, 0.6f));
  // Each pier reaches 0.15 m past its end of the wall and 0.2 m inside it; the step of the length
  // less 0.05 m is what makes the two ends match.
  house.Detail(
      kPlaster,
      Cuboid({from - 0.15f, 0, 0.22f}, {from + 0.2f, 1.3f, 0.58f}).RepeatAlong({to - from - 0.05f, 0, 0}, 2));
  Shape rails = Panel({from, 1.05f}, {to, 1.12f}, 0.4f);
  // The count is cut down to a whole number so that no bar passes the end: a 6.6 m fence gives 6.4
  // / 0.45, so 14 bars, the last ending 6.31 m along.
  rails.Add(Panel({from + 0.4f, 0.6f}, {from + 0.46f, 1.05f}, 0.4f)
                .RepeatAlong({0.45f, 0, 0}, int((to - from - 0.2f) / 0.45f)));
  house.Detail(kIron, rails.TwoSided());
  // One box as high as the piers covers wall and rail together, so nothing slips between the bars.
  house.Block({from, 0, 0.25f}, {to, 1.3f, 0.55f});
}

void AddFlag(Prefab& house, Vec3 foot) {
  house.Detail(kPlaster, Strut(foot, foot + kUp * 5.0f, 0.035f, 3));
  // Red and white are the same half flag, the white one 0.395 m lower. That is a little less than
  // its height of 0.4 m, so no gap opens between them.
  const Shape half = Panel({0, 0}, {1.2f, 0.4f}, 0).Rotate(0, 55, -8).TwoSided();
  house.Detail(Color::Hex(0xE8242C), half.Copy().Move(foot + kUp * 4.55f))
      .Detail(kWhite, half.Copy().Move(foot + kUp * 4.155f));
}

void AddShopFront(Prefab& shop, Random& random, float wall, Color color) {
  // One shop in five, on average, has its shutter down. It returns early and so has no goods and
  // no pool of light.
  if (random.Chance(0.2f)) {
    shop.Plain(Lerp(color, kConcrete, 0.6f), Panel({-2.6f, 0}, {2.6f, 2.9f}, wall - 0.04f));
    shop.Detail(color.Shaded(0.6f),
                Panel({-2.6f, 0.2f}, {2.6f, 0.24f}, wall - 0.06f).RepeatAlong({0, 0.3f, 0}, 9));
    return;
  }
  // The layers come forward in small steps: glass at 0.04 m from the wall, the open door at 0.06,
  // counter and goods at 0.08 and the door frame at 0.1. A new piece needs a depth of its own.
  shop.Add(Fabric::Window, kWhite, Panel({-2.6f, 0}, {2.6f, 2.9f}, wall - 0.04f));
  // From near by, the open door shows a lit room with a counter.
  shop.Add(Fabric::Goods,
           Grounded(Panel({-0.9f, 0}, {0.9f, 2.9f}, wall - 0.06f), Color::Hex(0xF0CC8C), 0, 2.9f, 0.55f));
  shop.Add(
      Fabric::Goods, kTimber,
      Panel({-0.9f, 0.15f}, {0.35f, 1}, wall - 0.08f).Add(Panel({-0.9f, 1.6f}, {0.9f, 1.66f}, wall - 0.08f)));
  shop.Detail(kPlaster, Panel({-0.97f, 0}, {-0.87f, 2.9f}, wall - 0.1f).Mirror());
  // Twelve goods fill three shelves of two columns on both sides of the door. Number 7 is odd, so
  // on the right, in column 1 of shelf 1, with its corner at (1.8, 1.3). They are at most 0.45 m
  // high and the shelves are 0.55 m apart, so they never overlap.
  for (int i = 0; i < 12; ++i) {
    const int column = i / 2 % 2, shelf = i / 4;
    const Vec2 corner{(i % 2 ? 1.1f : -2.45f) + float(column) * 0.7f, 0.75f + float(shelf) * 0.55f};
    // Drawn before the call below, which draws the height: C++ leaves the order of a call's
    // arguments open, so two draws in one call could swap.
    const Color goods = i % 3 ? Pick(kWallColors, random) : Pick(kBoldColors, random);
    shop.Add(Fabric::Goods, goods,
             Panel(corner, corner + Vec2(0.6f, random.Float(0.25f, 0.45f)), wall - 0.08f));
  }
  shop.Detail(color, Cuboid({0.95f, 0, wall - 0.5f}, {2.6f, 0.7f, wall}).Mirror());
  shop.Pool({0, 0, wall - 1.5f}, 4.5f, kLampPool.Shaded(0.8f));
}

}  // namespace

void AddRoof(Prefab& building, Vec3 min, Vec3 max, float hip, Color color) {
  const float middle = (min.z + max.z) / 2;
  const Vec3 left{min.x + hip, max.y, middle}, right{max.x - hip, max.y, middle};
  const Vec3 a = min, b{max.x, min.y, min.z}, c{max.x, min.y, max.z}, d{min.x, min.y, max.z};
  // The long slopes are first front, then back, whose left and right are swapped as it is seen
  // from behind. The two ends follow as triangles, with one end of the ridge given twice.
  Shape tiles = RoofSlope(left, right, b, a).Add(RoofSlope(right, left, d, c));
  tiles.Add(RoofSlope(right, right, c, b)).Add(RoofSlope(left, left, a, d));
  building.Add(Fabric::Tiles, Grounded(tiles, color, min.y, max.y, 0.9f));
  // Closes the roof from below, facing down, for those who look up under the eaves.
  building.Plain(Color::Hex(0xB8A890), Patch({min.x, min.z}, {max.x, max.z}, min.y - 0.02f).InsideOut());
  building.Detail(kPlaster, Walls(min - kUp * 0.16f, c));
}

// The frame is one panel 0.1 m larger than the pane on each side and lies behind it, so only its
// rim shows. The bar down the middle is in front of both.
void AddWindow(Prefab& building, Vec2 min, Vec2 max, float z, Color light) {
  const float middle = (min.x + max.x) / 2;
  building.Add(Fabric::Window, Grounded(Panel(min, max, z - 0.06f), light, min.y, max.y, 0.75f));
  building.Detail(kPlaster, Panel(min - 0.1f, max + 0.1f, z - 0.03f)
                                .Add(Panel({middle - 0.04f, min.y}, {middle + 0.04f, max.y}, z - 0.08f)));
}

Prefab House(Random& random) {
  // With the roof's overhang of 0.8 m, the largest house is 11.2 m wide and ends at a depth of
  // 13.3 m, inside kHouseLot.
  const float half = random.Float(3.9f, 4.8f), front = random.Float(4, 5), back = front + 7.5f;
  const int floors = random.Chance(0.22f) ? 2 : 1;
  // The eaves are at 3.2 m for one floor and 6.1 m for two. The door may be on either side, 2 m in
  // from the corner.
  const float eaves = 0.3f + 2.9f * float(floors), side = random.Chance(0.5f) ? 1 : -1,
              doorX = side * (half - 2);
  const Color wall = Pick(kWallColors, random), roof = Pick(kRoofColors, random);

  Prefab house;
  house.Add(Fabric::Plain, Grounded(Walls({-half, 0, front}, {half, eaves, back}), wall, 0, eaves, 0.9f));
  house.Detail(wall.Shaded(0.62f),
               Walls({-half - 0.03f, 0, front - 0.03f}, {half + 0.03f, 0.6f, back + 0.03f}));
  // The box goes 1 m above the eaves to stand in for the lower part of the roof.
  house.Block({-half, 0, front}, {half, eaves + 1, back});
  const float ridge = eaves + random.Float(2.3f, 3), hip = random.Float(1.5f, 3.6f);
  AddRoof(house, {-half - 0.8f, eaves, front - 0.8f}, {half + 0.8f, ridge, back + 0.8f}, hip, roof);
  AddPorch(house, doorX, front, roof, kTimber);
  for (int floor = 0; floor < floors; ++floor) {
    const float sill = 1.05f + 3 * float(floor);
    // One window is made at depth 0 and then set into all four walls by turning it, so the windows
    // of a floor share one light.
    Prefab window;
    AddWindow(window, {-0.65f, sill}, {0.65f, sill + 1.3f}, 0, Pick(kRoomLights, random));
    house.Add(window, {-side * (half - 1.3f), 0, front})
        .Add(window, {-side * (half - 3.1f), 0, front})
        .Add(window, {0, 0, back}, 180);
    // On the ground floor this place belongs to the door. The porch ridge, at 3.7 m, stays below
    // the upper sill at 4.05 m.
    if (floor > 0) house.Add(window, {doorX, 0, front});
    for (const float z : {front + 2, back - 2})
      house.Add(window, {-half, 0, z}, 90).Add(window, {half, 0, z}, -90);
  }
  // The two runs leave 3 m open in front of the door, where the path of the porch comes through.
  if (random.Chance(0.75f)) {
    AddFence(house, -5.7f, doorX - 1.5f, wall);
    AddFence(house, doorX + 1.5f, 5.7f, wall);
  }
  if (random.Chance(0.3f)) AddFlag(house, {-doorX, 0, 1});
  return house;
}

// The corners of the roof are 6.8 m from the origin, so it fits the 7 m that SettleBackLot claims
// whichever way it is turned.
Prefab Cottage(Random& random) {
  Prefab cottage;
  cottage.Plain(Pick(kWallColors, random), Walls({-4.5f, 0, -3.5f}, {4.5f, 3, 3.5f}))
      .Block({-4.5f, 0, -3.5f}, {4.5f, 4, 3.5f});
  AddRoof(cottage, {-5.3f, 3, -4.3f}, {5.3f, 5.6f, 4.3f}, 2.6f, Pick(kRoofColors, random));
  cottage.Detail(kTimber, Panel({-0.5f, 0}, {0.5f, 2.2f}, -3.55f));
  const Shape windows = Panel({1.8f, 1}, {3.2f, 2.2f}, -3.56f).Mirror().RepeatAround(kUp, 2);
  return cottage.Add(Fabric::Window, Pick(kRoomLights, random), windows);
}

// The number settles trade, bold colour and signs, while chance settles the rest. Number 17 gives
// trade 1, BENGKEL JAYA, in bold colour 1 on a pale board.
Prefab Shophouse(SignAtlas& signs, Random& random, int number) {
  constexpr float kHalf = kShophouseLot.x / 2, kFront = 2, kBack = 12;
  const int floors = random.Chance(0.3f) ? 3 : 2;
  const float top = 1.4f + 3 * float(floors);
  const size_t trade = size_t(number) % kShops.size();
  const Color wall = Pick(kWallColors, random), bold = Color::Hex(kBoldColors[trade % kBoldColors.size()]);

  Prefab shop;
  shop.Add(Fabric::Plain, Grounded(Cuboid({-kHalf, 0, kFront}, {kHalf, top, kBack}), wall, 0, top, 0.88f));
  shop.Block({-kHalf, 0, kFront}, {kHalf, top, kBack});
  shop.Add(Fabric::Paving, kConcrete, Patch({-kHalf, 0}, {kHalf, kFront}));
  // The pillars stop 1 cm short of the edge of the lot, which the walls fill completely, so those
  // of adjoining shops do not share a plane.
  shop.Detail(kPlaster, Walls({kHalf - 0.3f, 0, kFront - 0.25f}, {kHalf - 0.01f, top, kFront}).Mirror());
  if (random.Chance(0.55f)) {
    AddRoof(shop, {-kHalf - 0.2f, top, kFront - 0.9f}, {kHalf + 0.2f, top + 2.3f, kBack + 0.5f}, 0.8f,
            Pick(kRoofColors, random));
  } else {
    shop.Plain(
        bold, Cuboid({-kHalf - 0.05f, top - 0.1f, kFront - 0.4f}, {kHalf + 0.05f, top + 0.4f, kBack + 0.1f}));
    // The shape is centred on its position: half its height, 0.7 m, above the slab's top at 0.4 m
    // gives 1.1 m.
    shop.Plain(Color::Hex(0xF08A1C), Cylinder(0.6f, 1.4f, 7).Move({1.5f, top + 1.1f, kFront + 2}));
  }
  // Starts at 1 because the shop front takes the ground floor. The first sill, at 5 m, clears the
  // main sign, which ends at 4.63 m.
  for (int floor = 1; floor < floors; ++floor) {
    const float sill = 2 + 3 * float(floor);
    const Color light = Pick(kRoomLights, random);
    for (const float x : {-2.2f, 0.4f}) AddWindow(shop, {x, sill}, {x + 1.8f, sill + 1.5f}, kFront, light);
    shop.Detail(kPlaster, Cuboid({-2.7f, sill + 1.7f, kFront - 0.5f}, {2.7f, sill + 1.8f, kFront}));
    Prefab window;
    AddWindow(window, {-0.6f, sill}, {0.6f, sill + 1.3f}, 0, light);
    shop.Add(window, {-kHalf, 0, kFront + 3}, 90)
        .Add(window, {kHalf, 0, kFront + 3}, -90)
        .Add(window, {0, 0, kBack}, 180);
  }
  AddShopFront(shop, random, kFront, bold);
  // The cloth hangs from 3.3 m, just under the main sign, and ends 0.2 m inside the lot.
  AddAwning(shop, {-2.7f, 3.3f, kFront}, {2.7f, 2.7f, 0.2f}, bold);

  const bool pale = trade % 3 == 1;
  const SignDesign design{kShops[trade].name, kShops[trade].line, pale ? Color::Hex(0xFFF2C4) : bold,
                          pale ? bold : kWhite};
  shop.Add(Fabric::Sign, signs.Board(design, {5.3f, 1.25f}, 88).Move({0, 4, kFront - 0.3f}));
  // Riders see along the street, so half the shops also hang a sign across the pavement.
  if (number % 2 == 0) {
    // Two boards back to back, 2 cm either side of the middle, are turned to face along the
    // street. The 2.6 m then run in depth from -0.85 to 1.75, over the pavement and clear of the
    // wall at 2.
    shop.Add(Fabric::Sign, signs.Board(design, {2.6f, 0.75f})
                               .Move({0, 0, -0.02f})
                               .RepeatAround(kUp, 2)
                               .Rotate(0, 90, 0)
                               .Move({2.85f, 5.2f, 0.45f}));
  }
  return shop;
}

Prefab FoodStall(SignAtlas& signs, int number) {
  // Indexes both the dishes and the bold colours, so there must be no more dishes than colours;
  // now there are six of each.
  const size_t dish = size_t(number) % kDishes.size();
  const Color color = Color::Hex(kBoldColors[dish]);
  Prefab stall;
  stall.Add(Fabric::Paving, kConcrete, Patch({-3, 0}, {3, kStallLot.y}));
  // The collider reaches from the ground to above the glass case, covering the wheels too. Table,
  // stools and poles have none.
  stall.Plain(color, Cuboid({-1.7f, 0.4f, 1}, {0.1f, 1.1f, 1.9f})).Block({-1.7f, 0, 1}, {0.1f, 1.8f, 1.9f});
  stall.Add(Fabric::Window, kWhite, Walls({-1.6f, 1.1f, 1.1f}, {-0.5f, 1.65f, 1.8f}));
  stall.Detail(kPlaster, Cuboid({-1.7f, 1.65f, 1}, {-0.4f, 1.72f, 1.9f}));
  stall.Detail(kConcrete, Cylinder(0.22f, 0.4f, 7).Move({-0.2f, 1.3f, 1.45f}));
  // A single rod right through the cart looks like two wheels, as it sticks out 0.08 m on either
  // side. Its centre is one radius up, so it touches the ground.
  stall.Detail(kIron, Rod({-0.8f, 0.36f, 0.92f}, {-0.8f, 0.36f, 1.98f}, 0.36f, 10));
  stall.Detail(kTimber,
               Cuboid({0.6f, 0.7f, 1.2f}, {2, 0.77f, 2.8f}).Add(Walls({1.2f, 0, 1.5f}, {1.4f, 0.7f, 2.5f})));
  stall.Detail(Color::Hex(0xE8343C),
               Cone(0.2f, 0.16f, 0.45f, 5).Move({0.9f, 0.22f, 0.8f}).RepeatAlong({0.8f, 0, 0}, 2));
  stall.Detail(kIron,
               Strut({2.15f, 0, 0.4f}, {2.15f, 2.4f, 0.4f}, 0.04f, 3).RepeatAlong({0, 0, 3}, 2).Mirror());
  // Built with its upper edge at depth 0, so that a half turn about the same point gives the other
  // slope and the two meet in a ridge.
  Prefab slope;
  AddAwning(slope, {-2.3f, 3.1f, 0}, {2.3f, 2.4f, -1.7f}, color);
  stall.Add(slope, {0, 0, 1.9f}).Add(slope, {0, 0, 1.9f}, 180);
  // The board is made once and copied to the front and both sides, so the same lettering serves
  // all three.
  const Shape banner =
      signs.Board({kDishes[dish], "", Color::Hex(0xFFE45C), Color::Hex(0xC41E24)}, {2.9f, 0.65f});
  stall.Add(Fabric::Sign, banner.Copy().Move({0, 2.75f, 0.18f}));
  stall.Add(Fabric::Sign,
            banner.Copy().Move({0, 0, -2.2f}).RepeatAround(kUp, 2).Rotate(0, 90, 0).Move({0, 2.1f, 1.9f}));
  return stall.Pool({0, 0, 1}, 4.5f, kLampPool);
}

Prefab StreetLamp(const SignAtlas& signs, float reach) {
  const Vec3 head{0, 8.2f, -reach};
  Prefab lamp;
  // The arm starts 5 cm below the top of the post so that the joint has no gap.
  lamp.Plain(Color::Hex(0x9AA3AB),
             Strut(kZero, {0, 7.2f, 0}, 0.1f).Add(Strut({0, 7.15f, 0}, head, 0.07f, 3)));
  // The cover and the lit box below it meet exactly at the height of `head`.
  lamp.Detail(kIron, Strut(kZero, kUp, 0.16f, 5).Add(Box({0.5f, 0.12f, 1.1f}).Move(head + kUp * 0.06f)));
  lamp.Add(Fabric::Sign, signs.Lit(Box({0.42f, 0.2f, 0.95f}).Move(head - kUp * 0.1f), Color::Hex(0xFFF0C8)));
  lamp.Add(Fabric::Glow, Color::Hex(0xD8A858),
           Quad(Vec2(3)).TwoSided().Rotate(0, 90, 0).Move(head - kUp * 0.1f));
  lamp.Pool({0, 0, -reach - 1}, 12, kLampPool);
  // Only the post is solid, not the arm over the road.
  return lamp.Block({-0.12f, 0, -0.12f}, {0.12f, 7, 0.12f});
}

Prefab FieldHut() {
  Prefab hut;
  hut.Plain(kTimber, Strut({1.3f, 0, 1.3f}, {1.3f, 2.4f, 1.3f}, 0.1f, 3).RepeatAround(kUp, 4));
  hut.Plain(Color::Hex(0xC9A468), Cuboid({-1.4f, 0.6f, -1.4f}, {1.4f, 1.1f, 1.4f}));
  AddRoof(hut, {-2.1f, 2.4f, -2.1f}, {2.1f, 4, 2.1f}, 1.5f, Color::Hex(0xC9A75A));
  // The box fills the open space under the floor as well, so nothing can ride beneath the hut.
  return hut.Block({-1.4f, 0, -1.4f}, {1.4f, 3, 1.4f});
}

}  // namespace palun::town
