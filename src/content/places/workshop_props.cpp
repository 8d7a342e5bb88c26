/*
 * Models furniture from simple shapes, measured in metres. The helpers return bare shapes round a
 * handy origin, and the public functions colour, move and repeat them into a Prefab. Pieces for a
 * wall face -z, so details get a slightly smaller z than the surface behind them, as faces sharing
 * a plane would flicker.
 */
#include "content/places/workshop_props.h"

#include "engine/math/random.h"

namespace palun {
namespace {

constexpr Color kSteel = Color::Hex(0xD5DAE0);
constexpr Color kFrame = Color::Hex(0x2A2E36);
constexpr Color kTyre = Color::Hex(0x2C2D31);
// Used by position as well as at random: reordering it also recolours the screwdrivers, the things
// on the bench and the drum's band.
constexpr std::array kLabels{Color::Hex(0xD3262E), Color::Hex(0xFFB81F), Color::Hex(0x1F6FC4),
                             Color::Hex(0x1E9460), Color::Hex(0xECECE6)};

// Lies flat, with an outer radius of 0.25 + 0.07 = 0.32 and a thickness of 0.14.
Shape Tyre() { return Torus(0.25f, 0.07f, 16, 6); }

// The origin is the foot of the jaw and the shaft hangs below it, so spanners of different lengths
// line up at the top.
Shape Spanner(float length) {
  Shape jaw =
      Tube({{-0.025f, 0.04f, 0}, {-0.03f, 0.01f, 0}, kZero, {0.03f, 0.01f, 0}, {0.025f, 0.04f, 0}}, 0.01f, 4);
  return jaw.Add(Strut(kZero, {0, -length, 0}, 0.014f))
      .Add(Torus(0.022f, 0.009f, 8, 4).Rotate(90, 0, 0).Move({0, -length - 0.02f, 0}));
}

Shape Bottle() {
  return Lathe({{0.055f, 0}, {0.055f, 0.17f}, {0.02f, 0.22f}, {0.02f, 0.26f}, {0, 0.26f}}, 8);
}

// Four posts with a shelf at each height.
Prefab Shelving(float halfWidth, std::initializer_list<float> heights, Color beam) {
  Prefab rack;
  rack.Detail(kFrame, Cuboid({halfWidth - 0.05f, 0, -0.55f}, {halfWidth, 2.05f, -0.5f})
                          .RepeatAlong({0, 0, 0.48f}, 2)
                          .Mirror());
  // Each height is the top of a shelf, so goods moved to y stand on it. The 1 cm insets keep beams
  // and posts out of one plane.
  for (const float y : heights)
    rack.Detail(beam, Cuboid({-halfWidth + 0.01f, y - 0.06f, -0.54f}, {halfWidth - 0.01f, y, 0}));
  return rack;
}

}  // namespace

Prefab ToolBoard() {
  Prefab board;
  board.Detail(kFrame, Cuboid({-1.7f, 0, -0.04f}, {1.7f, 0.94f, 0}));
  board.Add(Fabric::Detail,
            Grounded(Panel({-1.65f, 0.05f}, {1.65f, 0.89f}, -0.045f), Color::Hex(0x2F6472), 0, 0.9f, 0.7f));
  for (int i = 0; i < 9; ++i) {
    const auto n = float(i);
    board.Detail(kSteel, Spanner(0.5f - n * 0.035f).Move({-1.5f + n * 0.125f, 0.76f, -0.06f}));
    const float x = 0.5f + n * 0.125f;
    // Integer division colours the handles in threes; i % 3 below puts the blades' tips at 0.53,
    // 0.49 and 0.45 in turn.
    board.Detail(kLabels[i / 3], Strut({x, 0.8f, -0.07f}, {x, 0.67f, -0.07f}, 0.022f, 6));
    board.Detail(kSteel, Strut({x, 0.67f, -0.07f}, {x, 0.53f - 0.04f * float(i % 3), -0.07f}, 0.008f));
    board.Detail(kSteel, Cylinder(0.018f + n * 0.002f, 0.08f, 6).Move({x, 0.24f, -0.08f}));
  }
  board.Detail(kLabels[0], Cuboid({0.42f, 0.17f, -0.13f}, {1.58f, 0.2f, -0.04f}));
  for (const float x : {-0.2f, 0.15f}) {
    // x sets the length too: the handle ends at 0.24 for -0.2 and at 0.345 for 0.15.
    board.Detail(Color::Hex(0xD9A35C), Strut({x, 0.75f, -0.07f}, {x, 0.3f + x * 0.3f, -0.07f}, 0.02f));
    board.Detail(x < 0 ? kSteel : kFrame, Box({0.18f, 0.075f, 0.06f}).Move({x, 0.76f, -0.08f}));
  }
  return board;
}

Prefab Workbench() {
  Prefab bench;
  bench.Detail(Color::Hex(0xC48E52), Cuboid({-1.7f, 0.82f, -0.72f}, {1.7f, 0.89f, 0}));
  bench.Add(Fabric::Detail, Grounded(Cuboid({-1.62f, 0, -0.64f}, {1.62f, 0.82f, 0}), kFrame, 0, 0.4f, 0.5f));
  bench.Detail(Color::Hex(0x505A6A), Panel({-1.56f, 0.1f}, {-0.82f, 0.31f}, -0.65f)
                                         .RepeatAlong({0, 0.235f, 0}, 3)
                                         .RepeatAlong({0.79f, 0, 0}, 4));
  bench.Detail(kSteel, Panel({-1.34f, 0.25f}, {-1.04f, 0.27f}, -0.67f)
                           .RepeatAlong({0, 0.235f, 0}, 3)
                           .RepeatAlong({0.79f, 0, 0}, 4));
  bench.Detail(kLabels[0], RoundedBox({0.46f, 0.18f, 0.22f}, 0.02f, 1).Move({-1.1f, 0.98f, -0.45f}));
  bench.Detail(kLabels[1], Bottle().Move({1.2f, 0.89f, -0.4f}).RepeatAlong({0.15f, 0, 0.05f}, 2));
  return bench;
}

Prefab ToolChest(Color color) {
  Prefab chest;
  // Reaches from 0.12 to 1.12, which leaves room below for wheels of radius 0.06.
  chest.Detail(color, RoundedBox({1, 1, 0.55f}, 0.03f, 1).Move({0, 0.62f, -0.33f}));
  chest.Detail(kFrame, Cuboid({-0.48f, 1.12f, -0.59f}, {0.48f, 1.14f, -0.07f}));
  chest.Detail(color.Shaded(0.5f),
               Panel({-0.45f, 0.2f}, {0.45f, 0.215f}, -0.61f).RepeatAlong({0, 0.17f, 0}, 6));
  chest.Detail(kSteel, Cuboid({-0.36f, 0.31f, -0.63f}, {0.36f, 0.335f, -0.6f}).RepeatAlong({0, 0.17f, 0}, 5));
  return chest.Detail(
      kTyre, Rod({0.36f, 0.06f, -0.5f}, {0.42f, 0.06f, -0.5f}, 0.06f).RepeatAlong({0, 0, 0.35f}, 2).Mirror());
}

Prefab TyreRack() {
  Prefab rack = Shelving(1.15f, {0.22f, 1.14f, 2.04f}, Color::Hex(0xF08A1C));
  // The shelf's top plus the tyre's outer radius: 0.22 + 0.32 and 1.14 + 0.32.
  for (const float y : {0.54f, 1.46f}) {
    rack.Detail(kTyre, Tyre().Rotate(0, 22, 90).Move({-0.9f, y, -0.34f}).RepeatAlong({0.225f, 0, 0}, 9));
  }
  return rack;
}

Prefab PartsShelf(uint64_t seed) {
  const auto heights = {0.2f, 0.75f, 1.3f, 1.8f};
  Prefab shelf = Shelving(1, heights, Color::Hex(0x9AA3AE));
  Random random(seed);
  for (const float y : heights) {
    for (const float x : {-0.66f, -0.22f, 0.22f, 0.66f}) {
      // Drawn before the choice, for bottles and boxes alike. Adding or reordering draws changes
      // what a given seed builds.
      const Color label = kLabels[random.Int(0, kLabels.size())];
      if (random.Chance(0.45f)) {
        shelf.Detail(label, Bottle().Move({x - 0.13f, y, -0.42f}).RepeatAlong({0.13f, 0, 0}, 3));
      } else {
        // At most 0.36 tall, to fit the tightest gap: 1.8 - 0.06 - 1.3 = 0.44.
        const float top = y + random.Float(0.18f, 0.36f);
        shelf.Detail(Color::Hex(0xC39A66), Cuboid({x - 0.18f, y, -0.48f}, {x + 0.18f, top, -0.1f}));
        shelf.Detail(label, Panel({x - 0.1f, y + 0.05f}, {x + 0.1f, y + 0.13f}, -0.485f));
      }
    }
  }
  return shelf;
}

Prefab OilDrum(Color color) {
  Prefab drum;
  drum.Add(Fabric::Detail, Grounded(Cylinder(0.29f, 0.88f, 14).Move({0, 0.44f, 0}), color, 0, 0.9f, 0.65f));
  // A band 1 cm proud of the drum, with as many sides, so that its flats do not sink in.
  return drum.Detail(kLabels[4], Strut({0, 0.33f, 0}, {0, 0.55f, 0}, 0.3f, 14));
}

Prefab TyreStack(int count) {
  // The step is 5 mm less than a tyre's thickness, so they touch: three stand 0.41 high.
  return Prefab().Detail(kTyre, Tyre().Move({0, 0.07f, 0}).RepeatAlong({0.005f, 0.135f, 0}, count));
}

}  // namespace palun
