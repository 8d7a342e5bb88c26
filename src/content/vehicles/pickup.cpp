/*
 * Models a pickup truck from simple shapes and hangs it under a parent as objects.
 * BuildPickupModel dresses the root with the mesh from Body and four children with the one from
 * Wheel, then adds empty children that mark the seats and the bed. Body passes one Piece through
 * AddCab, AddInterior, AddFace and AddBed. Their shapes meet because they share the constants at
 * the top, with x to the right, y up from the ground and z forward.
 */
#include "content/vehicles/pickup.h"

#include "content/bikes/bike_materials.h"
#include "engine/app.h"
#include "engine/modelling/model_builder.h"
#include "engine/render/renderers.h"

namespace palun {
namespace {

using namespace bikes;

constexpr float kRadius = PickupModel::kWheelRadius;
constexpr float kHalfWidth = 0.82f, kTrack = 0.71f;
constexpr float kFrontAxle = 1.48f, kRearAxle = -1.22f, kArch = 0.41f;
constexpr float kSill = 0.36f, kBelt = 1.06f, kRoof = 1.74f;
constexpr float kNose = 2.17f, kCabBack = 0.2f, kTailgate = -2.17f, kBedFloor = 0.76f;
constexpr Vec3 kDriverSeat{0.37f, 0.74f, 0.55f};

// Points here are (z, y). The half circle runs from the front of the wheel to the back: for the
// front axle from z 1.89 over a height of 0.77 to z 1.07.
Path2 Arch(float axle, float radius = kArch) { return Arc({axle, kSill}, radius, 0, 180, 10); }

// Closes a side view, drawn from the rear over the top to the front, along the sill and a wheel arch.
Path2 OverWheel(const Path2& top, float axle) {
  // Rounding comes before the arch is appended, so it leaves the arch's points alone.
  Path2 outline = RoundCorners2(top, 0.14f, 3, Ends::Open);
  for (const Vec2& point : Arch(axle)) outline.push_back(point);
  return outline;
}

Shape Block(Vec3 size, Vec3 centre, float radius = 0.02f) { return RoundedBox(size, radius).Move(centre); }

// Side parts are written for the right, at positive x, and go in through Pair, which supplies the
// left. Parts that cross the middle, or differ by side, go in through Add.
void AddCab(Piece& truck) {
  const Shape body = ExtrudeSide(OverWheel({{kCabBack, kSill},
                                            {kCabBack, kBelt},
                                            {1.5f, kBelt + 0.02f},
                                            {kNose - 0.04f, 0.98f},
                                            {kNose, kSill}},
                                           kFrontAxle),
                                 2 * kHalfWidth, 0.07f, 3);
  truck.Add(kMain, body)
      .Pair(kSecond, StampSide(body, {{kCabBack, 0.84f}, {2.05f, 0.84f}, {2.0f, 0.91f}, {kCabBack, 0.91f}}));
  for (const float z : {0.36f, 1.02f})
    truck.Pair(kRubber,
               StampSide(body, {{z, 0.42f}, {z + 0.01f, 0.42f}, {z + 0.01f, kBelt}, {z, kBelt}}, 0.003f)
                   .Clip(kRight * 0.76f, kRight));
  truck.Pair(kChrome, Block({0.03f, 0.03f, 0.13f}, {kHalfWidth, 0.96f, 0.5f}, 0.01f));

  // These four corners shape the pillars and the glass alike, so moving one keeps the panes in
  // their frame.
  const Vec3 frontFoot{0.74f, kBelt, 1.47f}, frontTop{0.63f, kRoof - 0.02f, 1.07f},
      backTop{0.63f, kRoof - 0.02f, 0.33f}, backFoot{0.74f, kBelt - 0.02f, 0.28f};
  const auto left = [](Vec3 p) { return WithX(p, -p.x); };
  truck.Pair(kMain, Rod(frontFoot, frontTop, 0.04f)).Pair(kMain, Rod(backFoot, backTop, 0.055f));
  truck.Pair(kMain, Rod(backFoot + kForward * 0.08f, backTop + kForward * 0.06f, 0.05f));
  truck.Add(kSecond, Hull({{0.25f, kRoof - 0.03f, kRoof + 0.02f, 1.3f},
                           {0.36f, kRoof - 0.04f, kRoof + 0.06f, 1.41f},
                           {0.95f, kRoof - 0.04f, kRoof + 0.06f, 1.41f},
                           {1.17f, kRoof - 0.035f, kRoof, 1.33f}},
                          6, 0, 32));
  truck.Pair(kGlass, Quad(backTop, frontTop, frontFoot, backFoot));
  // The windscreen is listed from its right corner and the rear window from its left, which
  // reverses the winding, so the two panes face opposite ways.
  truck.Add(kGlass, Quad(frontTop, left(frontTop), left(frontFoot), frontFoot)
                        .Add(Quad(left(backTop), backTop, backFoot, left(backFoot))));
  truck.Pair(kPlastic, Block({0.16f, 0.17f, 0.06f}, {0.92f, 1.2f, 1.3f})
                           .Add(Rod({0.76f, 1.08f, 1.36f}, {0.9f, 1.15f, 1.31f}, 0.016f)));
  for (const float x : {-0.45f, 0.1f})
    truck.Add(kRubber, Rod({x, 1.09f, 1.48f}, {x + 0.42f, 1.19f, 1.41f}, 0.009f, 4));
}

void AddInterior(Piece& truck) {
  truck.Add(kPlastic, Block({1.44f, 0.04f, 1.1f}, {0, kBelt, 0.86f}))
      .Add(kPlastic, Block({1.4f, 0.12f, 0.22f}, {0, kBelt + 0.04f, 1.27f}, 0.05f));
  // The backrest is placed from kDriverSeat in full, but the steering wheel takes just its x.
  // After moving the seat up or forward, adjust the wheel's height and z here.
  const Vec3 back = kDriverSeat + Vec3(0, 0.32f, -0.16f), wheel{kDriverSeat.x, 1.17f, 1.02f};
  truck.Pair(
      Matte(0x8A5A36),
      Block({0.5f, 0.6f, 0.13f}, back, 0.06f).Add(Block({0.24f, 0.17f, 0.1f}, back + kUp * 0.39f, 0.04f)));
  // Rim, spokes and column are built flat around the origin and then tilted as one. The aim has
  // length 1, so the column's end, 0.25 below the rim, lands at about y 1.02, z 1.22.
  truck.Add(kRubber, Torus(0.17f, 0.018f, 16, 5)
                         .Add(Box({0.33f, 0.02f, 0.06f}))
                         .Add(Rod(kZero, -kUp * 0.25f, 0.03f))
                         .Aim(wheel, {0, 0.6f, -0.8f}));
}

void AddFace(Piece& truck) {
  truck.Add(kRubber, Block({1.44f, 0.25f, 0.06f}, {0, 0.75f, kNose - 0.025f}));
  truck.Add(kChrome,
            Block({0.78f, 0.022f, 0.03f}, {0, 0.68f, kNose + 0.005f}, 0.008f).RepeatAlong(kUp * 0.07f, 3));
  truck.Pair(kChrome, Torus(0.098f, 0.014f, 16, 5).Aim({0.55f, 0.75f, kNose + 0.01f}, kForward));
  truck.Pair(kHeadlight, Sphere(0.095f, 14).Scale({1, 1, 0.35f}).Move({0.55f, 0.75f, kNose + 0.005f}));
  truck.Pair(kAmber, Block({0.17f, 0.05f, 0.04f}, {0.56f, 0.575f, kNose - 0.01f}, 0.012f));
  truck.Add(kAlloy, Block({1.7f, 0.16f, 0.26f}, {0, 0.44f, kNose - 0.05f}, 0.05f));
}

void AddBed(Piece& truck) {
  // The bed starts 0.03 behind the cab, which leaves a gap between them. It runs from z 0.17 to
  // -2.17, so it is 2.34 long with its middle at -1.
  constexpr float kWall = 0.07f, kFront = kCabBack - 0.03f, kRail = 1.1f;
  constexpr float kMiddle = (kFront + kTailgate) / 2, kLength = kFront - kTailgate;
  // One side wall, extruded about the middle and moved out by 0.785 so that its outer face is
  // flush with the cab's at 0.82.
  const Shape side = ExtrudeSide(OverWheel({{kTailgate + 0.25f, kSill},
                                            {kTailgate, 0.5f},
                                            {kTailgate, kRail},
                                            {kFront, kRail},
                                            {kFront, kSill}},
                                           kRearAxle),
                                 kWall, 0.025f)
                         .Move(kRight * (kHalfWidth - kWall / 2));
  truck.Pair(kMain, side)
      .Pair(kSecond,
            StampSide(side, {{kTailgate, 0.84f}, {kFront, 0.84f}, {kFront, 0.91f}, {kTailgate, 0.91f}}));
  // The floor's top is at 0.75 and the ribs on it reach 0.76, which is kBedFloor, the height at
  // which the bed object is placed.
  truck.Add(kPlastic, Box({1.52f, 0.08f, kLength - 0.04f}).Move({0, kBedFloor - 0.05f, kMiddle}));
  truck.Add(kDarkMetal, Box({0.07f, 0.02f, kLength - 0.16f})
                            .Move({-0.6f, kBedFloor - 0.01f, kMiddle})
                            .RepeatAlong(kRight * 0.2f, 7));
  for (const float z : {kFront - kWall / 2, kTailgate + kWall / 2})
    truck.Add(kMain, Block({1.56f, 0.52f, kWall}, {0, kRail - 0.29f, z}));
  truck.Add(kSecond, Block({1.1f, 0.16f, 0.02f}, {0, 0.86f, kTailgate}, 0.008f))
      .Add(kChrome, Block({0.18f, 0.03f, 0.03f}, {0, 1.0f, kTailgate}, 0.01f));
  truck.Pair(kTailLight, Block({0.12f, 0.15f, 0.04f}, {0.69f, 0.75f, kTailgate}))
      .Pair(kAmber, Block({0.12f, 0.08f, 0.04f}, {0.69f, 0.88f, kTailgate}));
  truck.Add(kAlloy, Block({1.66f, 0.11f, 0.18f}, {0, 0.5f, kTailgate + 0.01f}, 0.04f));
  // Half of the hoop, ending at x 0, where its mirror image joins it.
  truck.Pair(kChrome,
             Pipe({{0.78f, kRail, 0.08f}, {0.66f, 1.72f, 0.12f}, {0, 1.72f, 0.12f}}, 0.028f, 0.15f, 8)
                 .Add(Rod({0.68f, 1.6f, 0.11f}, {0.785f, kRail - 0.01f, -0.45f}, 0.022f)));
}

Piece Body() {
  Piece truck;
  AddCab(truck);
  AddInterior(truck);
  AddFace(truck);
  AddBed(truck);
  truck.Add(kRubber, Box({1.0f, 0.40f, 3.9f}).Move(kUp * 0.54f));  // the chassis
  for (const float axle : {kFrontAxle, kRearAxle}) {
    Path flare;
    // The arch's points are (z, y), so point.x goes into the third coordinate. The radius is 0.01
    // larger than the opening's, to rim its edge.
    for (const Vec2& point : Arch(axle, kArch + 0.01f))
      flare.push_back({kHalfWidth - 0.025f, point.y, point.x});
    truck.Pair(kPlastic, Tube(flare, 0.045f, 6)).Add(kRubber, Drum({0, kRadius, axle}, 0.05f, 2 * kTrack, 6));
  }
  return truck;
}

// The same from both sides, so that one mesh serves all four.
Piece Wheel() {
  // A profile is (radius, offset along the axle). The lathe turns it about y, and the rotation
  // lays that axis along x, the axle.
  const auto turned = [](const Path2& profile) { return Lathe(profile, 24, 50).Rotate(0, 0, -90); };
  Piece wheel;
  wheel.Add(Matte(0x2C2D31), turned({{0.2f, -0.09f},
                                     {0.27f, -0.11f},
                                     {0.315f, -0.095f},
                                     {kRadius, -0.055f},
                                     {kRadius, 0.055f},
                                     {0.315f, 0.095f},
                                     {0.27f, 0.11f},
                                     {0.2f, 0.09f}}));
  wheel.Pair(
      kAlloy,
      turned(
          {{0.21f, 0.098f}, {0.19f, 0.098f}, {0.18f, 0.065f}, {0.085f, 0.08f}, {0.06f, 0.11f}, {0, 0.115f}}));
  return wheel.Pair(kRubber,
                    Cylinder(0.027f, 0.012f, 8).Aim({0.073f, 0.135f, 0}, kRight).RepeatAround(kRight, 6));
}

}  // namespace

PickupModel BuildPickupModel(Object& parent, Color paint) {
  App& app = parent.GetApp();
  const auto painted = [](Color color) { return std::make_shared<Material>(materials::Paint(color)); };
  const auto surfaces = SurfaceMaterials(app, painted(paint), painted(Color::Hex(0xF2EEE2)));
  // The key names the mesh and make builds it, so a key must stay with one maker. Paint goes in
  // with the materials and not the mesh, so trucks in different colours can use the same mesh.
  const auto dress = [&](Object& object, std::string_view key, Piece (*make)()) -> Object& {
    object.Add<MeshRenderer>(app.Assets().Get<Mesh>(key, [&] { return MergeAsSections(make().surfaces); }),
                             surfaces);
    return object;
  };
  Object& root = dress(parent.AddChild("Pikap"), "pickup/body", Body);
  const auto wheel = [&](std::string name, float x, float z) -> Object& {
    return dress(root.AddChild(std::move(name), {x, kRadius, z}), "pickup/wheel", Wheel);
  };
  // Hubs are placed at the wheel's radius so that the tyres touch the root's ground level, y 0. A
  // braced list is evaluated in order, left before right.
  return {.root = root,
          .frontWheels = {wheel("Roda Depan Kiri", -kTrack, kFrontAxle),
                          wheel("Roda Depan Kanan", kTrack, kFrontAxle)},
          .rearWheels = {wheel("Roda Belakang Kiri", -kTrack, kRearAxle),
                         wheel("Roda Belakang Kanan", kTrack, kRearAxle)},
          .driverSeat = root.AddChild("Kursi Sopir", kDriverSeat),
          .passengerSeat = root.AddChild("Kursi Penumpang", WithX(kDriverSeat, -kDriverSeat.x)),
          .bed = root.AddChild("Bak", {0, kBedFloor, (kCabBack + kTailgate) / 2})};
}

}  // namespace palun
