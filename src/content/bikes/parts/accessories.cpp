/*
 * Builds the extras fitted to a bike: luggage on a rack, add-ons picked by entry number, number
 * plates, the rear fender and a paddock stand. Positions come from the bike's anchor points, so
 * the parts follow its proportions. TopBox also measures the finished bodywork to find where its
 * rack can rest. Some parts come in two halves that must agree: AddOnSteers tells whether what
 * AddOn builds turns with the handlebar, and PlatePose places the mesh that NumberPlate makes
 * around the origin.
 */
#include "content/bikes/bike_model.h"
#include "content/bikes/parts/parts.h"

namespace palun::bikes {
namespace {

// Width, thickness and length of the plate that boxes sit on.
constexpr Vec3 kRackPlate{0.22f, 0.014f, 0.2f};
// Also narrows the search in RackSeat: bodywork under the plate's rounded edge does not lift the
// rack.
constexpr float kRackPlateRounding = 0.006f;

// The order fixes the entry numbers, from 0. Panniers have no case of their own in AddOn but are
// its default, so a new entry needs a case there.
enum AddOnEntry { kGrabRail, kVisor, kHandGuards, kCrashBars, kFogLamps, kPanniers };

// Each stands on the origin.
Piece Luggage(int entry) {
  Piece box;
  switch (entry) {
    case 1: {
      const Shape shell = Tower({{0, -0.12f, 0.12f, 0.28f},
                                 {0.06f, -0.17f, 0.15f, 0.38f},
                                 {0.15f, -0.185f, 0.16f, 0.41f},
                                 {0.24f, -0.14f, 0.14f, 0.34f},
                                 {0.275f, -0.05f, 0.08f, 0.16f}},
                                3, 0, 20);
      box.TwoTone(kMain, kPlastic, shell, {0, 0.14f}, {1, 0.16f});
      // Keeps the rear half of the shell, so that the strip is stamped on its back and not on its
      // front.
      return box.Add(kTailLight,
                     StampFront(shell.Copy().Clip(kZero, -kForward),
                                {{-0.12f, 0.085f}, {0.12f, 0.085f}, {0.14f, 0.12f}, {-0.14f, 0.12f}}));
    }
    case 2:
      box.Add(kAlloy, RoundedBox({0.40f, 0.29f, 0.32f}, 0.02f).Move(kUp * 0.145f))
          .Add(kPlastic, Box({0.404f, 0.012f, 0.324f}).Move(kUp * 0.21f));
      // One corner, repeated upwards and forwards into four and mirrored into eight. Each stands
      // 0.004 proud of the alloy: 0.174 + 0.03 against a half width of 0.20.
      box.Pair(kPlastic, RoundedBox({0.06f, 0.06f, 0.06f}, 0.014f)
                             .Move({0.174f, 0.026f, -0.134f})
                             .RepeatAlong(kUp * 0.238f, 2)
                             .RepeatAlong(kForward * 0.268f, 2));
      return box.Pair(kDarkMetal, Box({0.035f, 0.06f, 0.012f}).Move({0.09f, 0.2f, -0.163f}));
    case 3:
      box.Add(Matte(0xE8541A), RoundedBox({0.42f, 0.38f, 0.34f}, 0.035f, 4).Move(kUp * 0.19f));
      box.Add(kPlastic, RoundedBox({0.435f, 0.07f, 0.355f}, 0.025f).Move(kUp * 0.36f));
      // The drum lies across the box and is 0.006 longer than the box is wide, so one drum shows
      // as a disc on both sides.
      return box.Add(Matte(0xF0F0E8), RoundedBox({0.424f, 0.075f, 0.344f}, 0.035f, 4).Move(kUp * 0.14f))
          .Add(Matte(0xF0F0E8), Drum(kUp * 0.25f, 0.045f, 0.426f));
    default:
      box.Add(Matte(0x77744A), Drum(kUp * 0.10f, 0.105f, 0.5f, 16));
      return box.Pair(Matte(0x4E2C1C), Drum({0.13f, 0.10f, 0}, 0.109f, 0.03f, 16))
          .Pair(kAlloy, Box({0.036f, 0.03f, 0.01f}).Move({0.13f, 0.11f, -0.109f}));
  }
}

Piece Panniers(const Bike& bike) {
  // Distance from the centre to the middle of a bag: with a seat 0.30 wide, an automatic gets 0.15
  // + 0.13 = 0.28.
  const float x = bike.seatWidth / 2 + (bike.IsAutomatic() ? 0.13f : 0.10f) +
                  (bike.family == BikeFamily::Trail ? 0.08f : 0);
  const Vec3 centre = WithX(bike.pillionSeat, x) + Vec3(0, -0.19f, -0.08f);
  Piece bags;
  bags.Pair(Matte(0x7A4826), RoundedBox({0.12f, 0.23f, 0.31f}, 0.04f, 4).Move(centre));
  bags.Pair(Matte(0x5C341A), RoundedBox({0.132f, 0.10f, 0.322f}, 0.03f).Move(centre + kUp * 0.075f));
  for (const float z : {-0.08f, 0.08f}) {
    // The strap climbs the outer face and ends at x 0.06 however far out the bag hangs, so a wider
    // bike just gets a longer strap over the seat.
    bags.Pair(kRubber, Pipe({centre + Vec3(0.066f, -0.04f, z), centre + Vec3(0.066f, 0.13f, z),
                             WithX(centre, 0.06f) + Vec3(0, 0.125f, z)},
                            0.008f, 0.03f, 4));
    bags.Pair(kGold, Box({0.016f, 0.026f, 0.026f}).Move(centre + Vec3(0.068f, 0, z)));
  }
  return bags;
}

// On the handlebar, or clamped to the top of the bike's own screen.
Piece Visor(const Bike& bike) {
  // A zero screenTop marks a bike without a screen. AddOnSteers makes the same test, and the two
  // must stay alike or the visor would turn apart from its mount.
  const bool alone = bike.screenTop == kZero;
  const Vec3 foot = alone ? Vec3(0, bike.grip.y + 0.01f, bike.Head().z + (bike.lampSteers ? 0.14f : 0.07f))
                          : bike.screenTop + Vec3(0, -0.04f, 0.075f);
  const Vec3 anchor = alone ? bike.Head() : bike.screenTop + Vec3(0, -0.03f, 0.01f);
  Piece visor;
  visor.Add({Surface::Glass, Color::Hex(0xFF9A30)},
            Windscreen(foot, foot + (alone ? Vec3(0, 0.24f, -0.09f) : Vec3(0, 0.15f, -0.11f)), 0.30f));
  return visor.Pair(kDarkMetal, Rod(WithX(anchor, 0.06f), foot + Vec3(0.075f, 0.05f, -0.05f), 0.007f, 5));
}

Piece FogLamps(const Bike& bike) {
  const Vec3 lamp = bike.guard + Vec3(0.13f, 0.12f, 0.10f);
  Piece lamps;
  lamps.Pair(kDarkMetal,
             Pipe({bike.guard - kRight * 0.03f, WithX(bike.guard, lamp.x), lamp - kForward * 0.03f}, 0.009f,
                  0.03f, 6));
  lamps.Pair(kDarkMetal,
             Lathe({{0, -0.07f}, {0.035f, -0.055f}, {0.048f, -0.01f}, {0.048f, 0.004f}, {0.04f, 0.004f}}, 12)
                 .Aim(lamp, kForward));
  // The lens, 0.042 in radius, starts behind the housing's lip, whose opening is 0.04, so no gap
  // shows around it.
  return lamps.Pair(Glow(0xFFD22A),
                    Lathe({{0.042f, 0}, {0.025f, 0.01f}, {0, 0.013f}}, 12).Aim(lamp, kForward));
}

// Where the underside of the rack's plate rests: under its middle, at the height of the highest point
// of the bodywork beneath it.
Vec3 RackSeat(const Bike& bike, const Bodywork& body) {
  // The plate starts 0.015 behind the seat: for a seat ending at z -0.60 it covers -0.615 to
  // -0.815, with its middle at -0.715.
  const float front = bike.seatEnd.z - 0.015f, middle = front - kRackPlate.z / 2;
  float top = -1;  // every family has bodywork under the end of its seat
  for (const Piece* panel : {&body.middle, &body.aft}) {
    for (const Shape& shape : panel->surfaces) {
      for (const Vertex& v : shape.vertices) {
        // Height is sampled at vertices, here those with x within 0.104 of the centre, so it
        // depends on how finely the panels are meshed.
        if (std::abs(v.position.x) < kRackPlate.x / 2 - kRackPlateRounding &&
            std::abs(v.position.z - middle) < kRackPlate.z / 2)
          top = std::max(top, v.position.y);
      }
    }
  }
  return {0, top, middle};
}

}  // namespace

Piece TopBox(const Bike& bike, const Bodywork& body, int entry) {
  if (entry == 0) return {};
  // The base is the top of the plate: its thickness of 0.014 plus a gap of 0.003 above the
  // bodywork.
  const Vec3 seat = RackSeat(bike, body), base = seat + kUp * (kRackPlate.y + 0.003f);
  // Its front lines up with the plate's, clear of the seat; a box longer than the plate overhangs behind.
  Piece box = Luggage(entry);
  float nose = 0;
  for (const Shape& shape : box.surfaces) {
    for (const Vertex& v : shape.vertices) nose = std::max(nose, v.position.z);
  }
  // Moves the box back when it is longer than the plate and never forwards: a nose at 0.16 gives
  // 0.10 - 0.16 = -0.06. This has to happen before the plate and rails are added, or they would
  // move too.
  box.Transform(Compose(base + kForward * std::min(0.0f, kRackPlate.z / 2 - nose)));
  box.Add(kPlastic, RoundedBox(kRackPlate, kRackPlateRounding).Move(base - kUp * (kRackPlate.y * 0.5f)));
  // A rail under the plate on each side, bent down at its rear to a stay that runs forwards to the end
  // of the frame's rail under the tail.
  const float x = kRackPlate.x / 4, rail = seat.y - 0.008f;
  const Vec3 front = Vec3(x, rail, seat.z + kRackPlate.z / 2 - 0.02f),
             rear = Vec3(x, rail, seat.z - kRackPlate.z / 2 + 0.015f);
  const Vec3 frame = WithX(bike.tail, x) + Vec3(0, -0.035f, 0.15f);
  return box.Pair(kDarkMetal,
                  Pipe({front, rear, Lerp(rear, frame, 0.25f) - kUp * 0.03f, frame}, 0.009f, 0.03f, 6));
}

bool AddOnSteers(const Bike& bike, int entry) {
  return (entry == kVisor && bike.screenTop == kZero) || entry == kHandGuards;
}

Piece AddOn(const Bike& bike, int entry) {
  Piece part;
  switch (entry) {
    case kGrabRail: {
      const Vec3 root = bike.seatEnd + Vec3(bike.seatWidth * 0.38f, -0.085f, 0.19f),
                 side = root + Vec3(0.03f, 0.06f, -0.07f);
      // The path ends on the centre plane, where the mirrored half joins it behind the seat.
      const Vec3 back = bike.seatEnd + Vec3(bike.seatWidth * 0.33f, 0.02f, -0.06f);
      return part.Pair(bike.ByStyle(kChrome, kAlloy, kDarkMetal),
                       Pipe({root, side, back, WithX(back, 0)}, 0.01f, 0.05f));
    }
    case kVisor: return Visor(bike);
    case kHandGuards: {
      const Vec3 g = bike.grip;
      const Path loop{g + Vec3(-0.13f, 0, 0.03f), g + Vec3(-0.08f, 0, 0.115f), g + Vec3(0.10f, 0, 0.085f),
                      g + Vec3(0.075f, 0, -0.02f)};
      // The middle row stands further forwards than the other two, which makes the guard bulge.
      const auto row = [&](float y, float z) {
        return Path{g + Vec3(0.105f, y * 0.5f, 0.05f + z), g + Vec3(0.04f, y, 0.105f + z),
                    g + Vec3(-0.085f, y * 0.6f, 0.115f + z)};
      };
      return part.Pair(kAlloy, Pipe(loop, 0.007f, 0.04f, 5))
          .Shell(kMain, Patch({row(0.055f, -0.012f), row(0, 0.012f), row(-0.04f, -0.004f)}, 2));
    }
    case kCrashBars: {
      const Vec3 g = bike.guard;
      // Keeps the bars at least 0.26 out on narrow bikes: a guard at x 0.12 gets 0.26, one at 0.20
      // gets 0.30.
      const float x = std::max(g.x + 0.10f, 0.26f);
      const Vec3 high = WithX(g, x) + Vec3(0, 0.17f, 0.04f),
                 low = WithX(g, x - 0.01f) + Vec3(0, -0.1f, -0.03f), rear = g + Vec3(0.01f, -0.13f, -0.3f);
      part.Pair(kGold, Pipe({g + Vec3(-0.03f, 0.2f, 0.05f), high, low, g + Vec3(-0.02f, -0.16f, -0.06f)},
                            0.015f, 0.08f, 8));
      // The rear bar branches off 30% of the way down from high to low, and the rubber slider sits
      // on the same point; keep the two equal.
      part.Pair(kGold,
                Pipe({Lerp(high, low, 0.3f), WithX(g, x) + Vec3(0, 0.0f, -0.16f), rear}, 0.013f, 0.08f, 8));
      return part.Pair(kRubber, Drum(Lerp(high, low, 0.3f), 0.026f, 0.06f, 8));
    }
    case kFogLamps: return FogLamps(bike);
    default: return Panniers(bike);
  }
}

Pose PlatePose(const Bike& bike, Axle end) {
  if (end == Axle::Rear) {
    return {bike.tail + Vec3(0, -0.165f, -0.065f), Euler(20, 0, 0)};
  }
  // One row per bike family, in the order of BikeFamily, which is used as the index. The lean is
  // in degrees.
  constexpr struct {
    Vec3 fromLamp;
    float lean;
  } kFront[kBikeFamilyCount] = {{{0, -0.145f, -0.02f}, 5},  {{0, -0.15f, 0.11f}, 35},
                                {{0, 0.125f, -0.085f}, 48}, {{0, 0.135f, -0.055f}, 28},
                                {{0, 0.165f, -0.115f}, 42}, {{0, 0.135f, -0.095f}, 42},
                                {{0, -0.205f, 0.06f}, 22}};
  const auto& [fromLamp, lean] = kFront[int(bike.family)];
  const float clearance =
      bike.lampSteers ? 0 : bike.ByStyle(0.018f, 0.014f, 0.0f);  // blunter noses are fuller
  // The plate is modelled facing backwards, so the front one is turned by 180. The clearance lifts
  // it and moves it forwards by the same amount.
  return {bike.lamp + fromLamp + Vec3(0, clearance, clearance), Euler(lean, 180, 0)};
}

Piece NumberPlate(Axle end) {
  Piece plate;
  // The photo spans the full width of the plate and keeps its own proportions, centred in height,
  // so the plate's shape does not stretch it.
  const Vec2 photo{kPlateSize.x, kPlateSize.x / kPhotoShape};
  plate
      .Add(kMain,
           Quad(kPlateSize).ProjectUv({-photo.x / 2, photo.y / 2, 0}, kRight * photo.x, -kUp * photo.y))
      .Add(kPlastic, Box({kPlateSize + 0.008f, 0.008f}).Move(kForward * 0.005f));
  // Lies on the plate's hidden side; after the half turn in PlatePose it reaches back towards the
  // bike.
  if (end == Axle::Front) plate.Add(kPlastic, Box({0.05f, 0.02f, 0.1f}).Move({0, 0, 0.055f}));
  return plate;
}

Piece RearFender(const Bike& bike) {
  const Vec2 tip = SideView(bike.tail);
  Piece fender;
  fender.Add(kPlastic,
             Plate({tip + Vec2(0.2f, -0.04f), tip + Vec2(0.07f, -0.03f), tip + Vec2(-0.04f, -0.11f),
                    tip + Vec2(-0.085f, -0.25f), tip + Vec2(-0.065f, -0.25f), tip + Vec2(0.0f, -0.125f)},
                   0, 0.085f, 0.03f, 0.006f));
  // Shares the 20 degree tilt of the rear plate and hangs below it; both are placed from
  // bike.tail.
  fender.Add(Matte(0xD01818),
             Box({0.05f, 0.018f, 0.006f}).Rotate(20, 0, 0).Move(bike.tail + Vec3(0, -0.232f, -0.082f)));
  if (bike.family == BikeFamily::RetroScooter) return fender;
  AddIndicators(fender, bike.tail + Vec3(0.03f, -0.085f, 0.02f), 0.12f, -1);

  return fender;
}

Piece PaddockStand(const Bike& bike) {
  // The hook lies 0.075 outside the arm's pivot, at the height of the rear axle, so wider arms and
  // larger wheels are followed.
  const Vec3 hook = WithX(bike.RearAxle(), bike.armPivot.x + 0.075f), roller{0.24f, 0.04f, hook.z - 0.06f},
             handle{0.16f, 0.03f, hook.z - 0.55f};
  Piece stand;
  stand.Pair(Gloss(0xD4141C), Pipe({hook, roller, handle, WithX(handle, 0)}, 0.014f)
                                  .Add(Rod(Lerp(hook, roller, 0.4f), Lerp(roller, handle, 0.45f), 0.01f, 6)));
  // Centred at y 0.04 with a radius of 0.04, so the roller just touches the ground at y 0.
  stand.Pair(kRubber, Drum(roller + kRight * 0.03f, 0.04f, 0.03f));
  // The bobbin is 0.09 long and set 0.03 inwards, so its inner end comes exactly to armPivot.x.
  return stand.Pair(kAlloy, Drum(hook - kRight * 0.03f, 0.02f, 0.09f, 8));
}

}  // namespace palun::bikes
