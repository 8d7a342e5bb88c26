/*
 * Builds a square workshop out of modelled shapes and sets it in a scene with its lighting and a
 * turntable. Four wall functions and one for the floor and ceiling each return a prefab, and all
 * draw their signs from the builder's one atlas before the whole is baked. The baked room is
 * borrowed from the asset cache and spawned under one object, which also carries the light and the
 * Environment. The turntable is added last, as a child of that object, and handed back to the
 * caller.
 */
#include "content/places/garage_room.h"

#include "content/places/kit/scenery.h"
#include "content/places/workshop_props.h"
#include "engine/app.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

// Serves both as half a wall's width and as its distance from the origin, so the four 12 m walls
// meet at the corners.
constexpr float kHalfSide = 6;
constexpr float kCeiling = 5;
constexpr Color kAccent = Color::Hex(0xFF9A1F);
constexpr Color kCharcoal = Color::Hex(0x23272F);
constexpr Color kTubeLight = Color::Hex(0xFFF6E4);

// A sheet of small squares, so that light can be painted into its vertices.
Shape Tessellated(Vec3 topLeft, Vec3 across, Vec3 down, int columns, int rows) {
  // Points are shared between neighbouring squares, so n squares need n + 1 points each way: 24
  // columns by 5 rows make 6 paths of 25 points.
  std::vector<Path> grid(rows + 1);
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x) {
      grid[y].push_back(topLeft + across * (float(x) / float(columns)) + down * (float(y) / float(rows)));
    }
  }
  return Skin(grid);
}

// Each wall is modelled at z = 0, with the room towards -z.
Prefab BareWall(SignAtlas& signs) {
  // One horizontal stripe of the wall. Its 24 columns are 0.5 m wide, which gives the painted
  // light eight steps for each 4 m between lamps.
  const auto band = [](float low, float high, Color color) {
    return Tessellated({-kHalfSide, high, 0}, {2 * kHalfSide, 0, 0}, {0, low - high, 0}, 24, 5)
        .Tint([&](const Vertex& vertex) {
          const Vec3 p = vertex.position;
          // Repeats every 4 m to match the tubes added below: 1 at x = -4, 0 and 4, under the
          // middle of each tube, and 0 halfway between, at x = -2 and 2. Moving the tubes means
          // changing this too.
          const float wash = 0.5f + 0.5f * CosDeg(p.x * 90);
          return color.Shaded(0.7f + 0.3f * wash * InverseLerp(-0.5f, 3, p.y) -
                              0.35f * InverseLerp(3.2f, 5, p.y));
        });
  };
  Prefab wall;
  wall.Add(Fabric::Plain, band(0, 0.8f, Color::Hex(0x353B48)));
  wall.Add(Fabric::Plain, band(0.8f, 0.92f, kAccent));
  wall.Add(Fabric::Plain, band(0.92f, kCeiling, Color::Hex(0x86A4BE)));
  // Only the left end gets a post. The wall on the other side of each corner brings the other one,
  // so four walls fill four corners once.
  wall.Plain(kCharcoal, Cuboid({-kHalfSide, 0, -0.3f}, {-kHalfSide + 0.3f, kCeiling, 0}));
  wall.Plain(kCharcoal, Cuboid({-kHalfSide, 3.3f, -0.2f}, {kHalfSide, 3.5f, 0}));
  wall.Add(
      Fabric::Sign,
      signs.Lit(Cuboid({-4.7f, 3.24f, -0.16f}, {-3.3f, 3.3f, -0.08f}), kTubeLight).RepeatAlong({4, 0, 0}, 3));
  return wall;
}

// The backing is 0.08 m larger than the sign, leaving a 0.04 m border all round. It reaches out to
// z = -0.06 and the sign sits at -0.07, just clear of it.
void Hang(Prefab& wall, SignAtlas& signs, const SignDesign& design, Vec2 centre, Vec2 size, int pixels = 96) {
  wall.Plain(kCharcoal, Box({size + 0.08f, 0.06f}).Move({centre, -0.03f}));
  wall.Add(Fabric::Sign, signs.Board(design, size, pixels).Move({centre, -0.07f}));
}

// Props stand along the foot of the wall. As the wall is 6 m out, one that reached beyond z = -1
// near the middle would break the 5 m of free floor that the header promises.
Prefab ToolWall(SignAtlas& signs) {
  Prefab wall = BareWall(signs);
  Hang(wall, signs, {"PALUN GARAGE", "MODIFIKASI  •  SERVIS  •  BALAP", kCharcoal, kAccent}, {0, 2.42f},
       {3.4f, 0.76f}, 160);
  wall.Add(ToolBoard(), {0, 1, 0}).Add(Workbench(), kZero);
  wall.Add(ToolChest(Color::Hex(0xD3262E)), {2.5f, 0, 0}).Add(TyreRack(), {-3.5f, 0, 0});
  wall.Add(OilDrum(Color::Hex(0x1F6FC4)), {3.75f, 0, -0.45f}).Add(OilDrum(kAccent), {4.45f, 0, -0.5f});
  Hang(wall, signs, {"GAS POL", "REM BLONG", Color::Hex(0xB81F28), kWhite}, {3.7f, 1.85f}, {1.4f, 0.7f});
  return wall;
}

