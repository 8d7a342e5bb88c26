/*
 * Picks the builder for a bike's family and supplies what the families share: frames, tail, lamps,
 * screen and bar cover. Coordinates are the bike's own, with y up and z forwards, and a hull's
 * ribs run from rear to front, each giving z, bottom, top and width. Helpers that start with Add
 * write into the Piece or Bodywork they are given; the others return what they build. A light let
 * into a panel is cut from that panel's shape or stamped on it, so the shape has to be built
 * first.
 */
#include "content/bikes/families/bodywork.h"

namespace palun::bikes {

Bodywork BodyworkOf(const Bike& bike) {
  // Indexed by the family's number, so the order here must match the enum's. A missing entry would
  // compile as a null pointer and fail only when called.
  constexpr Bodywork (*kFamilies[kBikeFamilyCount])(const Bike&) = {
      StreetBodywork,      UnderboneBodywork,   SportBodywork,       TrailBodywork,
      CityScooterBodywork, MaxiScooterBodywork, RetroScooterBodywork};
  return kFamilies[int(bike.family)](bike);
}

HullRib UnderSeat(const Bike& bike, float z, float bottom, float width) {
  // The lift grows from nothing at the seat's z to the full tailRise at the tail's, so the ribs
  // near the seat stay put.
  const float rise = bike.tailRise * InverseLerp(bike.seat.z, bike.tail.z, z);
  // The top keeps 0.055 below the seat line. Width takes half of the bulk: a bulk of 1.2
  // multiplies it by 1.1.
  return {z, bottom + rise, bike.SeatLine(z) - 0.055f, width * Lerp(1, bike.bulk, 0.5f)};
}

Shape TailHull(const Bike& bike, std::vector<HullRib> ribs, float taper) {
  const Vec3 tip = bike.tail;
  const float girth = bike.ByStyle(1.2f, 1.35f, 0.8f);
  // These two ribs go first, so the caller's own must start further forward than tail.z + 0.05.
  // With a girth of 1.2 the tip is about 0.053 high and 0.108 wide.
  ribs.insert(ribs.begin(), {{tip.z, tip.y - 0.022f * girth, tip.y + 0.022f * girth, 0.09f * girth},
                             {tip.z + 0.05f, tip.y - 0.05f * girth, tip.y + 0.034f, 0.06f + 0.09f * girth}});
  return Hull(ribs, bike.ByStyle(3.0f, 4.0f, 3.2f), taper, 24);
}

void AddTailLight(Piece& piece, const Bike& bike, const Shape& tail) {
  // Keeps the rear end of a copy of the tail. The first plane leans, letting the lens run further
  // forward lower down, and the last one stops that 0.12 ahead of the tip.
  const auto lens = [&](float margin, float lift) {
    return Shape(tail.Copy()
                     .Clip(bike.tail + kForward * (0.03f + margin), {0, -0.5f, -1})
                     .Clip(bike.tail + kUp * (0.016f + margin / 2), -kUp)
                     .Clip(bike.tail + kForward * 0.12f, -kForward)
                     .Inflate(lift));
  };
  // The surround is cut 0.018 longer and 0.009 higher than the lens, which is inflated 0.0025 more
  // and so stands clear of the rubber.
  piece.Add(kRubber, lens(0.018f, 0.0015f)).Add(kTailLight, lens(0, 0.004f));
}

void AddIndicators(Piece& piece, Vec3 root, float reach, float facing) {
  // `root` sets the lamp's height and depth, and `reach` its x. With a reach of 0.17 the thin
  // stalk ends at 0.14 and the housing at 0.198.
  const Vec3 lamp = WithX(root, reach);
  piece.Pair(kPlastic, TaperedTube({root, WithX(root, reach - 0.03f), lamp, WithX(root, reach + 0.028f)},
                                   {0.006f, 0.006f, 0.017f, 0.008f}, 6));
  piece.Pair(kAmber,
             Sphere(0.016f, 6).Scale({1.7f, 0.95f, 0.9f}).Move(lamp + Vec3(0.003f, 0, 0.008f * facing)));
}

void AddFillerCap(Piece& piece, Vec3 position) {
  // The skirt starts 0.02 below `position`, so that it sinks into a curved tank and leaves no gap.
  piece.Add(kChrome,
            Lathe({{0.04f, -0.02f}, {0.04f, 0.004f}, {0.032f, 0.011f}, {0, 0.014f}}, 14).Move(position));
}

void AddLampBucket(Bodywork& body, const Bike& bike, Finish housing, float radius) {
  using enum Headlamp;
  const Headlamp lamp = bike.headlamp;
  const bool twin = lamp == Twin || lamp == TwinSlant || lamp == TwinRound;
  const bool square = lamp == Block || lamp == Twin || lamp == TwinSlant;
  const float squareness = square ? 5.0f : lamp == Slim ? 4.0f : lamp == Trapezoid ? 3.0f : 2.0f;
  const float taper = lamp == Trapezoid ? -0.5f : 0.0f;
  // Width and height in radii: a round lamp is 2 by 2, one diameter.
  const Vec2 shape = square              ? Vec2(2.3f, 1.6f)
                     : lamp == Slim      ? Vec2(2.9f, 1.15f)
                     : lamp == Trapezoid ? Vec2(2.5f, 1.7f)
                                         : Vec2(2, 2);
  // A lamp of a pair or of a stack is smaller, and has fewer sides, so that the two cost about as much as
  // one.
  const float share = twin ? 0.62f : lamp == Stacked ? 0.8f : 1.0f;
  const int sides = twin ? 10 : lamp == Stacked ? 14 : 20;
  // A stacked main lamp moves up to make room. Its lower edge is then 0.35 radii below bike.lamp,
  // and the small lamp's upper edge 0.53 radii below.
  const Vec3 centre = bike.lamp + (twin              ? kRight * (radius * 1.3f)
                                   : lamp == Stacked ? kUp * (radius * 0.45f)
                                                     : kZero);
  const auto loft = [&](Vec3 at, Vec2 size, const Path2& profile, bool capped, int count) {
    std::vector<CrossSection> ribs;  // each point is (distance ahead, share of the full size)
    for (const Vec2& p : profile)
      ribs.push_back({at + kForward * p.x, size.x * p.y, size.y * p.y, squareness, taper});
    return Loft(ribs, {.sides = count, .steps = 1, .capped = capped});
  };
  const auto add = [&](Piece& cowl, Vec3 at, Vec2 size, int count) {
    cowl.Add(housing, loft(at, size,
                           {{-0.135f, 0.2f}, {-0.12f, 0.55f}, {-0.085f, 0.85f}, {-0.05f, 0.97f}, {-0.02f, 1}},
                           true, count));
    // The ring turns inwards to 0.88 of the size, just ahead of the glass's edge at 0.9, which is
    // thus tucked behind it.
    cowl.Add(
        kChrome,
        loft(at, size, {{-0.024f, 1}, {-0.02f, 1.05f}, {-0.004f, 1.04f}, {0.002f, 0.96f}, {-0.003f, 0.88f}},
             false, count));
  };
  const Vec2 size = shape * (radius * share);
  // Gathered apart from the cowl, so that mirroring a pair leaves alone what the cowl already
  // holds.
  Piece lamps;
  add(lamps, centre, size, sides);
  body.lens =
      loft(centre, size, {{-0.004f, 0.9f}, {0.006f, 0.65f}, {0.012f, 0.3f}, {0.014f, 0}}, false, sides);
  if (twin) {
    for (Shape& surface : lamps.surfaces) surface.Mirror();
  } else if (lamp == Stacked) {  // a small lamp under the big one
    const Vec3 low = bike.lamp - kUp * (radius * 0.95f) + kForward * 0.01f;
    const Vec2 small = Vec2(2, 2) * (radius * 0.42f);
    add(lamps, low, small, 8);
    lamps.Add(kHeadlight, loft(low, small, {{-0.004f, 0.9f}, {0.006f, 0.65f}, {0.014f, 0}}, false, 8));
  }
  body.cowl.Add(lamps);
}

namespace {

// The front view of a headlamp let into a nose, within the box of `half` about `centre` that the
// family leaves for it; of a pair, the right one.
Path2 FlushOutline(Headlamp lamp, Vec2 centre, Vec2 half) {
  const auto at = [&](float x, float y) { return centre + Vec2(x * half.x, y * half.y); };
  switch (lamp) {
    // The arc stops at 330 degrees because a full turn would repeat the first point.
    case Headlamp::Round: return Arc(centre, half.y * 1.5f, 0, 330, 11);
    case Headlamp::Block:
      return RoundCorners2({at(-0.55f, -1), at(0.55f, -1), at(0.55f, 1), at(-0.55f, 1)}, half.y * 0.3f, 2);
    case Headlamp::Trapezoid:
      return RoundCorners2({at(-0.35f, -0.8f), at(0.35f, -0.8f), at(1.05f, 1), at(-1.05f, 1)}, half.y * 0.3f,
                           2);
    case Headlamp::Slim: return {at(-1, -0.2f), at(1, -0.2f), at(1.05f, 0.5f), at(-1.05f, 0.5f)};
    // The shapes of a pair keep to x above 0, so that their mirror images don't run into them.
    case Headlamp::Twin: return {at(0.2f, -1), at(0.93f, -0.75f), at(1, 0.62f), at(0.27f, 0.25f)};
    case Headlamp::TwinSlant: return {at(0.23f, -1), at(0.83f, -0.5f), at(1.03f, 1), at(0.33f, -0.12f)};
    case Headlamp::TwinRound: return Arc(at(0.6f, 0), std::min(half.x * 0.36f, half.y * 1.1f), 0, 330, 7);
    case Headlamp::Stacked:
      return RoundCorners2({at(-0.55f, 0.05f), at(0.55f, 0.05f), at(0.6f, 1), at(-0.6f, 1)}, half.y * 0.25f,
                           2);
  }
  return {};
}

}  // namespace

void AddFlushLamp(Bodywork& body, Piece& panel, const Shape& nose, const Bike& bike, Vec2 centre, Vec2 half) {
  constexpr float kSurround = 0.011f;
  const auto surround = [&](const Path2& outline) {
    Vec2 middle{0};
    for (const Vec2& point : outline) middle += point / float(outline.size());
    Path2 around;
    // Each point moves straight away from the outline's mean, so the border widens by 0.011 at the
    // corners.
    for (const Vec2& point : outline) around.push_back(point + Normalize(point - middle) * kSurround);
    Shape dark = StampFront(nose, around, 0.0015f);
    // A lamp of a pair has its middle well to the right and needs a mirrored surround; a central
    // one has it near 0. This relies on `centre` having an x of 0.
    panel.Add(kRubber, middle.x > 0.01f ? dark.Mirror() : dark);
  };
  const Path2 outline = FlushOutline(bike.headlamp, centre, half);
  surround(outline);
  body.lens = StampFront(nose, outline, 0.004f);
  if (bike.headlamp == Headlamp::Stacked) {  // a slim lamp under the main one
    const Path2 low{centre + Vec2(-0.7f, -1) * half, centre + Vec2(0.7f, -1) * half,
                    centre + Vec2(0.75f, -0.5f) * half, centre + Vec2(-0.75f, -0.5f) * half};
    surround(low);
    panel.Add(kHeadlight, StampFront(nose, low, 0.004f));
  }
}

Shape AddBarCowl(Piece& cowl, const Bike& bike, float reach) {
  const float y = bike.grip.y, z = bike.grip.z;
  // The ribs stay in order only while `reach` is above 0.11, as the third sits at z + 0.07 and the
  // fourth at z + reach - 0.04.
  Shape cover = Hull({{z - 0.03f, y - 0.025f, y + 0.03f, 0.2f},
                      {z + 0.01f, y - 0.045f, y + 0.055f, 0.47f},
                      {z + 0.07f, y - 0.07f, y + 0.065f, 0.42f},
                      {z + reach - 0.04f, y - 0.07f, y + 0.04f, 0.23f},
                      {z + reach, y - 0.05f, y - 0.005f, 0.11f}},
                     bike.ByStyle(2.0f, 2.6f, 1.7f));
  cowl.TwoTone(kPlastic, kMain, cover, {z + 0.02f, y - 0.1f}, {z + 0.05f, y + 0.1f});
  cowl.Add(Matte(0x9FC4CC),
           RoundedBox({0.12f, 0.012f, 0.055f}, 0.006f).Rotate(-25, 0, 0).Move({0, y + 0.05f, z + 0.005f}));
  cowl.Add(kPlastic, Rod(bike.OnFork(bike.forkLength - 0.12f), bike.Head(), 0.045f, 10));
  return cover;
}

Shape Windscreen(Vec3 foot, Vec3 top, float width) {
  const auto row = [&](Vec3 middle, float half, float sweep, float drop) {
    // The edges are swept back and dropped to bend the screen round the rider. The far edge is set
    // to -half, so `middle` must have an x of 0.
    const Vec3 edge = middle + Vec3(half, -drop, -sweep);
    return Path{edge, middle + Vec3(half * 0.6f, -drop * 0.3f, -sweep * 0.3f), middle,
                middle + Vec3(-half * 0.6f, -drop * 0.3f, -sweep * 0.3f), WithX(edge, -half)};
  };
  return Patch({row(top, width * 0.4f, 0.03f, 0.045f),
                row(Lerp(foot, top, 0.5f) + Vec3(0, 0.012f, 0.012f), width * 0.5f, 0.075f, 0.04f),
                row(foot, width * 0.42f, 0.09f, 0.01f)},
               2)
      .TwoSided();
}

Piece CradleFrame(const Bike& bike) {
  const Vec3 neck = bike.OnFork(bike.forkLength - 0.15f), pivot = bike.armPivot, crank = bike.engine;
  const Vec3 junction{0.085f, bike.seat.y - 0.10f, -0.14f};
  const Vec3 railEnd{0.075f, bike.seatEnd.y - 0.09f, bike.seatEnd.z},
      tip = bike.tail + Vec3(0.03f, -0.035f, 0.12f);
  const float floor = crank.y - 0.135f;
  Piece frame;
  frame.Add(kDarkMetal,
            Rod(bike.OnFork(bike.forkLength - 0.17f), bike.OnFork(bike.forkLength - 0.02f), 0.028f));
  frame.Add(kDarkMetal,
            Pipe({bike.OnFork(bike.forkLength - 0.08f), {0, junction.y + 0.10f, 0.05f}, WithX(junction, 0)},
                 0.022f));
  // Each side runs from the neck down past the guard, under the engine, up behind the pivot and
  // into the junction that the backbone and seat rails share.
  frame.Pair(kDarkMetal, Pipe({neck,
                               WithX(bike.guard, 0.065f),
                               {0.075f, floor, crank.z + 0.15f},
                               {0.09f, floor, pivot.z + 0.02f},
                               pivot + Vec3(-0.015f, 0.08f, -0.01f),
                               junction},
                              0.017f, 0.08f));
  // Starting at x = 0 lets the two rails meet and form a cross member.
  frame.Pair(kDarkMetal,
             Tube({WithX(junction, 0), junction, WithX(Lerp(junction, railEnd, 0.55f), 0.10f), railEnd, tip},
                  0.012f, 6));
  frame.Pair(kDarkMetal,
             Rod(WithX(pivot, 0.09f) + kUp * 0.05f, WithX(Lerp(junction, railEnd, 0.6f), 0.10f), 0.012f, 6));
  return frame;
}

Piece StepThroughFrame(const Bike& bike, float lowest) {
  const Vec3 neck = bike.OnFork(bike.forkLength - 0.2f), low{0, lowest, -0.08f};
  Piece frame;
  frame.Add(kDarkMetal,
            Rod(bike.OnFork(bike.forkTubeLength + 0.02f), bike.OnFork(bike.forkLength - 0.08f), 0.026f));
  // An automatic's tube drops to `lowest` well forward, at z 0.31, and runs level from there to
  // leave a flat floor. A geared bike's bends at 0.1 and 0.04 higher, so it slopes all the way.
  frame.Add(
      kDarkMetal,
      Pipe({neck, {0, bike.IsAutomatic() ? lowest : lowest + 0.04f, bike.IsAutomatic() ? 0.31f : 0.1f}, low},
           0.024f));
  frame.Pair(kDarkMetal, Pipe({low,
                               {0.08f, lowest + 0.02f, -0.16f},
                               {0.08f, bike.shockTop.y - 0.02f, -0.40f},
                               WithX(bike.shockTop, 0.075f) + kUp * 0.02f,
                               WithX(bike.tail, 0.03f) + Vec3(0, -0.02f, 0.12f)},
                              0.014f, 0.06f, 6));
  frame.Pair(kDarkMetal, Rod({0.08f, bike.shockTop.y - 0.03f, -0.39f},
                             bike.seat + Vec3(0.06f, -0.12f, -0.12f), 0.012f, 5));
  frame.Add(
      kPlastic,
      RoundedBox({0.16f, 0.17f, 0.30f}, 0.02f).Move(bike.seat + Vec3(0, -0.13f, -0.01f)));  // the luggage bin
  return frame;
}

}  // namespace palun::bikes
