/*
 * Builds the panels of the four families with a geared bike's layout: street, underbone, sport and
 * trail. Each builder starts from a frame, then shapes the tank or nose, the tail and the parts
 * that steer, and hands one Bodywork back. Shapes are kept in locals because they are used again:
 * a lamp is stamped on the nose, the tail light is cut from the tail, and the flanks carry the
 * same surfaces for stripes. The bike's bulk widens the panels and its style picks between
 * numbers, so coordinates that touch must be changed together.
 */
#include "content/bikes/families/bodywork.h"

namespace palun::bikes {
namespace {

void AddRoundClocks(Piece& cowl, const Bike& bike) {
  // `facing` points up and back at the rider. Its length is about 1, which the stalk's end below
  // relies on.
  const Vec3 clock = bike.Head() + Vec3(0.052f, 0.055f, 0.075f), facing{0, 0.75f, -0.66f};
  cowl.Pair(kPlastic,
            Lathe({{0, -0.06f}, {0.03f, -0.052f}, {0.044f, -0.02f}, {0.046f, 0.004f}, {0.038f, 0.004f}}, 12)
                .Aim(clock, facing));
  cowl.Pair(kChrome, Torus(0.043f, 0.005f, 12, 3).Move(kUp * 0.004f).Aim(clock, facing));
  cowl.Pair(Matte(0xE8E6DC), Lathe({{0.04f, 0.002f}, {0, 0.002f}}, 12).Aim(clock, facing));
  // Moved before it is turned, so that the needle swings about a point near its end and not about
  // its middle. Aim comes last and carries it onto the dial.
  cowl.Pair(Matte(0xD01818),
            Box({0.004f, 0.008f, 0.03f}).Move({0, 0, -0.012f}).Rotate(0, 40, 0).Aim(clock, facing));
  // Ends 0.04 behind the dial's centre, inside the housing, which reaches back 0.06.
  cowl.Pair(kPlastic, Rod(bike.Head(), clock - facing * 0.04f, 0.012f, 5));
}

void AddSportFairing(Bodywork& body, const Bike& bike) {
  // `blunt` thickens the two foremost ribs. The tip is 0.02 plus one and a half times `blunt`
  // high: 0.095 for 0.05, but 0.032 for 0.008.
  const float w = bike.bulk, tip = bike.ByStyle(0.81f, 0.86f, 0.90f),
              blunt = bike.ByStyle(0.05f, 0.02f, 0.008f);
  // The rib at tip - 0.055 must stay ahead of the one at 0.68. The shortest tip, 0.81, puts it at
  // 0.755.
  const Shape nose = Hull({{0.46f, 0.70f, 0.87f, 0.40f * w},
                           {0.56f, 0.675f, 0.925f, 0.41f * w},
                           {0.68f, 0.68f, 0.905f, 0.35f * w},
                           {tip - 0.055f, 0.725f - blunt / 2, 0.83f + blunt, 0.21f + blunt},
                           {tip, 0.76f - blunt / 2, 0.78f + blunt, 0.06f + blunt}},
                          bike.ByStyle(2.1f, 2.8f, 2.0f), 0.08f, 28, 3);
  // The right side only, in rows from top to bottom, each running forwards. The bottom row ignores
  // the bulk because it has to meet the belly pan, whose width is fixed.
  const Shape fairing = Patch(
      {{{0.15f, 0.71f, 0.02f},
        {0.20f * w, 0.765f, 0.26f},
        {0.212f * w, 0.815f, 0.46f},
        {0.172f * w, 0.785f, 0.68f}},
       {{0.175f, 0.60f, 0.10f},
        {0.235f * w, 0.64f, 0.27f},
        {0.235f * w, 0.68f, 0.44f},
        {0.175f * w, 0.69f, 0.63f}},
       {{0.175f, 0.45f, 0.03f},
        {0.21f * w, 0.46f, 0.17f},
        {0.21f * w, 0.48f, 0.30f},
        {0.18f * w, 0.51f, 0.41f}},
       {{0.15f, 0.28f, -0.16f}, {0.17f, 0.27f, 0.05f}, {0.165f, 0.27f, 0.22f}, {0.125f, 0.27f, 0.35f}}});
  // The fairing is a thin sheet, so an inside-out copy gives it a plastic inner face. Copies are
  // used because the one-sided original is still needed for the vents and the flank.
  body.fore.Add(kMain, nose)
      .TwoTone(kMain, kSecond, fairing.Copy().Mirror(), {0, 0.36f}, {0.4f, 0.47f})
      .Pair(kPlastic, fairing.Copy().InsideOut());
  // At z 0.22 the pan is 0.155 to each side, just within the fairing's 0.165, and its top at 0.30
  // rises above the fairing's lower edge at 0.27, so no gap shows between them.
  body.fore.Add(kSecond, Hull({{-0.26f, 0.19f, 0.23f, 0.20f},
                               {-0.10f, 0.16f, 0.30f, 0.30f},
                               {0.22f, 0.155f, 0.30f, 0.31f},
                               {0.33f, 0.19f, 0.29f, 0.20f}},
                              4, 0, 16));
  body.fore.Add(kGlass, Windscreen({0, 0.895f, 0.70f}, bike.screenTop, 0.30f));
  body.fore.Add(kPlastic,
                Hull({{0.43f, 0.78f, 0.92f, 0.2f}, {0.47f, 0.72f, 0.95f, 0.3f}, {0.60f, 0.8f, 0.925f, 0.16f}},
                     3, 0, 12));
  for (const float y : {0.50f, 0.545f})
    body.fore.Pair(
        kRubber,
        StampSide(fairing, {{0.09f, y}, {0.22f, y + 0.025f}, {0.27f, y + 0.06f}, {0.11f, y + 0.015f}},
                  0.004f));
  // Only the part of the nose ahead of z 0.64 can take the stamp, which keeps the lamp off the
  // surfaces behind. The lamp belongs to `fore` and doesn't turn with the steering.
  AddFlushLamp(body, body.fore, nose.Copy().Clip({0, 0, 0.64f}, kForward), bike, {0, 0.805f}, {0.15f, 0.04f});
  body.foreFlank = {fairing, {0.10f, 0.62f}, {0.60f, 0.75f}, 0.13f};
}

void AddSportTankAndTail(Bodywork& body, const Bike& bike) {
  const float w = bike.bulk;
  const Shape tank = Hull({{-0.16f, 0.68f, 0.81f, 0.17f},
                           {-0.09f, 0.68f, 0.915f, 0.22f},
                           {0.02f, 0.68f, 0.972f, 0.29f * w},
                           {0.16f, 0.70f, 0.975f, 0.34f * w},
                           {0.29f, 0.74f, 0.935f, 0.28f},
                           {0.35f, 0.78f, 0.89f, 0.15f}},
                          bike.ByStyle(2.8f, 4.2f, 3.4f), -0.16f, 24, 3);
  body.middle.TwoTone(kMain, kSecond, tank, {-0.15f, 0.78f}, {0.3f, 0.85f});
  // The tank's top is about 0.974 here, so the cap's skirt, from 0.952, starts inside it.
  AddFillerCap(body.middle, {0, 0.972f, 0.13f});

  const Shape tail = TailHull(bike,
                              {UnderSeat(bike, -0.74f, 0.775f, 0.25f), UnderSeat(bike, -0.54f, 0.69f, 0.31f),
                               UnderSeat(bike, -0.33f, 0.63f, 0.27f), UnderSeat(bike, -0.12f, 0.62f, 0.22f)},
                              -0.22f);
  // The line's rear end takes the tailRise and its front end doesn't, so the two colours stay in
  // proportion when the tail kicks up.
  body.aft.TwoTone(kMain, kSecond, tail, {-0.8f, 0.815f + bike.tailRise}, {-0.3f, 0.69f});
  AddTailLight(body.aft, bike, tail);
  body.aftFlank = {tail, {-0.86f, 0.875f + bike.tailRise * 0.9f}, {-0.42f, 0.75f}, 0.06f};
}

void AddTrailPanels(Bodywork& body, const Bike& bike) {
  const float w = bike.bulk;
  const bool classic = bike.style == BikeStyle::Classic;
  const Shape tank = Hull({{-0.08f, 0.76f, 0.84f, 0.16f},
                           {0.05f, 0.73f, 0.91f, classic ? 0.27f : 0.22f},
                           {0.18f, 0.75f, 0.985f, classic ? 0.29f : 0.23f},
                           {0.27f, 0.82f, 0.985f, 0.19f},
                           {0.31f, 0.88f, 0.95f, 0.08f}},
                          3, 0.12f);
  const Shape shroud = Patch({{{0.105f, 0.83f, -0.14f},
                               {0.125f, 0.885f, 0.06f},
                               {0.15f * w, 0.94f, 0.24f},
                               {0.165f * w, 0.91f, 0.41f}},
                              {{0.115f, 0.79f, -0.14f},
                               {0.145f, 0.80f, 0.06f},
                               {0.175f * w, 0.82f, 0.21f},
                               {0.18f * w, 0.83f, 0.35f}},
                              {{0.11f, 0.75f, -0.12f},
                               {0.13f, 0.735f, 0.06f},
                               {0.155f * w, 0.67f, 0.17f},
                               {0.165f * w, 0.68f, 0.25f}}});
  // A classic shows its tank in the main colour. The others have a plastic tank with painted
  // shrouds over it, so the stripes have to go on the shroud there; the flank below makes the same
  // choice.
  body.fore.Add(classic ? kMain : kPlastic, tank);
  if (!classic) body.fore.Shell(kMain, shroud);
  AddFillerCap(body.fore, {0, 0.99f, 0.21f});
  body.foreFlank = {classic ? tank : shroud, {0.0f, 0.80f}, {0.34f, 0.87f}, 0.11f};

  body.middle.Add(kPlastic, Plate({{-0.08f, 0.79f}, {-0.48f, 0.80f}, {-0.27f, 0.60f}, {-0.14f, 0.60f}}, 0,
                                  0.12f, 0.04f, 0.01f));
  const Shape board = Patch({{{0.095f, 0.86f, -0.72f}, {0.105f, 0.83f, -0.45f}, {0.105f, 0.81f, -0.13f}},
                             {{0.115f, 0.82f, -0.68f}, {0.135f, 0.76f, -0.43f}, {0.12f, 0.74f, -0.14f}},
                             {{0.11f, 0.78f, -0.60f}, {0.125f, 0.67f, -0.40f}, {0.11f, 0.65f, -0.22f}}});
  const Shape tail = TailHull(bike,
                              {UnderSeat(bike, -0.70f, 0.82f, 0.19f), UnderSeat(bike, -0.45f, 0.78f, 0.21f),
                               UnderSeat(bike, -0.10f, 0.77f, 0.20f)},
                              0.1f);
  body.aft.Add(kMain, tail).Shell(kSecond, board);
  AddTailLight(body.aft, bike, tail);
  // The aft stripes go on the board, which hangs beside the tail, and not on the tail itself.
  body.aftFlank = {board, {-0.64f, 0.81f}, {-0.18f, 0.73f}, 0.085f};
}

}  // namespace

Bodywork StreetBodywork(const Bike& bike) {
  Bodywork body{.frame = CradleFrame(bike)};
  // A bulkier tank is also taller: a bulk of 1.2 gives a hump of 0.05. It lifts the three middle
  // ribs and the filler cap alike, while the ends stay where the seat and the steering head meet
  // them.
  const float w = bike.bulk, hump = (w - 1) * 0.25f;
  const Shape tank = Hull({{-0.17f, 0.70f, 0.78f, 0.14f},
                           {-0.11f, 0.69f, 0.845f, 0.215f},
                           {0.0f, 0.68f, 0.905f + hump, 0.28f * w},
                           {0.15f, 0.685f, 0.94f + hump, 0.34f * w},
                           {0.25f, 0.71f, 0.93f + hump, 0.295f * w},
                           {0.295f, 0.755f, 0.90f, 0.19f},
                           {0.31f, 0.80f, 0.87f, 0.08f}},
                          bike.ByStyle(2.7f, 4.0f, 2.8f), bike.ByStyle(0.1f, 0.14f, -0.18f), 28, 3);
  body.fore.TwoTone(kMain, kSecond, tank, {-0.15f, 0.725f}, {0.3f, 0.74f});
  AddFillerCap(body.fore, {0, 0.938f + hump, 0.16f});
  body.foreFlank = {tank, {-0.09f, 0.785f}, {0.26f, 0.835f}, 0.115f};
  if (bike.style == BikeStyle::Sharp) {
    body.fore.Shell(kSecond, Patch({{{0.15f, 0.76f, 0.06f}, {0.19f, 0.79f, 0.24f}, {0.16f, 0.78f, 0.40f}},
                                    {{0.14f, 0.70f, 0.10f}, {0.185f, 0.70f, 0.24f}, {0.17f, 0.71f, 0.37f}},
                                    {{0.12f, 0.66f, 0.20f}, {0.14f, 0.60f, 0.27f}, {0.14f, 0.59f, 0.31f}}}));
    body.middle.Add(kMain, Hull({{-0.12f, 0.19f, 0.22f, 0.18f},
                                 {0.12f, 0.16f, 0.27f, 0.24f},
                                 {0.26f, 0.17f, 0.33f, 0.22f},
                                 {0.32f, 0.18f, 0.22f, 0.12f}},
                                4));
  }

  // Centred on x = 0 and 0.26 thick, so its faces are at 0.13, where the trim strips below are
  // placed. Change the two together.
  const Shape cover =
      Plate({{-0.08f, 0.70f}, {-0.47f, 0.68f}, {-0.31f, 0.50f}, {-0.12f, 0.485f}}, 0, 0.26f, 0.05f, 0.028f);
  body.middle.Add(kSecond, cover);
  for (const float y : {0.575f, 0.605f}) {
    body.middle.Pair(
        kMain,
        Plate({{-0.15f, y + 0.014f}, {0.33f - y * 1.08f, y + 0.014f}, {0.345f - y * 1.08f, y}, {-0.155f, y}},
              0.13f, 0.004f, 0.003f, 0));
  }

  // These ribs are written out instead of coming from UnderSeat: the rear one takes all of the
  // tailRise, the next one half and the others none. The tail's tip has to lie more than 0.05
  // behind -0.79 to keep them in order.
  const Shape tail = TailHull(bike,
                              {{-0.79f, 0.67f + bike.tailRise, bike.seatEnd.y - 0.005f, 0.225f},
                               {-0.62f, 0.635f + bike.tailRise / 2, 0.73f + bike.tailRise / 2, 0.28f},
                               {-0.38f, 0.645f, 0.705f, 0.275f},
                               {-0.14f, 0.67f, 0.715f, 0.21f}},
                              -0.05f);
  body.aft.Add(kMain, tail);
  AddTailLight(body.aft, bike, tail);
  body.aftFlank = {tail, {-0.86f, 0.735f + bike.tailRise}, {-0.48f, 0.675f}, 0.06f};

  AddLampBucket(body, bike, bike.ByStyle(kMain, kPlastic, kMain), 0.088f);
  body.cowl.Pair(kPlastic, Plate({{0.37f, 0.90f}, {0.51f, 0.875f}, {0.51f, 0.845f}, {0.41f, 0.81f}},
                                 bike.ForkSpan(), 0.01f));
  AddIndicators(body.cowl, bike.OnFork(0.56f, bike.ForkSpan(), 0.02f), 0.17f, 1);
  AddRoundClocks(body.cowl, bike);
  // The radius leaves 0.028 between the tyre and the guard. The style sets how much of the wheel
  // is covered: 122, 105 or 78 degrees.
  body.frontFender.Add(kMain, Mudguard(bike.FrontAxle(), bike.frontRadius + 0.028f, bike.ByStyle(48, 55, 62),
                                       bike.ByStyle(170, 160, 140), 0.135f, 0.05f));
  return body;
}

Bodywork UnderboneBodywork(const Bike& bike) {
  Bodywork body{.frame = StepThroughFrame(bike, 0.46f)};
  // `beak` pushes the lower front of the nose out or in by 0.05. The shield's foremost point in
  // its second row takes it too, so that the shield follows the nose.
  const float w = bike.bulk, beak = bike.ByStyle(-0.05f, 0.0f, 0.05f);
  // A tower's ribs go upwards, each giving y, rear z, front z and width.
  const Shape nose = Tower({{0.63f, 0.34f, 0.52f + beak, 0.17f},
                            {0.68f, 0.31f, 0.585f + beak, 0.25f * w},
                            {0.78f, 0.27f, 0.535f + beak / 2, 0.28f * w},
                            {0.87f, 0.25f, 0.44f, 0.21f},
                            {0.92f, 0.25f, 0.39f, 0.13f}},
                           bike.ByStyle(2.3f, 3.2f, 2.0f), 0.35f);
  const Shape shield =
      Patch({{{0.08f, 0.80f, 0.23f}, {0.15f * w, 0.83f, 0.32f}, {0.125f * w, 0.80f, 0.45f}},
             {{0.10f, 0.62f, 0.12f}, {0.205f * w, 0.65f, 0.27f}, {0.17f * w, 0.66f, 0.47f + beak}},
             {{0.11f, 0.46f, 0.05f}, {0.185f * w, 0.46f, 0.19f}, {0.18f * w, 0.47f, 0.32f}},
             {{0.11f, 0.30f, 0.12f}, {0.135f, 0.27f, 0.19f}, {0.13f, 0.27f, 0.27f}}});
  body.fore.Add(kMain, nose).Pair(kPlastic, shield.Copy().InsideOut());
  body.fore.TwoTone(bike.ByStyle(kSecond, kMain, kMain), kSecond, shield.Copy().Mirror(), {0.1f, 0.40f},
                    {0.45f, 0.60f});
  // The outline is the right lamp's; Pair supplies the left one.
  body.fore.Pair(kAmber, StampFront(nose.Copy().Clip({0, 0, 0.42f}, kForward),
                                    {{0.045f, 0.69f}, {0.11f, 0.73f}, {0.11f, 0.78f}, {0.06f, 0.73f}}));
  body.foreFlank = {shield, {0.12f, 0.47f}, {0.42f, 0.75f}, 0.11f};

  // The tops dip to 0.585 at z 0.05 between 0.66 on both sides, which is the low place where the
  // rider steps through.
  body.middle.Add(bike.ByStyle(kSecond, kPlastic, kPlastic), Hull({{-0.30f, 0.40f, 0.62f, 0.20f},
                                                                   {-0.06f, 0.41f, 0.66f, 0.22f},
                                                                   {0.05f, 0.42f, 0.585f, 0.20f},
                                                                   {0.16f, 0.44f, 0.66f, 0.20f},
                                                                   {0.27f, 0.50f, 0.86f, 0.20f},
                                                                   {0.34f, 0.62f, 0.88f, 0.16f}},
                                                                  3, 0.15f, 16));

  // The last rib is written out: narrow and only 0.16 high, it closes the front of the body
  // beneath the seat's nose.
  const Shape tail = TailHull(bike, {UnderSeat(bike, -0.72f, 0.665f, 0.24f),
                                     UnderSeat(bike, -0.50f, 0.59f, 0.30f),
                                     UnderSeat(bike, -0.26f, 0.47f, 0.29f),
                                     UnderSeat(bike, -0.08f, 0.47f, 0.23f),
                                     {-0.01f, 0.54f, 0.70f, 0.12f}});
  body.aft.TwoTone(kMain, kSecond, tail, {-0.7f, 0.68f + bike.tailRise}, {-0.05f, 0.54f});
  AddTailLight(body.aft, bike, tail);
  body.aftFlank = {tail, {-0.78f, 0.745f + bike.tailRise * 0.7f}, {-0.12f, 0.615f}, 0.075f};

  // The cover is built for every style, but its shape is needed again only when the lamp is let
  // into it.
  const Shape cowl = AddBarCowl(body.cowl, bike, bike.ByStyle(0.14f, 0.21f, 0.23f));
  if (bike.style == BikeStyle::Classic) {
    AddLampBucket(body, bike, kMain, 0.068f);
  } else {
    // The lamp's box has a fixed height, from 0.95 to 1.015, while the cover follows the grips, so
    // moving the grips means moving this too.
    AddFlushLamp(body, body.cowl, cowl.Copy().Clip({0, 0, 0.33f}, kForward), bike, {0, 0.9825f},
                 {0.10f, 0.0325f});
  }
  body.frontFender.Add(kMain, Mudguard(bike.FrontAxle(), bike.frontRadius + 0.03f, 50, 135, 0.135f, 0.07f));
  // The plastic rear part starts at 115 degrees, 20 before the painted one ends, and runs 0.006
  // closer to the tyre, so it tucks underneath.
  body.frontFender.Add(kPlastic,
                       Mudguard(bike.FrontAxle(), bike.frontRadius + 0.024f, 115, 182, 0.12f, 0.05f));
  return body;
}

Bodywork SportBodywork(const Bike& bike) {
  Bodywork body{.frame = CradleFrame(bike)};
  // Alloy beams on both sides, from the steering head down to the swing-arm's pivot, laid over the
  // cradle. The outline goes back along the upper edge and returns along the lower.
  body.frame.Pair(kAlloy, Plate({{0.40f, 0.80f},
                                 {0.0f, 0.70f},
                                 {-0.20f, 0.62f},
                                 {-0.25f, 0.36f},
                                 {-0.15f, 0.33f},
                                 {-0.10f, 0.56f},
                                 {0.40f, 0.74f}},
                                0.125f, 0.035f, 0.05f, 0.01f));
  // The fairing fills `fore` with the headlamp and clocks' surround, and the next call fills
  // `middle` and `aft`. Nothing is put in the cowl, which stays empty for this family.
  AddSportFairing(body, bike);
  AddSportTankAndTail(body, bike);
  body.frontFender.Add(kMain, Mudguard(bike.FrontAxle(), bike.frontRadius + 0.024f, 52, 140, 0.145f, 0.065f));
  return body;
}

Bodywork TrailBodywork(const Bike& bike) {
  Bodywork body{.frame = CradleFrame(bike)};
  // A bent skid plate, 0.19 wide and centred. The outline runs down and back along its outer face,
  // then returns 0.02 to 0.03 inside it.
  body.frame.Add(kAlloy, Plate({{0.26f, 0.42f},
                                {0.22f, 0.27f},
                                {-0.12f, 0.265f},
                                {-0.12f, 0.285f},
                                {0.19f, 0.30f},
                                {0.24f, 0.42f}},
                               0, 0.19f));
  AddTrailPanels(body, bike);
  if (bike.style == BikeStyle::Classic) {
    AddLampBucket(body, bike, kPlastic, 0.075f);
    AddRoundClocks(body.cowl, bike);
  } else {
    // Goes in the cowl, so mask and lamp turn with the handlebar. The lamp's box, 0.91 to 1.0
    // high, lies within the mask's 0.87 to 1.15.
    const Shape mask = Tower({{0.87f, 0.42f, 0.51f, 0.14f},
                              {0.95f, 0.38f, 0.52f, 0.22f},
                              {1.05f, 0.35f, 0.465f, 0.23f},
                              {1.15f, 0.35f, 0.385f, 0.15f}},
                             bike.ByStyle(2.f, 4.f, 2.4f), 0.2f, 16);
    body.cowl.Add(kSecond, mask);
    AddFlushLamp(body, body.cowl, mask.Copy().Clip({0, 0, 0.44f}, kForward), bike, {0, 0.955f},
                 {0.07f, 0.045f});
  }
  AddIndicators(body.cowl, bike.OnFork(0.70f, bike.ForkSpan(), 0.02f), 0.17f, 1);
  // A high fender, shaped as a hull since it doesn't follow the wheel's curve. Only the tip's z
  // depends on the style, and it must stay ahead of the rib at 0.86.
  body.frontFender.Add(kMain, Hull({{0.30f, 0.62f, 0.64f, 0.09f},
                                    {0.36f, 0.73f, 0.79f, 0.12f},
                                    {0.48f, 0.80f, 0.86f, 0.135f},
                                    {0.68f, 0.825f, 0.875f, 0.15f},
                                    {0.86f, 0.815f, 0.845f, 0.125f},
                                    {bike.ByStyle(0.90f, 0.94f, 0.99f), 0.795f, 0.805f, 0.06f}},
                                   2.4f, 0.3f, 12));
  return body;
}

}  // namespace palun::bikes