Prefab ShutterWall(SignAtlas& signs) {
  Prefab wall = BareWall(signs);
  const Shape slat =
      Grounded(Cuboid({-2.4f, 0, -0.08f}, {2.4f, 0.14f, 0}), Color::Hex(0xAEB6C0), 0, 0.14f, 0.62f);
  // Twenty slats of 0.14 m reach 2.8 m, exactly the underside of the box above them. The striped
  // posts come to the same height, as 10 blocks of 0.28 m.
  wall.Add(Fabric::Plain, slat.Copy().RepeatAlong({0, 0.14f, 0}, 20));
  wall.Plain(kCharcoal, Cuboid({-2.65f, 2.8f, -0.35f}, {2.65f, 3.2f, 0}));
  for (int i = 0; i < 10; ++i) {
    const float y = 0.28f * float(i);
    wall.Plain(i % 2 ? kCharcoal : Color::Hex(0xFFC61F),
               Cuboid({2.4f, y, -0.16f}, {2.6f, y + 0.28f, 0}).Mirror());
  }
  Hang(wall, signs, {"KELUAR", "", Color::Hex(0x12864A), kWhite}, {3.5f, 2.3f}, {0.9f, 0.3f}, 48);
  wall.Add(TyreStack(4), {-3.4f, 0, -0.5f}).Add(TyreStack(6), {-4.2f, 0, -0.45f});
  return wall.Add(ToolChest(Color::Hex(0x1F6FC4)), {4, 0, 0});
}

Prefab StoreWall(SignAtlas& signs) {
  Prefab wall = BareWall(signs);
  wall.Add(PartsShelf(1), {-3.4f, 0, 0}).Add(PartsShelf(2), {-1.3f, 0, 0}).Add(TyreRack(), {3.6f, 0, 0});
  wall.Add(OilDrum(Color::Hex(0xD3262E)), {0.6f, 0, -0.45f}).Add(TyreStack(3), {1.45f, 0, -0.45f});
  Hang(wall, signs, {"SUKU CADANG", "", kAccent, kCharcoal}, {-2.35f, 2.5f}, {2.4f, 0.45f});
  Hang(wall, signs, {"OLI PRIMA", "MESIN AWET, TARIKAN ENTENG", Color::Hex(0x14509A), kWhite}, {1, 1.8f},
       {1.7f, 0.7f});
  return wall;
}

Prefab WindowWall(SignAtlas& signs) {
  Prefab wall = BareWall(signs);
  for (const float x : {-3.9f, 1.5f}) {
    wall.Plain(kCharcoal, Cuboid({x - 0.06f, 1.34f, -0.05f}, {x + 2.42f, 2.82f, 0}));
    // Panes 0.56 m wide at steps of 0.6 m leave 0.04 m of the dark frame showing as glazing bars.
    // Four across span 2.36 m, so the frame shows 0.06 m at either end.
    const Shape pane = signs.Lit(Panel({x, 1.4f}, {x + 0.56f, 2.06f}, -0.06f), kWhite)
                           .RepeatAlong({0.6f, 0, 0}, 4)
                           .RepeatAlong({0, 0.7f, 0}, 2);
    // Tinted after the repeats, so that one gradient runs up through both rows instead of starting
    // again in the upper one.
    wall.Add(Fabric::Sign, pane.Copy().Tint([](const Vertex& vertex) {
      return Lerp(Color::Hex(0xF5C98E), Color::Hex(0x6FA6DE), InverseLerp(1.4f, 2.7f, vertex.position.y));
    }));
  }
  Hang(wall, signs, {"SALAM", "SATU ASPAL", kCharcoal, Color::Hex(0x5FD8F0)}, {0, 2}, {1.7f, 0.9f});
  wall.Add(Workbench(), {-2.7f, 0, 0}).Add(ToolChest(kAccent), kZero);
  return wall.Add(TyreStack(5), {4.6f, 0, -0.5f}).Add(OilDrum(Color::Hex(0x1E9460)), {3.7f, 0, -0.45f});
}

Prefab FloorAndCeiling(SignAtlas& signs) {
  Prefab room;
  for (int x = -8; x < 8; ++x) {
    for (int z = -8; z < 8; ++z) {
      // The remainder of a negative odd sum is -1, which still counts as true, so the chequers
      // carry on unbroken across the origin.
      const Color tile = (x + z) % 2 ? Color::Hex(0x68707E) : Color::Hex(0x5A6170);
      const Vec2 corner = Vec2(x, z) * (kHalfSide / 8);
      room.Add(Fabric::Plain, Patch(corner, corner + kHalfSide / 8).Tint([&](const Vertex& vertex) {
        return tile.Shaded(Lerp(1.1f, 0.45f, SmoothStep(Length(vertex.position) / 7.5f)));
      }));
    }
  }
  // Each strip runs the full 5.32 m from corner to corner, so four quarter turns close into a
  // square outline.
  const Shape line = Patch({-2.66f, 2.58f}, {2.66f, 2.66f}).RepeatAround(kUp, 4);
  room.Add(Fabric::Marking, Color::Hex(0xC9921C), line);
  room.Plain(kCharcoal, Patch(Vec2(-kHalfSide), Vec2(kHalfSide), kCeiling).InsideOut());
  room.Add(Fabric::Sign,
           signs.Lit(Cuboid({2, kCeiling - 0.1f, -4}, {2.25f, kCeiling, 4}).Mirror(), kTubeLight));
  return room;
}

