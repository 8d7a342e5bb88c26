/*
 * Builds the engine, the exhaust, the radiator and its fan. The engine and the exhaust are
 * modelled around a local origin and then moved, turned and scaled into the bike's layout before
 * they are returned, while the radiator and fan stay about their own origins. An exhaust is a
 * header tube plus a silencer chosen by entry, and the two share the pipe radius and the inlet
 * point so that they meet without a step.
 */
#include "content/bikes/parts/parts.h"

namespace palun::bikes {
namespace {

// Stands on the crankshaft.
Piece FinnedCylinder(Finish barrel) {
  // The plate is extruded from a flat outline, so a quarter turn about x lays it level before it
  // is stacked up the cylinder.
  const Shape fin =
      Extrude(RoundCorners2({{-0.092f, -0.078f}, {0.092f, -0.078f}, {0.092f, 0.078f}, {-0.092f, 0.078f}},
                            0.036f, 1),
              0.007f)
          .Rotate(90, 0, 0);
  Piece cylinder;
  cylinder.Add(kDarkMetal, Rod(kUp * 0.06f, kUp * 0.27f, 0.074f, 8));
  // Eight fins climb from 0.122 to 0.255 in steps of 0.019 and widen from 0.95 to 1.16 of the base
  // size. The lower four take the barrel's finish and the upper four are alloy, like the head that
  // covers the last of them.
  for (int i = 0; i < 8; ++i) {
    cylinder.Add(i < 4 ? barrel : kAlloy,
                 fin.Copy().Scale(0.95f + 0.03f * i).Move(kUp * (0.122f + 0.019f * i)));
  }
  cylinder.Add(kAlloy, RoundedBox({0.16f, 0.06f, 0.15f}, 0.02f).Move(kUp * 0.283f));
  return cylinder.Add(kSteel, Drum(kUp * 0.275f, 0.027f, 0.175f, 10));
}

// A silencer along y from the origin. The profile's heights are shares of its length.
Shape Can(Path2 profile, float length) {
  // Only heights are scaled; radii stay absolute, so a longer silencer is not a fatter one. A
  // height of 0.29 on a length of 0.4 becomes 0.116. The profile is passed by value, so the
  // caller's copy is untouched.
  for (Vec2& point : profile) point.y *= length;
  return Lathe(profile, 14, 35);
}

// A shallow dark cone that closes the open end of a can. Callers place it just short of the rim,
// such as 1.018 against 1.02, so that it sits inside the mouth.
Shape Bore(float radius, float y) { return Lathe({{radius, y}, {0, y - 0.004f}}, 10); }

Piece Silencer(const Bike& bike, int entry, float length, float pipe) {
  Piece can;
  switch (entry) {
    case 0: {
      const bool chromed = bike.style == BikeStyle::Classic && !bike.IsAutomatic();
      const float r = chromed ? 0.045f : 0.054f;
      const Shape shell =
          Can({{pipe, 0}, {pipe * 1.2f, 0.05f}, {r * 0.92f, 0.13f}, {r, 0.2f}, {r, 0.93f}}, length);
      can.Add(chromed ? kChrome : kDarkMetal, shell);
      can.Add(chromed ? kDarkMetal : kAlloy,
              Can({{r + 0.002f, 0.88f}, {r + 0.002f, 0.96f}, {0.024f, 1}, {0.022f, 1.02f}}, length));
      can.Add(kSteel, Can({{r + 0.002f, 0.29f}, {r + 0.002f, 0.33f}}, length));
      // The shield is cut from a copy of the shell: the first clip keeps what lies beyond x =
      // 0.028 on the right, the second keeps what lies below a slanted plane at 0.8 of the length.
      // Inflating it by 0.005 lifts it off the shell so the two surfaces do not coincide.
      if (!chromed)
        can.Add(kAlloy, shell.Copy()
                            .Clip(kRight * 0.028f, kRight)
                            .Clip(kUp * length * 0.8f, {0, -1, 0.8f})
                            .Inflate(0.005f));
      return can.Add(Metal(0x08080A), Bore(0.023f, length * 1.018f));
    }
    case 1:
      can.Add(kChrome,
              Can({{pipe, 0}, {0.03f, 0.35f}, {0.052f, 0.8f}, {0.078f, 1.04f}, {0.07f, 1.04f}}, length));
      can.Add(kGold, Torus(0.076f, 0.007f, 14, 4).Move(kUp * length * 1.04f));
      return can.Add(kRubber, Bore(0.072f, length * 1.036f));
    case 2:
      can.Add(kGold, Can({{pipe, 0}, {pipe, 0.08f}, {0.058f, 0.16f}, {0.058f, 0.2f}}, length));
      // Six sides make the body a hexagon. Lathe is called directly rather than through Can, which
      // uses 14 sides, so the heights must be multiplied by the length here.
      can.Add(kDarkMetal,
              Lathe({{0.062f, length * 0.19f}, {0.066f, length * 0.56f}, {0, length * 0.56f}}, 6));
      can.Add(kAnodisedBlue, Can({{0.056f, 0.56f}, {0.04f, 0.63f}, {0.036f, 0.7f}}, length));
      // The band stands proud of the body, which has widened to about 0.064 at this height,
      // against the band's 0.068.
      return can.Add(kAnodisedRed, Lathe({{0.068f, length * 0.36f}, {0.069f, length * 0.41f}}, 6))
          .Add(kRubber, Bore(0.037f, length * 0.695f));
    case 3:
      // The negative first height starts the chamber a tenth of its length before the origin,
      // overlapping the header.
      can.Add(Metal(0xA8865E), Can({{pipe, -0.1f},
                                    {0.05f, 0.08f},
                                    {0.068f, 0.2f},
                                    {0.068f, 0.32f},
                                    {0.014f, 0.66f},
                                    {0.014f, 0.72f}},
                                   length));
      // The welds sit on the two corners of the profile at radius 0.068; move them together with
      // those corners.
      for (const float weld : {0.2f, 0.32f})
        can.Add(kDarkMetal, Torus(0.068f, 0.003f, 14, 4).Move(kUp * weld * length));
      can.Add(
          kAlloy,
          Can({{0.014f, 0.7f}, {0.031f, 0.72f}, {0.031f, 1.06f}, {0.013f, 1.08f}, {0.013f, 1.13f}}, length));
      return can.Add(kRubber, Bore(0.013f, length * 1.128f));
    default:
      for (const float z : {-0.038f, 0.038f}) {
        // The cans differ in length, 1.05 against 0.93, so their ends are staggered. The feed
        // tubes end at 0.32 of the unscaled length, while the cans begin at about 0.29 and 0.26 of
        // it, so both joints overlap.
        const float reach = length * (z < 0 ? 1.05f : 0.93f);
        can.Add(kChrome,
                Tube(Spline({kZero, {0, length * 0.15f, z * 0.8f}, {0, length * 0.32f, z}}, 2), pipe));
        can.Add(kChrome, Can({{pipe, 0.28f}, {0.036f, 0.36f}, {0.036f, 0.9f}}, reach).Move({0, 0, z}));
        can.Add(kAnodisedRed, Can({{0.038f, 0.88f}, {0.038f, 0.96f}, {0.027f, 1}}, reach).Move({0, 0, z}));
        can.Add(kRubber, Bore(0.028f, reach * 0.998f).Move({0, 0, z}));
      }
      return can;
  }
}

}  // namespace

Piece Engine(const Bike& bike) {
  const bool small = bike.cylinderLean > 45;
  const Finish casing = bike.ByStyle(Metal(0x55585F), kDarkMetal, kDarkMetal);
  // Only the cylinder leans about the crankshaft at the origin; the casing and covers added next
  // stay upright.
  Piece engine = FinnedCylinder(casing).Transform(Compose(kZero, Euler(bike.cylinderLean, 0, 0)));
  engine.Add(casing, Plate({{0.12f, 0.07f},
                            {0.04f, 0.115f},
                            {-0.23f, 0.10f},
                            {-0.245f, -0.06f},
                            {-0.14f, -0.12f},
                            {0.10f, -0.115f}},
                           0, 0.2f, 0.05f, 0.018f));
  if (!bike.IsAutomatic()) {
    engine.Pair(kAlloy, Plate({{0.095f, 0.06f},
                               {-0.05f, 0.085f},
                               {-0.17f, 0.05f},
                               {-0.17f, -0.06f},
                               {-0.04f, -0.10f},
                               {0.095f, -0.07f}},
                              0.105f, 0.04f, 0.06f, 0.014f));
    engine.Pair(kAlloy, Drum({0.128f, -0.005f, 0}, 0.068f, 0.036f, 16))
        .Pair(kDarkMetal, Drum({0.146f, -0.005f, 0}, 0.036f, 0.006f, 12));
    // The bolt is repeated about the x axis while the ring is still centred there, and only then
    // lowered by 0.005 to the cover's centre. Moving it first would put the ring off centre.
    engine.Pair(kDarkMetal, Lathe({{0.005f, 0.001f}, {0, 0.003f}}, 5)
                                .Aim({0.146f, 0.052f, 0}, kRight)
                                .RepeatAround(kRight, 6)
                                .Move({0, -0.005f, 0}));
    engine.Pair(kSteel, Drum({0.127f, 0.0f, -0.122f}, 0.028f, 0.016f, 10));
  }
  // These positions are fixed and do not follow the lean, so they suit only a cylinder that leans
  // 45 degrees or less.
  if (!small) {  // the carburettor and its boot
    engine.Add(kDarkMetal, Rod({0, 0.21f, -0.01f}, {0, 0.21f, -0.22f}, 0.024f))
        .Add(kAlloy, Rod({0, 0.15f, -0.09f}, {0, 0.27f, -0.09f}, 0.027f));
    engine.Add(kAlloy, RoundedBox({0.075f, 0.045f, 0.065f}, 0.01f).Move({0, 0.165f, -0.09f}));
  }
  // The scale acts about the crankshaft before the move to bike.engine, so that point stays put.
  // Automatics take 0.62 whatever their lean: the head's centre at 0.283 shrinks to about 0.175.
  return engine.Transform(Compose(bike.engine, kIdentity,
                                  Vec3(bike.IsAutomatic() ? 0.62f
                                       : small            ? 0.85f
                                                          : 1)));
}

Piece Exhaust(const Bike& bike, int entry) {
  // Indexed by entry, so entry must be 0 to 4, although the silencer's switch has a default.
  constexpr Finish kHeaders[] = {kChrome, kChrome, kGold, Metal(0xA8865E), kChrome};
  const float pipe = entry == 0 ? 0.02f : 0.022f;
  // The header path must have at least one point; its last one is where the silencer begins, and
  // run carries on from there to the tip.
  const Vec3 inlet = bike.header.back(), run = bike.exhaustTip - inlet;
  // The quarter turn lays the can's y axis along run. The half turn before it spins the can about
  // its own length, so that with a run to the rear its right side, where the shield is, still
  // faces right.
  Piece exhaust = Silencer(bike, entry, Length(run), pipe)
                      .Transform(Compose(inlet, LookRotation(run) * Euler(90, 0, 0) * Euler(0, 180, 0)));
  Path corners = bike.header;
  // The extra point, 0.02 inside the silencer, turns the inlet into an inner corner that can be
  // rounded, so the header bends into the direction of the can.
  corners.push_back(inlet + Normalize(run) * 0.02f);
  exhaust.Add(kHeaders[entry], Tube(RoundCorners(corners, 0.14f, 4), pipe, 8));
  const Vec3 strap = inlet + run * 0.3f;
  return exhaust.Add(kDarkMetal, Rod(strap, bike.pillionPeg - kRight * 0.07f, 0.009f, 5));
}

Piece Radiator(const Bike& bike) {
  Piece radiator;
  radiator.Add(kAlloy, RoundedBox({0.05f, 0.17f, 0.16f}, 0.012f))
      .Add(kDarkMetal, Drum({0.02f, 0, 0}, 0.07f, 0.016f, 16));
  radiator.Add(kChrome, Torus(0.07f, 0.006f, 16, 5).Aim({0.04f, 0, 0}, kRight))
      .Add(kChrome, Cylinder(0.016f, 0.02f, 8).Move({0, 0.092f, 0.04f}));
  // The hoses are given in the radiator's own space. Subtracting its x ends them 0.03 from the
  // bike's centre line: a radiator at x = 0.14 gives -0.11 here.
  for (const float y : {-0.06f, 0.06f}) {
    radiator.Add(
        kAnodisedBlue,
        Pipe({{0, y, -0.06f}, {-0.01f, y, -0.12f}, {-bike.radiator.x + 0.03f, y, -0.13f}}, 0.011f, 0.03f, 6));
  }
  return radiator;
}

Piece RadiatorFan() {
  // The hub is added after the blade is repeated, so there is one hub and not seven. The blades
  // reach 0.063 from the centre, inside the radiator's ring of 0.07.
  return Piece().Add(kMain, Box({0.003f, 0.05f, 0.028f})
                                .Rotate(0, 28, 0)
                                .Move({0, 0.038f, 0})
                                .RepeatAround(kRight, 7)
                                .Add(Drum(kZero, 0.02f, 0.02f, 10)));
}

}  // namespace palun::bikes
