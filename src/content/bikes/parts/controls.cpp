/*
 * Builds the handlebar, mirrors, footrests and headlight from simple solids, each returned as a
 * Piece of shapes with their finishes. The first three take anchor points such as the grip, the
 * arm pivot and the pegs from the Bike and place their parts by small offsets, so they follow the
 * layout they are given. The headlight instead measures the lens it receives and seats its lights
 * on that surface. Nothing is kept between calls; bar and mirror stay together because both
 * measure along the same grip direction.
 */
#include "content/bikes/parts/parts.h"

namespace palun::bikes {
namespace {

// Very nearly of unit length (the squares add up to about 1), so a multiple of it is a true
// distance: positive towards the outer end of the grip, negative inboard.
constexpr Vec3 kAlongGrip{0.97f, -0.04f, -0.24f};

// Where a projector sits on a lens, and how large it may be.
struct Eye {
  Vec3 centre;
  float radius;
};

// The point of a surface seen from the front at (x, y).
Vec3 PointOn(const Shape& surface, Vec2 at) {
  // A point has no area to stamp, so a tiny triangle around it is cut from the surface and its
  // foremost z is used. If the triangle misses the surface the stamp is empty, and the middle
  // depth of the whole surface is used instead.
  constexpr float kProbe = 0.004f;
  const Bounds hit =
      StampFront(surface, {at + Vec2(-kProbe, -kProbe), at + Vec2(kProbe, -kProbe), at + Vec2(0, kProbe)}, 0)
          .GetBounds();
  return {at, hit.IsEmpty() ? surface.GetBounds().Centre().z : hit.max.z};
}

// A short barrel that stands clear of a sloping lens; four sides make it a diamond.
void AddProjector(Piece& lamp, const Eye& eye, Finish halo, int sides) {
  // With a radius of 0.04 the face stands 0.012 in front of the lens point and the barrel ends
  // 0.048 behind it, so its rear stays buried even where the lens slopes away.
  const Vec3 face = eye.centre + kForward * (eye.radius * 0.3f);
  lamp.Add(kChrome, Rod(face - kForward * 0.06f, face, eye.radius, sides));
  lamp.Add(halo, Torus(eye.radius * 0.88f, eye.radius * 0.17f, sides, 5).Aim(face, kForward));
  lamp.Add(kHeadlight, Sphere(eye.radius * 0.5f, 10).Move(face));
}

}  // namespace

Piece Handlebar(const Bike& bike) {
  const auto at = [&](float outwards) { return bike.grip + kAlongGrip * outwards; };
  const Vec3 clamp = bike.Head() + Vec3(0, 0.04f, -0.015f);
  Piece bar;
  // Sport bars start on the fork leg itself, 0.02 below its top; the others are one bent pipe that
  // leaves a clamp above the steering head.
  if (bike.family == BikeFamily::Sport) {
    bar.Pair(kAlloy, Rod(bike.OnFork(bike.forkLength - 0.02f, bike.ForkSpan()), at(-0.05f), 0.012f));
  } else {
    bar.Pair(kAlloy, Pipe({clamp, WithX(clamp, 0.07f), at(-0.16f), at(0)}, 0.011f, 0.04f));
    bar.Pair(kAlloy, Rod(WithX(bike.Head(), 0.035f), WithX(clamp, 0.035f) + kUp * 0.015f, 0.015f, 6));
  }
  // WithX replaces only x, so the pad keeps the height and depth of the bar at that point and runs
  // level across the centre.
  if (bike.family == BikeFamily::Trail)
    bar.Add(kMain, Capsule(WithX(at(-0.17f), -0.13f), WithX(at(-0.17f), 0.13f), 0.02f, 8));
  bar.Pair(kRubber, Rod(at(-0.06f), at(0.06f), 0.017f)).Pair(kAlloy, Rod(at(0.06f), at(0.078f), 0.015f));
  bar.Pair(kPlastic, Rod(at(-0.10f), at(-0.062f), 0.025f));
  bar.Pair(kAlloy, TaperedTube(Spline({at(-0.11f), at(-0.07f) + Vec3(0, -0.004f, 0.055f),
                                       at(0.065f) + Vec3(0, -0.012f, 0.07f)},
                                      3),
                               {0.01f, 0.006f, 0.005f}, 5));
  // Add rather than Pair: this box sits beside one grip only.
  bar.Add(kPlastic, RoundedBox({0.052f, 0.036f, 0.038f}, 0.007f).Move(at(-0.135f) + Vec3(0, 0.028f, 0.025f)));
  if (bike.forkTubeLength < bike.forkLength) return bar;  // its cables run inside the cowl
  return bar.Pair(kRubber, Tube(Spline({at(-0.11f), at(-0.2f) + Vec3(0, -0.02f, 0.07f),
                                        bike.OnFork(bike.forkLength - 0.14f, 0.03f, 0.03f)},
                                       3),
                                0.004f, 4));
}

Piece Mirror(const Bike& bike, float side) {
  const bool round = bike.style == BikeStyle::Classic || bike.family == BikeFamily::RetroScooter;
  const Vec3 foot = bike.grip + kAlongGrip * -0.11f,
             head = foot + Vec3(0.085f, bike.family == BikeFamily::Sport ? 0.11f : 0.165f, 0.02f);
  const Vec2 size = round ? Vec2(0.095f, 0.095f) : Vec2(0.135f, 0.072f);
  const float squareness = round ? 2 : bike.ByStyle(2.0f, 4.5f, 2.4f);
  const auto rib = [&](float z, float share) {
    return CrossSection{{0, 0, z}, size.x * share, size.y * share, squareness};
  };
  const Mat4 place = Compose(head, Euler(14, 10, round ? 0 : 10));
  const Finish housing = round ? kChrome : kDarkMetal;
  Piece mirror;
  mirror.Add(
      housing,
      Loft({rib(0, 1), rib(0.012f, 0.92f), rib(0.028f, 0.35f)}, {.sides = 14, .steps = 1}).Transform(place));

  // The disc has radius 0.44 and is scaled by the full size of the housing, so a round mirror gets
  // glass of 0.0418 inside a half width of 0.0475, leaving a thin rim. The z scale of 1 keeps the
  // dish equally shallow for both sizes.
  mirror.Add({housing.surface, Color::Hex(0xDCEEFF)},
             Lathe({{0, -0.008f}, {0.44f, -0.001f}}, 14).Rotate(90, 0, 0).Scale({size, 1}).Transform(place));
  mirror.Add(housing, Pipe({foot, foot + Vec3(0.005f, 0.07f, 0.02f), head + Vec3(-0.015f, -0.01f, 0.016f)},
                           0.005f, 0.03f, 5));
  // All of the above is laid out for the right grip; a side of -1 flips x and gives the left
  // mirror.
  return mirror.Transform(Compose(kZero, kIdentity, {side, 1, 1}));
}

Piece Footrests(const Bike& bike) {
  Piece rests;
  // The peg reaches 0.045 to either side of its middle, and the bracket's root lies 0.06 inboard,
  // so the bend of the bracket clears the peg's inner end.
  const auto addPeg = [&](Vec3 top, Vec3 anchor) {
    const Vec3 middle = top - kUp * 0.014f, root = middle - kRight * 0.06f;
    rests.Pair(kDarkMetal, Rod(middle - kRight * 0.045f, middle + kRight * 0.045f, 0.014f, 6));
    rests.Pair(kSteel, Pipe({middle, root, anchor}, 0.011f, 0.02f, 6));
  };
  const Vec3 pivot = bike.armPivot;
  addPeg(bike.pillionPeg,
         bike.IsAutomatic() ? bike.pillionPeg + Vec3(-0.13f, 0, 0.08f) : pivot + Vec3(0.02f, 0.03f, 0));
  // Automatics get passenger pegs only; the rider's pegs, their plates and the toe lever need the
  // early return to stay below.
  if (bike.IsAutomatic()) return rests;
  addPeg(bike.peg, pivot + Vec3(0.02f, -0.04f, 0.02f));
  const Vec2 p = SideView(pivot);
  rests.Pair(kSteel, Plate({p + Vec2(0.035f, 0.09f), p + Vec2(-0.05f, 0.07f), p + Vec2(-0.04f, -0.06f),
                            p + Vec2(0.05f, -0.08f)},
                           pivot.x + 0.022f, 0.01f, 0.03f));
  const Vec3 toe = bike.peg + Vec3(-0.05f, -0.025f, 0.13f);
  return rests.Pair(kSteel,
                    Pipe({bike.peg + Vec3(-0.06f, -0.02f, 0), toe, toe + kRight * 0.05f}, 0.007f, 0.015f, 5));
}

Piece Headlight(const Shape& lens, int entry) {
  constexpr Finish kBlue = Glow(0x2050FF), kRed = Glow(0xFF1414);
  const Bounds bounds = lens.GetBounds();
  // A lens wholly at x > 0 is one of a pair. Its lights move inwards and down by a tenth of its
  // size, and they are smaller than those of a single central lens.
  const Vec2 size = bounds.Size(),
             middle = Vec2(bounds.Centre()) - (bounds.min.x > 0 ? size * 0.1f : Vec2(0));
  const float radius = std::min(size.x, size.y) * (bounds.min.x > 0 ? 0.23f : 0.38f);
  // At an offset of 0.21 of the width this lifts the outer light by about 0.116 of the lens height
  // and lowers the inner one by as much.
  const float slant = bounds.min.x > 0 ? size.y * 0.55f : 0;  // one of a pair rises towards its outer corner
  const auto eye = [&](float across, float scale) {
    return Eye{PointOn(lens, middle + Vec2(across * size.x, across * slant)), radius * scale};
  };
  Piece lamp;
  lamp.Add(entry == 0 ? Glow(0x8C96A0) : Gloss(0x101216), lens);
  switch (entry) {
    case 0:  // a bulb in the rings of its reflector
      // The radii shrink through 1.2, 0.87 and 0.54 of the base while the lift grows, so each
      // smaller disc lies over the larger one and leaves a ring of it visible. The arc stops at
      // 337.5 degrees, one 22.5 degree step short, so that the first corner is not repeated.
      for (int ring = 0; ring < 3; ++ring) {
        lamp.Add(ring == 1 ? Glow(0xA4AEB8) : kHeadlight,
                 StampFront(lens, Arc(middle, radius * (1.2f - 0.33f * ring), 0, 337.5f, 15),
                            0.0006f * (ring + 1)));
      }
      break;
    case 1: AddProjector(lamp, eye(0, 1), kBlue, 16); break;
    case 2: AddProjector(lamp, eye(0, 1.15f), kRed, 4); break;
    case 3:
      for (const float across : {-0.21f, 0.21f}) AddProjector(lamp, eye(across, 0.7f), kRed, 12);
      break;
    default:
      // The strips run from x = -1 to 1, far wider than a lens, and the stamp trims them to its
      // outline.
      for (const int bar : {-1, 0, 1}) {
        const float y = middle.y + bar * size.y * 0.24f, half = size.y * 0.055f;
        lamp.Add(bar == 0 ? kRed : kHeadlight,
                 StampFront(lens, {{-1, y - half}, {1, y - half}, {1, y + half}, {-1, y + half}}));
      }
  }
  // Mirroring comes last because the measuring and stamping above must see one lens; with both in
  // place the bounds would straddle the centre.
  if (bounds.min.x > 0) {
    for (Shape& shape : lamp.surfaces) shape.Mirror();
  }
  return lamp;
}

}  // namespace palun::bikes
