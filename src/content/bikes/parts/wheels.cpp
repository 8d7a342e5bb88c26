/*
 * Models a bike's tyres, rims, front brake disc and caliper as Pieces. Small profiles and slices
 * are turned or repeated round the x axis, and `entry` picks the design. Tyre, Rim and BrakeDisc
 * have the axle at the origin, while Caliper works in the bike's own space and adds the front
 * axle's position. The parts fit because they derive their sizes from the same Bike values, so
 * Tyre's `bead` and Rim's `r` have to stay the same sum.
 */
#include "content/bikes/parts/parts.h"

namespace palun::bikes {
namespace {

constexpr int kWheelSides = 32;

// Spins a profile of (radius, x) round the axle.
Shape Turned(const Path2& profile, int sides = kWheelSides) {
  return Lathe(profile, sides).Rotate(0, 0, -90);
}

Shape Ring(float inner, float outer, float x, float width, int sides = 24) {
  const float a = x - width / 2, b = x + width / 2;
  return Turned({{inner, a}, {outer, a}, {outer, b}, {inner, b}, {inner, a}}, sides);
}

// Angle 0 is straight up and 90 straight ahead, so Polar(1, 90) is (0, 0, 1). Arc counts from
// straight ahead instead, hence the 90 - angle in Caliper.
Vec3 Polar(float radius, float angle, float x = 0) {
  return {x, radius * CosDeg(angle), radius * SinDeg(angle)};
}

Shape Spoke(const Path& path, float rootRadius, float tipRadius) {
  return TaperedTube(path, {rootRadius, tipRadius}, 4).Scale({1.35f, 1, 1});
}

// One repeat holds four rods whose outer ends are a quarter of the repeat apart: with 18 pairs
// they land at 0, 5, 10 and 15 degrees, and the next repeat starts at 20. The inner ends lie 55
// degrees to either side, with both leans on each side of the hub, so the rods cross.
Shape Laces(float radius, int pairs, float thickness) {
  return Rod(Polar(0.05f, 55, 0.034f), Polar(radius, 0), thickness, 3)
      .Add(Rod(Polar(0.05f, 180.0f / pairs - 55, -0.034f), Polar(radius, 180.0f / pairs), thickness, 3))
      .Add(Rod(Polar(0.05f, 90.0f / pairs - 55, 0.034f), Polar(radius, 90.0f / pairs), thickness, 3))
      .Add(Rod(Polar(0.05f, 270.0f / pairs + 55, -0.034f), Polar(radius, 270.0f / pairs), thickness, 3))
      .RepeatAround(kRight, pairs);
}

Finish SpokeFinish(const Bike& bike) {
  return bike.family == BikeFamily::RetroScooter ? kAlloy : bike.ByStyle(kDarkMetal, kAlloy, kDarkMetal);
}

void AddSpokes(Piece& rim, const Bike& bike, float r, int entry) {
  const Vec3 hub = Polar(0.03f, 0);
  switch (entry) {
    case 0:
      if (bike.family == BikeFamily::Trail) {
        rim.Add(kAlloy, Laces(r, 7, 0.0028f));
      } else {
        rim.Add(SpokeFinish(bike), Spoke({Polar(0.035f, 14), Polar(r, 7)}, 0.009f, 0.006f)
                                       .Add(Spoke({Polar(0.035f, -14), Polar(r, -7)}, 0.009f, 0.006f))
                                       .RepeatAround(kRight, 6));
      }
      break;
    case 1: rim.Add(kChrome, Laces(r, 18, 0.0024f)).Add(kMain, Drum(kZero, 0.062f, 0.075f)); break;
    case 2:
      rim.Add(kMain,
              ExtrudeSide({{-0.026f, 0.02f}, {0.026f, 0.02f}, {0.011f, r}, {-0.011f, r}}, 0.026f, 0.007f, 1)
                  .RepeatAround(kRight, 5));
      break;
    case 3:
      // The stem runs to 0.56 r and the branches start at 0.52 r, so the overlap hides the joint.
      // Seven repeats are 51.4 degrees apart, which puts the tips 26 degrees apart within a fork
      // and 25.4 between forks.
      rim.Add(kMain, Spoke({hub, Polar(r * 0.56f, 0)}, 0.011f, 0.009f)
                         .Add(Spoke({Polar(r * 0.52f, 0), Polar(r, 13)}, 0.008f, 0.006f))
                         .Add(Spoke({Polar(r * 0.52f, 0), Polar(r, -13)}, 0.008f, 0.006f))
                         .RepeatAround(kRight, 7));
      break;
    case 4:
      rim.Add(kMain,
              TaperedTube(Spline({hub, Polar(r * 0.55f, 12), Polar(r, 38)}, 3), {0.036f, 0.022f, 0.026f})
                  .Scale({0.5f, 1, 1})
                  .RepeatAround(kRight, 3));
      break;
    default:
      rim.Pair(kMain, Turned({{r + 0.004f, 0.012f}, {r * 0.6f, 0.026f}, {0.04f, 0.032f}}));
      rim.Pair(
          kDarkMetal,
          Cylinder(r * 0.085f, 0.008f, 8).Aim(Polar(r * 0.8f, 0, 0.018f), kRight).RepeatAround(kRight, 10));
  }
}

// A ring whose outer edge rises and falls `lobes` times, following the repeating `heights`.
Shape ShapedRing(float inner, float outer, float x, int lobes, const std::vector<float>& heights) {
  // With 20 lobes and two heights there are 40 steps of 9 degrees. The loop takes one point more,
  // at -360, where the height is heights[0] again, so the ring closes on its start.
  const int count = lobes * int(heights.size());
  std::vector<Path> rows(4);
  for (int i = 0; i <= count; ++i) {
    const float angle = -360.0f * i / count, edge = outer + heights[i % heights.size()];
    rows[0].push_back(Polar(inner, angle, x + 0.003f));
    rows[1].push_back(Polar(edge, angle, x + 0.003f));
    rows[2].push_back(Polar(edge, angle, x - 0.003f));
    rows[3].push_back(Polar(inner, angle, x - 0.003f));
  }
  return Skin(rows, 30);
}

Shape Drillings(float radius, float x, int count) {
  // The holes are not cut. They are small dark discs at 0.0035 from the middle, just clear of the
  // brake disc's faces at 0.003. Mirroring has to come before the move, so that the two marks lie
  // on either side of `x`.
  const Shape hole = Lathe({{0.0045f, 0.0035f}, {0, 0.0035f}}, 5).Rotate(0, 0, -90).Mirror();
  return hole.Copy().Move(Polar(radius, 0, x)).RepeatAround(kRight, count);
}

}  // namespace

Piece Tyre(const Bike& bike, Axle axle) {
  const bool knobbly = bike.family == BikeFamily::Trail;
  const float outer = axle == Axle::Front ? bike.frontRadius : bike.rearRadius, bead = outer - bike.sidewall;
  // A knobbly casing is 0.011 smaller so that its blocks reach `outer` instead. They are 0.02 high
  // and centred 0.01 below it, which sinks their lowest 0.009 into the casing.
  const float half = (axle == Axle::Front ? bike.frontWidth : bike.rearWidth) / 2,
              r = outer - (knobbly ? 0.011f : 0);
  const float wall = r - bead;
  const Path2 side{{bead - 0.004f, -half * 0.62f},
                   {bead + wall * 0.3f, -half * 0.97f},
                   {bead + wall * 0.64f, -half * 0.95f},
                   {bead + wall * 0.9f, -half * 0.56f}};
  Path2 profile = side;
  profile.push_back({r, 0});
  // Adds the other side in reverse order, which gives nine points from bead to bead with the crown
  // at index 4. The grooves below count from that index.
  for (auto p = side.rbegin(); p != side.rend(); ++p) profile.push_back({p->x, -p->y});
  Piece tyre;
  tyre.Add(Matte(0x2C2D31), Lathe(profile, 36, 60).Rotate(0, 0, -90));
  if (knobbly) {
    // The 28 blocks stand 12.9 degrees apart, so the turn of 6.4 sets the shoulder blocks midway
    // between those on the crown.
    const Shape shoulder = Box({0.024f, 0.024f, 0.026f})
                               .Rotate(0, 0, -42)
                               .Move({half * 0.72f, r - wall * 0.2f, 0})
                               .Mirror()
                               .Rotate(6.4f, 0, 0);
    tyre.Add(Matte(0x28292C),
             Box({0.034f, 0.02f, 0.028f}).Move({0, outer - 0.01f, 0}).Add(shoulder).RepeatAround(kRight, 28));
  } else {
    Path ahead, behind;  // the two edges of a groove that sweeps from the crown to the shoulder
    for (int i = 0; i < 3; ++i) {
      const Vec2 p = i == 0 ? Lerp(profile[4], profile[5], 0.15f) : profile[4 + i];
      ahead.push_back(Polar(p.x + 0.0008f, 5.0f * i + 1.5f, p.y + 0.0006f));
      behind.push_back(Polar(p.x + 0.0008f, 5.0f * i, p.y + 0.0006f));
    }
    const Shape groove = Skin({ahead, behind});
    // The mirrored groove is turned by 9 degrees, half of the 18 between repeats, so the two sides
    // alternate.
    tyre.Add(Matte(0x0C0C0E),
             groove.Copy().Add(groove.Copy().Scale({-1, 1, 1}).Rotate(9, 0, 0)).RepeatAround(kRight, 20));
  }
  if (bike.family == BikeFamily::RetroScooter && bike.style != BikeStyle::Square) {
    tyre.Pair(Matte(0xECE8DC), Turned({side[0], side[1], Lerp(side[1], side[2], 0.5f)}, 36).Inflate(0.001f));
  }
  return tyre;
}

Piece Rim(const Bike& bike, Axle axle, int entry) {
  const bool front = axle == Axle::Front;
  const float r = (front ? bike.frontRadius : bike.rearRadius) - bike.sidewall;
  // The lips stand at 0.37 of the width and the tyre's inner edge at 0.31 (half of 0.62), so the
  // tyre tucks in between them.
  const float half = (front ? bike.frontWidth : bike.rearWidth) * 0.37f, depth = entry == 0 ? 0.026f : 0.03f;
  Piece rim;
  // The stock rim shows its colour on the lips only.
  rim.Pair(kMain, Turned({{r + 0.003f, half}, {r - 0.011f, half - 0.001f}}));
  rim.Add(entry == 0 ? SpokeFinish(bike) : kMain,
          Turned({{r - 0.011f, half - 0.001f}, {r - depth, 0}, {r - 0.011f, 0.001f - half}}));
  // The widest part, 0.052 out to x 0.034 on both sides, covers the inner ends of the rods from
  // Laces, which start at radius 0.05.
  rim.Add(kSteel, Turned({{0.018f, -0.075f},
                          {0.026f, -0.045f},
                          {0.052f, -0.034f},
                          {0.052f, 0.034f},
                          {0.026f, 0.045f},
                          {0.018f, 0.075f}},
                         10));
  // The rim's bed lies at r - depth, so the extra 0.004 sinks the spoke tips into it.
  AddSpokes(rim, bike, r - depth + 0.004f, entry);
  if (!front && !bike.IsAutomatic()) {
    const float x = bike.armPivot.x - 0.028f;
    rim.Add(kSteel, ShapedRing(0.02f, 0.088f, -x, 20, {0, 0.009f}))
        .Add(kAlloy, Ring(0.065f, 0.10f, x - 0.012f, 0.005f));
    rim.Add(kDarkMetal,
            Rod(Polar(0.02f, 0, x - 0.02f), Polar(0.07f, 20, x - 0.012f), 0.007f, 4).RepeatAround(kRight, 5));
  }
  return rim;
}

Piece BrakeDisc(const Bike& bike, int entry) {
  // Each entry adds 0.005 to the radius, but Caliper keeps to the plain DiscRadius. It reaches
  // 0.023 beyond that, so the lobes of entry 3, at 0.015 + 0.005, still pass under its outer edge.
  const float r = bike.DiscRadius() + 0.005f * entry, x = bike.DiscX(), inner = r - 0.032f;
  const auto carrier = [&](int arms, float sweep, float thickness) {
    return Rod(Polar(0.025f, 0, x), Polar(inner + 0.004f, sweep, x), thickness, 4).RepeatAround(kRight, arms);
  };
  Piece disc;
  switch (entry) {
    case 0: disc.Add(kAlloy, Ring(inner, r, x, 0.006f, 28)).Add(kSteel, carrier(5, 0, 0.009f)); break;
    case 1:
      disc.Add(kAlloy, ShapedRing(inner, r, x, 9, {-0.014f, -0.006f, 0.003f, 0.005f, 0.003f, -0.006f}))
          .Add(kAnodisedBlue, carrier(9, 35, 0.006f));
      break;
    case 2:
      disc.Add(kAlloy, Ring(inner + 0.004f, r, x, 0.006f, 28))
          .Add(kGold, carrier(6, 30, 0.006f)
                          .Add(carrier(6, -30, 0.006f))
                          .Add(Ring(inner - 0.014f, inner - 0.002f, x, 0.007f)));
      // The gold ring ends at inner - 0.002 and the outer band starts at inner + 0.004. These
      // buttons of radius 0.008, centred on `inner`, bridge the gap.
      disc.Add(kAnodisedRed,
               Cylinder(0.008f, 0.013f, 6).Aim(Polar(inner, 0, x), kRight).RepeatAround(kRight, 12));
      break;
    default:
      disc.Add(kAlloy, ShapedRing(inner, r, x, 18, {-0.013f, 0.005f, 0.003f}))
          .Add(kAnodisedRed, carrier(4, 50, 0.013f));
  }
  return disc.Add(kDarkMetal, Drillings(r - 0.018f, x, 18));
}

Piece Caliper(const Bike& bike, int entry) {
  constexpr Finish kFinishes[] = {kDarkMetal, kAnodisedBlue, kGold, kAnodisedRed};
  constexpr float kHalfArcs[] = {13, 16, 25, 35};
  constexpr float kMiddle = 165;  // degrees from straight ahead: behind the fork leg
  // Scaling by 0.13 / r keeps the caliper equally long on each size of disc: 13 degrees at r 0.13
  // become 16.9 at 0.10. `entry` indexes both tables, so it has to be 0 to 3.
  const float r = bike.DiscRadius() - 0.004f, x = bike.DiscX() + 0.008f, arc = kHalfArcs[entry] * 0.13f / r;
  const Vec2 axle = SideView(bike.FrontAxle());
  Path2 outline = Arc(axle, r + 0.027f, kMiddle - arc * 0.8f, kMiddle + arc * 0.8f, 4);
  for (const Vec2& point : Arc(axle, r - 0.024f, kMiddle + arc, kMiddle - arc, 3)) outline.push_back(point);
  Piece caliper;
  caliper.Add(kFinishes[entry], ExtrudeSide(outline, 0.046f, 0.008f).Move({x, 0, 0}));
  const auto at = [&](float angle) { return bike.FrontAxle() + Polar(r, 90 - angle, x); };
  // For entry 3 the offsets are -0.57, 0 and 0.57 of `arc`. Entry 0 skips the loop, so nothing is
  // divided by zero.
  for (int i = 0; i < entry; ++i)
    caliper.Add(kAlloy, Drum(at(kMiddle + (2 * i + 1 - entry) * arc * 0.85f / entry), 0.015f, 0.056f, 10));
  for (const float along : {0.05f, 0.13f})
    caliper.Add(kSteel, Rod(at(kMiddle - 8), bike.OnFork(along, bike.ForkSpan()), 0.009f, 5));
  return caliper.Add(kDarkMetal, Tube(Spline({at(kMiddle - arc * 0.7f), bike.OnFork(0.2f, x + 0.02f, -0.05f),
                                              bike.OnFork(0.29f, bike.ForkSpan(), -0.02f)},
                                             2),
                                      0.004f, 4));
}

}  // namespace palun::bikes