Scenery MakeRoom(App& app) {
  SceneryBuilder room(app, {1024, 512});
  float yaw = 180;
  // Each wall is pushed out along its own heading and turned by the same yaw, which keeps its room
  // side towards the centre. The order here decides which walls are neighbours: the tool wall
  // faces the shutter, and the store wall the windows.
  for (const auto wall : {ToolWall, StoreWall, ShutterWall, WindowWall}) {
    room.Place(wall(room.signs), Facing(Euler(0, yaw, 0) * kForward * kHalfSide, yaw));
    yaw += 90;
  }
  room.Place(FloorAndCeiling(room.signs));
  room.AddFloor(Patch(Vec2(-kHalfSide), Vec2(kHalfSide)));
  return room.Bake();
}

// A flat ring, seen from above.
Shape Band(float inner, float outer) { return Lathe({{outer, 0}, {inner, 0}}, 64); }

Object& AddTurntable(Object& room) {
  // The glowing ring fills the 0.04 m gap that the plate leaves from here, 1.3 m to 1.34 m out.
  constexpr float kRim = kTurntableRadius - 0.1f;
  AssetCache& assets = room.GetApp().Assets();
  const auto plate = assets.Get<Mesh>("Garage/Turntable", [&] {
    // Darker in the middle, where the bike keeps the room's light off it.
    return Band(0, 0.75f)
        .Add(Band(0.75f, 1.12f))
        .Tint([](const Vertex& vertex) {
          return Color::Hex(0x9AA0AC).Shaded(Lerp(0.72f, 1, Length(vertex.position) / 0.9f));
        })
        .Add(Band(1.12f, kRim).Tint(kCharcoal))
        .Add(Band(kRim + 0.04f, kTurntableRadius).Tint(kCharcoal))
        .ToMesh();
  });
  const auto lights = assets.Get<Mesh>("Garage/TurntableLights", [&] {
    // The plate's rings look alike at any angle, so the 24 ticks, one every 15 degrees, are what
    // shows it turning.
    return Band(kRim, kRim + 0.04f)
        .Add(Patch({-0.012f, 1.16f}, {0.012f, 1.26f}).RepeatAround(kUp, 24))
        .ToMesh();
  });
  Object& turntable = room.AddChild("Turntable");
  // The plate lies in the plane of the floor and the lights in that of the plate, so the rising
  // decal layers settle which one shows.
  turntable.Add<MeshRenderer>(plate,
                              std::make_shared<Material>(Material{.name = "Turntable", .decalLayer = 1}));
  turntable.Add<MeshRenderer>(lights, std::make_shared<Material>(Material{
                                          .name = "Rim", .color = kAccent, .unlit = true, .decalLayer = 2}));
  return turntable;
}

void AddLighting(Object& room) {
  auto& key = room.AddChild("Key Light", kZero, Euler(66, -155, 0)).Add<Light>();
  key.kind = Light::Kind::Sun;
  key.color = kTubeLight;
  key.intensity = 1.55f;

  auto& air = room.Add<Environment>();
  // Contact shadows read this flag and count an indoor scene as having no night, so their patches
  // stay hidden here.
  air.indoors = true;
  air.nightGlow = 1;
  air.shadowRange = 9;
  air.ambientIntensity = 1.15f;
  air.sky = {.zenith = Color::Hex(0x59616E),
             .horizon = Color::Hex(0xB4BFCC),
             .ground = Color::Hex(0x555A64),
             .skyLight = Color::Hex(0xD5DBE6),
             .groundLight = Color::Hex(0xA9A49E)};
}

}  // namespace

namespace {

class SlowTurn : public Component {
 public:
  // Scaled by the frame time, so the speed doesn't depend on the frame rate: 12 degrees a second,
  // a full turn in 30 seconds.
  void OnUpdate(float dt) override { Self().RotateWorld(kUp, 12 * dt); }
};

}  // namespace

void TurnSlowly(Object& turntable) { turntable.Add<SlowTurn>(); }

Object& BuildGarageRoom(Scene& scene) {
  App& app = scene.GetApp();
  Object& room = scene.AddObject("Garage Room");
  // Must come before the loop below, which can only reach renderers that are already spawned. The
  // turntable is added after the loop and keeps its own shadow setting.
  app.Assets().Borrow<Scenery>("Garage", [&] { return MakeRoom(app); })->Spawn(room);
  // The lamps are under the ceiling, so the room must not shade the bike.
  for (MeshRenderer* renderer : room.GetAllInChildren<MeshRenderer>()) renderer->castsShadows = false;
  AddLighting(room);
  return AddTurntable(room);
}

}  // namespace palun
