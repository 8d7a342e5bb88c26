/*
 * Models the bodywork of three scooter families from hulls, towers and patches, with x to the
 * right, y up and z forwards. Each public function starts a Bodywork with its step-through frame,
 * then adds the front, the floor, the body under the seat, the cowl and the front fender. It also
 * sets foreFlank and aftFlank, each a surface with two points in side view. The middle and aft
 * pieces must be filled before TopBox is called, because it stands its rack on their highest
 * vertices.
 */
#include "content/bikes/families/bodywork.h"

namespace palun::bikes {
namespace {

// The floorboard between two z, with its skirt and rubber strips.
void AddFloor(Piece& piece, const Bike& bike, Finish skirt, float rear, float front, float width) {
  const float top = bike.peg.y - 0.004f;
  // Hull sections read z, underside, top, width, from rear to front. The inner two keep fixed
  // distances from the ends, so the floor must be longer than 0.3: from -0.32 to 0.32 they fall at
  // -0.12 and 0.22.
  const Shape floor = Hull({{rear, top - 0.03f, top + 0.05f, width * 0.75f},
                            {rear + 0.2f, top - 0.10f, top, width},
                            {front - 0.1f, top - 0.11f, top, width},
                            {front, top - 0.08f, top + 0.03f, width * 0.85f}},
                           6, -0.08f);
  // The two points, in (z, y), make a level cut: plastic tread above it, skirt below.
  piece.TwoTone(kPlastic, skirt, floor, {0, top - 0.025f}, {1, top - 0.025f});
  // The count per side rounds down: 0.42 / 0.13 gives three strips, at x 0.04, 0.085 and 0.13.
  piece.Pair(kRubber, Box({0.016f, 0.008f, 0.24f})
                          .Move({0.04f, top, bike.peg.z})
                          .RepeatAlong({0.045f, 0, 0}, int(width / 0.13f)));
}

// Draws the foot of the body under the seat forwards, so that its front slopes down to the floor.
Shape Raked(Shape hull) {
  // The shift grows from nothing at z -0.3 to its full size at z 0. There, a point at y 0.25 moves
  // 0.05 forwards and one at y 0.72 moves 0.02 back; the turning point is near y 0.47.
  const auto rake = [](Vec3 p) {
    const float low = InverseLerp(0.72f, 0.25f, p.y);
    return p + kForward * (InverseLerp(-0.3f, 0, p.z) * (0.07f * low * low - 0.02f));
  };
  return hull.Warp(rake, 60);
}

// Cuts the body under the seat along a line: paint above it, then a band of the second paint, then plastic.
void AddRearBody(Bodywork& body, const Bike& bike, const Shape& hull, Vec2 rear, Vec2 front) {
  constexpr Vec2 kBand{0, -0.045f};
  // A scratch piece, so that the painted part can be fetched by its surface and cut again. In the
  // body's own pieces that surface could hold other shapes too. kMain and kPlastic must be
  // different surfaces for this.
  Piece cut;
  cut.TwoTone(kMain, kPlastic, hull, rear + kBand, front + kBand);
  body.middle.Add(kPlastic, cut.surfaces[size_t(kPlastic.surface)]);
  body.aft.TwoTone(kMain, kSecond, cut.surfaces[size_t(kMain.surface)], rear, front);
  AddTailLight(body.aft, bike, hull);
}

void AddRetroShield(Bodywork& body, const Bike& bike) {
  const float w = bike.bulk;
  // Five points from right to left. The droop acts fully at the edges and by a quarter between:
  // 0.04 on the top row gives y 0.89 and 0.92, with the centre at 0.93.
  const auto row = [&](float y, float z, float half, float droop = 0) {
    return Path{{half * w, y - droop, z - 0.065f},
                {half * w * 0.6f, y - droop / 4, z - 0.012f},
                {0, y, z},
                {-half * w * 0.6f, y - droop / 4, z - 0.012f},
                {-half * w, y - droop, z - 0.065f}};
  };
  const std::vector<Path> grid{row(0.93f, 0.375f, 0.15f, 0.04f), row(0.80f, 0.415f, 0.225f),
                               row(0.55f, 0.43f, 0.245f), row(0.34f, 0.385f, 0.23f),
                               row(0.25f, 0.30f, 0.215f)};
  const Shape shield = Patch(grid);
  // The trim runs from the top centre to the right edge, then down the first point of each row.
  // Pair mirrors it, so it must start at x 0 for the halves to meet, and the rows must stay
  // ordered from the top down.
  Path edge{grid[0][2], grid[0][1]};
  for (const Path& line : grid) edge.push_back(line[0]);
  // Not scaled by bulk, because the floor it runs along is 0.42 wide on every retro scooter.
  edge.push_back({0.212f, 0.25f, -0.18f});
  // The patch is an open sheet, so the rider's side needs a reversed copy, which also lets it take
  // the second paint.
  body.fore.Add(kMain, shield)
      .Add(kSecond, shield.Copy().InsideOut())
      .Pair(kChrome, Tube(Spline(edge, 3), 0.008f, 5));
  // Tower sections read height, rear z, front z, width, from the bottom up.
  const Shape horn = Tower({{0.50f, 0.40f, 0.56f, 0.13f},
                            {0.66f, 0.37f, 0.525f, 0.13f},
                            {0.82f, 0.31f, 0.46f, 0.11f},
                            {0.94f, 0.27f, 0.395f, 0.10f}},
                           3, 0.1f, 16);
  body.fore.Add(kMain, horn);
  body.foreFlank = {horn, {0.425f, 0.82f}, {0.485f, 0.58f}, 0.05f};
  body.fore.Add(kChrome, RoundedBox({0.06f, 0.009f, 0.03f}, 0.004f)
                             .Move({0, 0.62f, 0.524f})
                             .RepeatAlong({0, 0.022f, -0.006f}, 4));
  body.fore.Add(kSecond, Tower({{0.27f, 0.27f, 0.33f, 0.12f},
                                {0.50f, 0.30f, 0.40f, 0.30f},
                                {0.72f, 0.27f, 0.39f, 0.32f},
                                {0.79f, 0.30f, 0.38f, 0.22f}},
                               3.5f, 0, 14));
  body.fore.Pair(
      kAmber,
      StampFront(shield,
                 RoundCorners2({{0.12f, 0.72f}, {0.19f, 0.73f}, {0.19f, 0.765f}, {0.12f, 0.755f}}, 0.012f),
                 0.004f));
}

void AddRetroRear(Bodywork& body, const Bike& bike) {
  const float w = bike.bulk;
  // How far this bike's tail stands from the family's, whose tip is at (-0.92, 0.62).
  const Vec3 shift{0, bike.tail.y - 0.62f, bike.tail.z + 0.92f};
  AddFloor(body.middle, bike, kMain, -0.32f, 0.32f, 0.42f);
  // The two rearmost sections follow the bike's tail and the others do not. The second must stay
  // behind the one at -0.70, which holds while shift.z is below 0.17, that is, while tail.z is
  // below -0.75.
  body.middle.Add(kMain, Raked(Hull({{-0.93f + shift.z, 0.40f + shift.y, 0.46f + shift.y, 0.12f},
                                     {-0.87f + shift.z, 0.39f + shift.y, 0.64f + shift.y, 0.20f},
                                     UnderSeat(bike, -0.70f, 0.44f, 0.27f),
                                     UnderSeat(bike, -0.38f, 0.28f, 0.30f),
                                     UnderSeat(bike, -0.15f, 0.22f, 0.28f),
                                     {-0.065f, 0.22f, 0.72f, 0.21f},
                                     {-0.035f, 0.22f, 0.705f, 0.09f}},
                                    3.2f, 0.05f, 24)));
  body.middle.Add(
      kChrome,
      RoundedBox({0.115f, 0.085f, 0.06f}, 0.02f).Rotate(20, 0, 0).Move(Vec3(0, 0.585f, -0.885f) + shift));
  // Smaller than the chrome by 0.02 in width and height, and 0.01 further back, so it stands out
  // of the housing and leaves a rim. Both need the same tilt and shift.
  body.middle.Add(
      kTailLight,
      RoundedBox({0.095f, 0.065f, 0.06f}, 0.02f).Rotate(20, 0, 0).Move(Vec3(0, 0.588f, -0.895f) + shift));

  // Built about the centre plane, then moved to the right, which buries its inner side in the
  // central body: at bulk 1 the widest section spans x -0.01 to 0.24. The tip follows the tail and
  // must stay behind the section at -0.83.
  const Shape cowl = Hull({{bike.ByStyle(-0.90f, -0.89f, -0.95f) + shift.z, 0.46f, 0.49f, 0.04f},
                           {-0.83f, 0.425f, 0.575f, 0.14f * w},
                           {-0.64f, 0.385f, 0.67f, 0.24f * w},
                           {-0.44f, 0.33f, 0.665f, 0.25f * w},
                           {-0.29f, 0.32f, 0.58f, 0.18f * w},
                           {-0.22f, 0.37f, 0.47f, 0.06f}},
                          bike.ByStyle(2.1f, 3.2f, 2.4f), 0.15f, 20, 3)
                         .Move({0.115f, 0, 0});
  body.aft.Pair(bike.ByStyle(kMain, kMain, kSecond), cowl)
      .Pair(kChrome,
            StampSide(cowl, {{-0.95f, 0.468f}, {-0.2f, 0.392f}, {-0.2f, 0.404f}, {-0.95f, 0.48f}}, 0.004f));
  body.aftFlank = {cowl.Copy().Clip({0.13f, 0, 0}, kRight), {-0.82f, 0.525f}, {-0.29f, 0.51f}, 0.12f};
}

}  // namespace

Bodywork CityScooterBodywork(const Bike& bike) {
  Bodywork body{.frame = StepThroughFrame(bike, 0.245f)};
  // The beak moves the two lowest sections of the nose in full, the third by half and the upper
  // ones not at all. By style the tip ends at z 0.68, 0.72 or 0.77.
  const float w = bike.bulk, beak = bike.ByStyle(-0.05f, -0.01f, 0.04f);
  const Shape apron = Tower({{0.55f, 0.36f, 0.62f + beak, 0.27f * w},
                             {0.61f, 0.33f, 0.73f + beak, 0.35f * w},
                             {0.72f, 0.30f, 0.665f + beak / 2, 0.39f * w},
                             {0.84f, 0.27f, 0.53f, 0.32f * w},
                             {0.93f, 0.26f, 0.40f, 0.17f}},
                            bike.ByStyle(2.3f, 3.0f, 2.1f), bike.ByStyle(0.2f, 0.28f, 0.42f), 28);
  // One side of the leg shield, in rows from the top down. The upper two widen with the bulk; the
  // lower two are fixed, like the width of the floor they come down to.
  const Shape wing =
      Patch({{{0.185f * w, 0.78f, 0.29f}, {0.195f * w, 0.74f, 0.40f}, {0.13f * w, 0.63f, 0.60f}},
             {{0.205f * w, 0.57f, 0.29f}, {0.215f * w, 0.56f, 0.38f}, {0.17f * w, 0.53f, 0.49f}},
             {{0.20f, 0.38f, 0.26f}, {0.205f, 0.38f, 0.33f}, {0.175f, 0.38f, 0.40f}},
             {{0.20f, 0.27f, 0.20f}, {0.20f, 0.26f, 0.29f}, {0.17f, 0.25f, 0.37f}}});
  body.fore.Add(kMain, apron).Shell(kSecond, wing);
  body.fore.Add(kPlastic, Tower({{0.24f, 0.24f, 0.35f, 0.36f},
                                 {0.42f, 0.275f, 0.37f, 0.39f},
                                 {0.62f, 0.26f, 0.42f, 0.39f * w},
                                 {0.78f, 0.22f, 0.38f, 0.35f * w},
                                 {0.92f, 0.23f, 0.34f, 0.16f}},
                                4.5f, 0, 16));
  // The clip drops the apron's back wall, at z 0.26 to 0.36, so that the lamp lands on the nose.
  // The copy keeps the apron whole for the uses below.
  const Shape face = apron.Copy().Clip({0, 0, 0.50f}, kForward);
  AddFlushLamp(body, body.fore, face, bike, {0, 0.67f}, {0.135f, 0.05f});
  // Clipped further back than the lamp's face, since this panel climbs to y 0.92, where the front
  // has receded to about z 0.41.
  body.fore.Add(kSecond, StampFront(apron.Copy().Clip({0, 0, 0.37f}, kForward),
                                    {{-0.025f, 0.745f}, {0.025f, 0.745f}, {0.07f, 0.92f}, {-0.07f, 0.92f}}));
  body.foreFlank = {apron, {0.32f, 0.83f}, {0.54f, 0.72f}, 0.09f};

  AddFloor(body.middle, bike, kSecond, -0.36f, 0.36f, 0.41f);

  const Shape tail = Raked(TailHull(bike,
                                    {UnderSeat(bike, -0.74f, 0.585f, 0.29f),
                                     UnderSeat(bike, -0.54f, 0.48f, 0.355f),
                                     UnderSeat(bike, -0.32f, 0.27f, 0.36f),
                                     UnderSeat(bike, -0.12f, 0.22f, 0.32f),
                                     {-0.04f, 0.22f, 0.695f, 0.24f},
                                     {-0.005f, 0.22f, 0.685f, 0.10f}},
                                    -0.12f));
  // Only the rear end rises with the tail: a tailRise of 0.04 makes the cut fall from 0.68 to
  // 0.48.
  AddRearBody(body, bike, tail, {-0.75f, 0.64f + bike.tailRise}, {-0.1f, 0.48f});
  body.aftFlank = {tail, {-0.80f, 0.715f + bike.tailRise * 0.7f}, {-0.14f, 0.585f}, 0.095f};

  AddBarCowl(body.cowl, bike, 0.19f);
  body.frontFender.Add(kMain, Mudguard(bike.FrontAxle(), bike.frontRadius + 0.028f, 42, 165, 0.15f, 0.075f));
  return body;
}

Bodywork MaxiScooterBodywork(const Bike& bike) {
  Bodywork body{.frame = StepThroughFrame(bike, 0.26f)};
  const float w = bike.bulk, beak = bike.ByStyle(-0.02f, 0.0f, 0.04f);
  const Shape nose = Tower({{0.565f, 0.36f, 0.72f + beak, 0.34f * w},
                            {0.64f, 0.32f, 0.845f + beak, 0.46f * w},
                            {0.76f, 0.30f, 0.78f + beak / 2, 0.52f * w},
                            {0.88f, 0.30f, 0.65f, 0.45f * w},
                            {0.96f, 0.34f, 0.53f, 0.30f}},
                           bike.ByStyle(2.3f, 3.2f, 2.2f), bike.ByStyle(0.2f, 0.22f, 0.36f), 28);
  const Shape wing =
      Patch({{{0.24f * w, 0.80f, 0.30f}, {0.26f * w, 0.75f, 0.44f}, {0.18f * w, 0.64f, 0.68f}},
             {{0.25f * w, 0.60f, 0.31f}, {0.27f * w, 0.58f, 0.41f}, {0.215f * w, 0.54f, 0.54f}},
             {{0.245f, 0.40f, 0.26f}, {0.25f, 0.39f, 0.35f}, {0.21f, 0.39f, 0.44f}},
             {{0.25f, 0.28f, 0.18f}, {0.25f, 0.27f, 0.30f}, {0.21f, 0.26f, 0.40f}}});
  body.fore.Add(kMain, nose).Shell(kMain, wing);
  body.fore.Add(kPlastic, Tower({{0.24f, 0.24f, 0.39f, 0.44f},
                                 {0.44f, 0.29f, 0.40f, 0.47f},
                                 {0.64f, 0.26f, 0.45f, 0.48f * w},
                                 {0.82f, 0.22f, 0.42f, 0.45f * w},
                                 {0.97f, 0.28f, 0.44f, 0.26f}},
                                4.5f, 0, 16));
  // The foot stands 0.005 ahead of the nose at that height. The glass ends at bike.screenTop, so
  // this family must have one set; Visor takes zero to mean no screen.
  body.fore.Add(kGlass, Windscreen({0, 0.88f, 0.655f}, bike.screenTop, 0.40f));
  AddFlushLamp(body, body.fore, nose.Copy().Clip({0, 0, 0.58f}, kForward), bike, {0, 0.7025f},
               {0.19f, 0.0525f});
  body.foreFlank = {wing, {0.30f, 0.36f}, {0.48f, 0.72f}, 0.12f};

  AddFloor(body.middle, bike, kSecond, -0.42f, 0.39f, 0.51f);
  // Fills the gap between the body under the seat and the front, which is why the tail below is
  // not passed through Raked.
  const Shape tunnel = Hull({{-0.10f, 0.22f, 0.62f, 0.26f},
                             {0.09f, 0.22f, 0.56f, 0.24f},
                             {0.20f, 0.22f, 0.58f, 0.23f},
                             {0.33f, 0.22f, 0.74f, 0.25f}},
                            3.5f, 0.1f, 16);
  body.middle.Add(kPlastic, tunnel);
  body.middle.Pair(
      kSecond,
      StampSide(tunnel, {{-0.08f, 0.451f}, {0.12f, 0.414f}, {0.11f, 0.461f}, {-0.08f, 0.496f}}, 0.006f));
  // Shares the edge from (0.12, 0.414) to (0.11, 0.461) with the stamp before it, so that both
  // read as one bent stripe. Change those corners together.
  body.middle.Pair(
      kSecond, StampSide(tunnel, {{0.12f, 0.414f}, {0.31f, 0.55f}, {0.31f, 0.61f}, {0.11f, 0.461f}}, 0.006f));

  const Shape tail = TailHull(bike,
                              {UnderSeat(bike, -0.82f, 0.60f, 0.35f),
                               UnderSeat(bike, -0.60f, 0.49f, 0.43f),
                               UnderSeat(bike, -0.36f, 0.28f, 0.42f),
                               UnderSeat(bike, -0.12f, 0.23f, 0.34f),
                               {-0.01f, 0.23f, 0.715f, 0.25f},
                               {0.03f, 0.23f, 0.70f, 0.10f}},
                              -0.12f);
  AddRearBody(body, bike, tail, {-0.8f, 0.63f + bike.tailRise}, {-0.1f, 0.50f});
  body.aftFlank = {tail, {-0.86f, 0.735f + bike.tailRise * 0.7f}, {-0.16f, 0.60f}, 0.10f};

  body.cowl.Add(kPlastic, Rod(bike.OnFork(bike.forkLength - 0.1f), bike.Head(), 0.04f, 10));
  body.cowl.Add(kSecond, RoundedBox({0.17f, 0.06f, 0.11f}, 0.025f)
                             .Rotate(-15, 0, 0)
                             .Move(bike.Head() + Vec3(0, 0.035f, -0.02f)));
  body.frontFender.Add(kMain, Mudguard(bike.FrontAxle(), bike.frontRadius + 0.026f, 40, 160, 0.17f, 0.08f));
  return body;
}

Bodywork RetroScooterBodywork(const Bike& bike) {
  Bodywork body{.frame = StepThroughFrame(bike, 0.225f)};
  AddRetroShield(body, bike);
  AddRetroRear(body, bike);
  AddBarCowl(body.cowl, bike, 0.13f);
  AddLampBucket(body, bike, kMain, 0.074f);
  // A closed hull, opened from below by a sloping cut. The plane passes y 0.355 at z 0.64 and
  // climbs 0.08 per unit forwards, so the edge lies near 0.334 at the rear and 0.374 at the front.
  const Shape fender = Hull({{0.38f, 0.30f, 0.40f, 0.12f},
                             {0.46f, 0.28f, 0.52f, 0.25f},
                             {0.60f, 0.28f, 0.565f, 0.275f},
                             {0.77f, 0.30f, 0.52f, 0.20f},
                             {0.88f, 0.35f, 0.41f, 0.06f}},
                            bike.ByStyle(2.5f, 3.6f, 2.8f), 0, 20, 3)
                           .Clip({0, 0.355f, 0.64f}, {0, 1, -0.08f});
  // The cut exposes the inside around the wheel, so the sheet must show from both sides.
  body.frontFender.Add(kMain, fender.Copy().TwoSided())
      .Add(kChrome, Pipe({{0, 0.56f, 0.63f}, {0, 0.565f, 0.74f}, {0, 0.50f, 0.79f}}, 0.008f, 0.03f, 5));
  return body;
}

}  // namespace palun::bikes
