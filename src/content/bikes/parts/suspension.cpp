/*
 * Builds the fork, the swing arm and the rear shocks between the attachment points of the bike's
 * layout. Fork tubes and sliders are separate pieces that fit because both use the same slider
 * length. For the arm and the shocks, one right-hand part is built first, copied, and then flipped
 * in x for the left. The arm then gains a drive on the left, a drive case on automatics or a chain
 * on the others, before the axles and shock lugs tie it together.
 */
#include "content/bikes/parts/parts.h"

namespace palun::bikes {
namespace {

float SliderLength(const Bike& bike) { return std::min(0.33f, bike.forkTubeLength * 0.7f); }

Shape Yoke(const Bike& bike, float along) {
  return RoundedBox({2 * bike.ForkSpan() + 0.056f, 0.026f, 0.062f}, 0.012f)
      .Rotate(bike.ForkRotation())
      .Move(bike.OnFork(along));
}

void AddChain(Piece& arm, const Bike& bike) {
  const Vec2 rear = SideView(bike.RearAxle()), front = SideView(bike.armPivot) + Vec2(0.09f, 0);
  // The chain runs on the left, 0.028 inboard of that beam: a pivot at x = 0.12 puts it at -0.092.
  const float x = 0.028f - bike.armPivot.x;
  Path loop;
  // The first arc goes over the back of the rear sprocket from top to bottom, the second round the
  // front from bottom to top, so the gaps between them become the two straight runs. Reversing one
  // arc would cross the chain. A side view's x is the bike's z, hence the swapped order.
  for (const Vec2& p : Arc(rear, 0.097f, 85, 275, 8)) loop.push_back({x, p.y, p.x});
  for (const Vec2& p : Arc(front, 0.04f, -85, 85, 3)) loop.push_back({x, p.y, p.x});
  // Tube follows an open path, so the first point is repeated to close the loop.
  loop.push_back(loop.front());
  arm.Add(Metal(0x9A8250), Tube(loop, 0.008f, 4));
  arm.Add(kDarkMetal,
          Plate({rear + Vec2(-0.02f, 0.105f), rear + Vec2(0.02f, 0.13f), front + Vec2(-0.12f, 0.085f),
                 front + Vec2(-0.12f, 0.0f), front + Vec2(-0.16f, 0.055f)},
                x, 0.026f, 0.01f));
}

void AddDriveCase(Piece& arm, const Bike& bike) {
  const Vec3 axle = bike.RearAxle(), crank = bike.armPivot;
  const float x = -bike.armPivot.x - 0.025f;
  // Two half circles, top to bottom behind the axle and bottom to top ahead of the crank, join
  // into one closed outline with straight edges between them.
  Path2 outline = Arc(SideView(axle), 0.085f, 90, 270, 6);
  for (const Vec2& p : Arc(SideView(crank), 0.095f, -90, 90, 6)) outline.push_back(p);
  arm.Add(kDarkMetal, ExtrudeSide(outline, 0.085f, 0.02f).Move({x, 0, 0}));
  arm.Add(kAlloy, Drum(WithX(axle, x - 0.035f), 0.052f, 0.03f))
      .Add(kAlloy, Drum(WithX(crank, x - 0.035f), 0.062f, 0.03f));
  arm.Add(kSteel, Rod(WithX(axle, x - 0.04f), WithX(crank, x - 0.04f), 0.012f, 6));
}

void AddHugger(Piece& arm, const Bike& bike) {
  const float radius = bike.rearRadius + 0.022f, half = bike.rearWidth / 2 + 0.012f;
  arm.Add(kDarkMetal, Mudguard(bike.RearAxle(), radius, 12, 110, 2 * half, 0.04f));
  // The stay starts at the guard's lower side edge, 45 degrees up from the rear axle and so within
  // the 12 to 110 degrees that the guard covers. The 0.04 taken off the radius matches the depth
  // given to Mudguard; change both together.
  const Vec3 edge =
      bike.RearAxle() + Vec3(half, SinDeg(45) * (radius - 0.04f), CosDeg(45) * (radius - 0.04f));
  arm.Pair(kDarkMetal,
           Rod(edge, WithX(Lerp(bike.armPivot, bike.RearAxle(), 0.5f), bike.armPivot.x), 0.007f, 4));
}

// One side of the arm, on the right.
Piece ArmBeam(const Bike& bike, int entry) {
  const Vec2 a = SideView(bike.armPivot), b = SideView(bike.RearAxle()), mid = (a + b) / 2.0f;
  const float x = bike.armPivot.x;
  // Runs from t = 0 at the pivot to t = 1 at the axle. The axle lies on the centre line, so a
  // plain Lerp would draw the beam inwards; WithX holds it at the pivot's x.
  const auto at = [&](float t, float lift) {
    return WithX(Lerp(bike.armPivot, bike.RearAxle(), t), x) + kUp * lift;
  };
  // The beam tapers from root to tip and overshoots both ends, 0.03 ahead of the pivot and 0.06
  // behind the axle, so both shafts pass through solid metal.
  const auto box = [&](float root, float tip) {
    return Plate(
        {a + Vec2(0.03f, root), b + Vec2(-0.06f, tip), b + Vec2(-0.06f, -tip), a + Vec2(0.03f, -root)}, x,
        0.028f, 0.012f, 0.005f);
  };
  Piece beam;
  switch (entry) {
    case 0:
      beam.Add(bike.family == BikeFamily::Sport || bike.family == BikeFamily::Trail ? kSteel : kDarkMetal,
               box(0.03f, 0.02f));
      break;
    case 1:
      beam.Add(kAlloy, box(0.026f, 0.022f))
          .Add(kAnodisedBlue,
               Pipe({at(0.02f, 0), at(0.25f, -0.095f), at(0.55f, -0.085f), at(0.97f, -0.01f)}, 0.013f));
      beam.Add(kAnodisedBlue, Rod(at(0.4f, 0), at(0.4f, -0.09f), 0.009f, 6));
      break;
    case 2:
      beam.Add(kAlloy, Plate({a + Vec2(0.03f, 0.045f), mid + Vec2(0.04f, 0.135f), b + Vec2(-0.06f, 0.02f),
                              b + Vec2(-0.06f, -0.028f), b + Vec2(0.04f, -0.025f), mid + Vec2(0.04f, 0.035f),
                              a + Vec2(0.03f, -0.055f)},
                             x, 0.038f, 0.09f, 0.009f));
      break;
    default:
      beam.Add(kAnodisedRed, Pipe({at(0, 0.02f), at(0.2f, 0.075f), at(1, 0.01f)}, 0.011f)
                                 .Add(Pipe({at(0, -0.02f), at(0.2f, -0.06f), at(1, -0.01f)}, 0.011f)));
      // The brace ends zigzag between the two tubes and were placed on their lines. At t = 0.6,
      // halfway along the upper tube's last stretch, the tube's lift is 0.0425 and the brace meets
      // it at 0.042. Reshaping a tube means moving these points too.
      for (const Path& brace :
           {Path{at(0.14f, -0.05f), at(0.28f, 0.066f)}, Path{at(0.28f, 0.066f), at(0.44f, -0.045f)},
            Path{at(0.44f, -0.045f), at(0.6f, 0.042f)}, Path{at(0.6f, 0.042f), at(0.75f, -0.025f)}}) {
        beam.Add(kAnodisedRed, Tube(brace, 0.008f, 6));
      }
      beam.Add(kAlloy, RoundedBox({0.03f, 0.05f, 0.12f}, 0.008f).Move(at(1, 0)));
  }
  return beam;
}

// Stands on the origin, `length` tall, with its reservoir towards -z.
Piece Shock(float length, int entry) {
  constexpr Finish kSprings[] = {kAlloy, kAlloy, Gloss(0xF7C312), Gloss(0xE01820)};
  const Finish collar = entry == 2 ? kGold : entry == 3 ? kAnodisedBlue : kSteel;
  const auto tube = [&](float from, float to, float radius, float z = 0) {
    return Rod({0, from, z}, {0, to, z}, radius, radius > 0.02f ? 8 : 5);
  };
  // The spring seats, shared by the collars, the coil and most of the variants below, so all of
  // them scale with the shock's length.
  const float low = length * 0.2f, high = length * 0.86f;
  Piece shock;
  shock.Add(kDarkMetal, tube(0, length * 0.55f, 0.015f)).Add(kAlloy, tube(0, length, 0.008f));
  shock.Add(collar, tube(low - 0.012f, low, 0.031f).Add(tube(high, high + 0.016f, 0.031f)));
  shock.Add(collar, Drum(kZero, 0.017f, 0.03f, 6).Add(Drum(kUp * length, 0.017f, 0.03f, 6)));
  // The table has four springs; entry 4 must not index it and gets rubber bellows instead.
  if (entry < 4)
    shock.Add(kSprings[entry],
              Tube(Helix(0.025f, high - low, entry < 2 ? 7 : 6, 7), entry < 2 ? 0.0056f : 0.0068f, 3)
                  .Move(kUp * low));
  switch (entry) {
    // At 0.034 this sleeve is wider than the collars and reaches 0.02 past the upper seat, so it
    // hides the upper collar.
    case 1: shock.Add(kChrome, tube(length * 0.48f, high + 0.02f, 0.034f)); break;
    case 2:
      shock.Add(kGold, Capsule({0, high - 0.08f, -0.058f}, {0, high, -0.058f}, 0.022f)
                           .Add(Rod({0, high + 0.01f, 0}, {0, high + 0.005f, -0.058f}, 0.012f)));
      break;
    case 3:
      shock.Add(kAnodisedBlue, Capsule({0, 0.04f, -0.058f}, {0, 0.125f, -0.058f}, 0.022f)
                                   .Add(Rod({0, 0.03f, 0}, {0, 0.035f, -0.058f}, 0.012f)));
      break;
    case 4:
      shock.Add(kGold, tube(length * 0.55f, high, 0.036f))
          .Add(kAnodisedRed, Rod({0, high - 0.02f, 0}, {0, high - 0.02f, -0.06f}, 0.009f));
      // Four rings climb from the lower seat. For a length of 0.3 their centres run from 0.072 to
      // about 0.158, and with a thickness radius of 0.014 the top ring reaches into the gold
      // sleeve, which starts at 0.165.
      shock.Add(
          kRubber,
          Torus(0.024f, 0.014f, 10, 6).Move(kUp * (low + 0.012f)).RepeatAlong(kUp * (length * 0.095f), 4));
      break;
  }
  return shock;
}

}  // namespace

Piece ForkTubes(const Bike& bike) {
  const float x = bike.ForkSpan(), top = bike.forkTubeLength, slider = SliderLength(bike);
  // An exact comparison: the tubes count as tall only if both lengths hold the same value. The
  // handlebar splits on the same two fields to decide about its cables.
  const bool tall = top == bike.forkLength;
  Piece fork;
  // The tubes start 0.12 below the top of the sliders, so no gap shows between the two pieces.
  fork.Pair(kChrome, Rod(bike.OnFork(slider - 0.12f, x), bike.OnFork(top + 0.02f, x), 0.017f, 10))
      .Add(kDarkMetal, Yoke(bike, top));
  // Short tubes stop at a single yoke, and a central stem carries on to the steering head. The
  // second yoke, gaiters and sleeves are for tall forks only.
  if (!tall) return fork.Add(kDarkMetal, Rod(bike.OnFork(top), bike.Head(), 0.018f));
  fork.Add(kDarkMetal, Yoke(bike, top - 0.17f));
  if (bike.style == BikeStyle::Classic) {
    // The folds are stacked upright, where their axis is y, and then tilted with the fork. Each is
    // 0.02 high and so is the spacing, so six of them cover the first 0.12 above the slider
    // without gaps.
    fork.Pair(kRubber, Lathe({{0.018f, -0.01f}, {0.028f, 0}, {0.018f, 0.01f}}, 8)
                           .RepeatAlong(kUp * 0.02f, 6)
                           .Rotate(bike.ForkRotation())
                           .Move(bike.OnFork(slider + 0.01f, x)));
  } else if (bike.style == BikeStyle::Sharp) {
    fork.Pair(kGold, Rod(bike.OnFork(slider + 0.07f, x), bike.OnFork(top - 0.01f, x), 0.025f, 10));
  }
  return fork;
}

Piece ForkSliders(const Bike& bike) {
  const float x = bike.ForkSpan(), length = SliderLength(bike);
  Piece sliders;
  sliders.Pair(bike.ByStyle(kAlloy, kAlloy, kDarkMetal), Lathe({{0, -0.025f},
                                                                {0.018f, -0.02f},
                                                                {0.023f, 0.03f},
                                                                {0.023f, length - 0.04f},
                                                                {0.028f, length - 0.03f},
                                                                {0.028f, length},
                                                                {0, length}},
                                                               10)
                                                             .Rotate(bike.ForkRotation())
                                                             .Move(bike.OnFork(0, x)));
  return sliders.Add(kSteel, Drum(bike.FrontAxle(), 0.013f, 2 * x + 0.06f, 6));
}

Piece SwingArm(const Bike& bike, int entry) {
  // The arm starts as a copy, which leaves the bare beam free to be mirrored below without the
  // drive parts.
  Piece beam = ArmBeam(bike, entry), arm = beam;
  if (bike.IsAutomatic()) {
    AddDriveCase(arm, bike);
    // On automatics entry 0 keeps a single beam on the right. Otherwise the copy is flipped first
    // and then shifted: a beam at x = 0.12 goes to -0.12 and ends at -0.21.
    if (entry > 0)
      arm.Add(beam.Transform(Compose(kRight * -0.09f, kIdentity, {-1, 1, 1})));  // outside the case
  } else {
    arm.Add(beam.Transform(Compose(kZero, kIdentity, {-1, 1, 1})));
    AddChain(arm, bike);
  }
  if (bike.family != BikeFamily::Trail && bike.family != BikeFamily::RetroScooter) AddHugger(arm, bike);
  const float span = 2 * bike.armPivot.x;
  arm.Add(kDarkMetal, Drum(WithX(bike.armPivot, 0), 0.026f, span + 0.02f, 8))
      .Add(kAlloy, Drum(bike.RearAxle(), 0.015f, span + 0.055f, 6));
  // InverseLerp finds the point of the beam with the lug's own z, so the link does not slant fore
  // and aft. With the pivot at z = 0, the axle at -0.5 and the lug at -0.4, t is 0.8.
  const Vec3 lug = bike.shockBottom;
  return arm.Pair(
      kDarkMetal,
      Rod(lug,
          WithX(Lerp(bike.armPivot, bike.RearAxle(), InverseLerp(bike.armPivot.z, bike.RearAxle().z, lug.z)),
                bike.armPivot.x),
          0.014f, 6));
}

Piece Shocks(const Bike& bike, int entry) {
  const Vec3 run = bike.shockTop - bike.shockBottom;
  // The shock is modelled upright on the origin, so it is turned from up onto run and then moved
  // to the lower mount. The two mounts must not coincide, or run has no direction.
  Piece right =
      Shock(Length(run), entry).Transform(Compose(bike.shockBottom, FromToRotation(kUp, Normalize(run))));
  Piece pair = right;
  pair.Add(right.Transform(Compose(kZero, kIdentity, {-1, 1, 1})));
  // One rod through both upper mounts, reaching 0.02 beyond each.
  return pair.Add(kSteel, Drum(WithX(bike.shockTop, 0), 0.008f, 2 * bike.shockTop.x + 0.04f, 6));
}

}  // namespace palun::bikes
