/*
 * Builds the seat, its cover colour and the flank decals. The seat is lofted from ribs that follow
 * the bike's seat line, with a padding curve per entry, and texture coordinates are written once
 * the cover is complete. A decal takes stripes drawn in a flat band, maps them onto the flank and
 * stamps them in thin layers, with a picture surface above them. Both map a picture by the same
 * kPhotoShape ratio, so it keeps its proportions.
 */
#include <utility>

#include "content/bikes/parts/parts.h"

namespace palun::bikes {
namespace {

// How far an entry's cover lies above the stock one, `t` of the way from the nose to the end.
float Padding(int entry, float t, int rib) {
  switch (entry) {
    // The cover sinks by 0.024 over the first fifth of the seat and stays low from there.
    case 1: return -0.024f * SmoothStep(t * 5);
    // Odd and even ribs alternate in height, so pleats depend on the number of ribs and not on t.
    case 2: return rib % 2 ? 0.012f : -0.002f;
    // The hump rises by 0.085 between t = 0.72 and about 0.83, then falls back to roughly half
    // that height at the end.
    case 3: return 0.085f * SmoothStep((t - 0.72f) * 9) * (1 - 0.5f * SmoothStep((t - 0.84f) * 6));
    case 4: return 0.035f * SmoothStep((t - 0.46f) * 10);
    default: return 0;
  }
}

// Stripes are convex outlines in a flank's band: x from 0 at its rear to 1 at its front, y from -1 to 1.
struct Stripe {
  Color color;
  Path2 outline;
};

std::vector<Stripe> StockStripes(const Bike& bike) {
  const Color c = bike.stripe;
  switch (bike.style) {
    case BikeStyle::Classic:
      return {{c, {{0, -0.1f}, {0.9f, -0.25f}, {0.97f, 0.1f}, {0.9f, 0.45f}, {0.5f, 0.35f}}},
              {c, {{0.05f, -0.4f}, {0.88f, -0.58f}, {0.9f, -0.45f}, {0.05f, -0.33f}}}};
    case BikeStyle::Square:
      return {{c, {{0, 0.05f}, {0.55f, 0.05f}, {0.61f, 0.5f}, {0.03f, 0.3f}}},
              {c, {{0.53f, -0.5f}, {0.63f, -0.5f}, {0.76f, 0.5f}, {0.66f, 0.5f}}},
              {c, {{0.68f, -0.5f}, {0.74f, -0.5f}, {0.87f, 0.5f}, {0.81f, 0.5f}}},
              {c, {{0.79f, -0.5f}, {0.82f, -0.5f}, {0.95f, 0.5f}, {0.92f, 0.5f}}}};
    default:
      return {{c, {{0, 0.5f}, {0.68f, -0.15f}, {0.6f, 0.5f}}},
              {c, {{0.5f, -0.6f}, {1, 0.1f}, {0.66f, 0.05f}}},
              {c, {{0.12f, -0.1f}, {0.42f, -0.7f}, {0.5f, -0.25f}}}};
  }
}

std::vector<Stripe> Flames() {
  std::vector<Stripe> flames;
  // Colour is the outer loop so that all the large flames come before the small ones. Decal starts
  // a new layer whenever the colour changes, which makes two layers here; swapping the loops would
  // make six.
  for (const auto& [color, reach] : {std::pair{Color::Hex(0xFF5A0A), 1.0f}, {Color::Hex(0xFFD21E), 0.62f}}) {
    for (const float y : {-0.6f, 0.0f, 0.6f}) {
      // The middle flame is longest: 1 against 0.75 in the first colour, 0.62 against about 0.47
      // in the second.
      const float length = reach * (y == 0 ? 1 : 0.75f), girth = 0.42f * reach;
      flames.push_back({color,
                        {{1, y * 0.4f},
                         {1 - length * 0.25f, y - girth},
                         {1 - length * 0.55f, y - girth * 0.5f},
                         {1 - length, y * 1.3f + 0.25f},
                         {1 - length * 0.25f, y + girth}}});
    }
  }
  return flames;
}

std::vector<Stripe> StripesOf(const Bike& bike, int entry, float slenderness) {
  constexpr Color kDark = Color::Hex(0x141518), kLight = Color::Hex(0xF4F4F4);
  // Bands overshoot both ends of the flank, so that their ends are trimmed by the stamped field
  // and not drawn as edges.
  const auto band = [](float low, float high) {
    return Path2{{-0.1f, low}, {1.1f, low}, {1.1f, high}, {-0.1f, high}};
  };
  std::vector<Stripe> stripes;
  switch (entry) {
    case 0: return StockStripes(bike);
    case 1:
      return {{kLight, band(-0.75f, 0.75f)}, {kDark, band(0.12f, 0.55f)}, {kDark, band(-0.55f, -0.12f)}};
    case 2: return Flames();
    case 3:
      stripes.push_back({kLight, {{0, -0.9f}, {0.94f, -0.9f}, {1, 0.9f}, {0.06f, 0.9f}}});
      // Columns follow the flank's proportions: a slenderness of 4 gives 12, and 16 is the limit.
      // Below a third there are none, and the loop, with its division by columns, does not run.
      for (int i = 0, columns = std::min(int(slenderness * 3), 16); i < columns * 3; ++i) {
        const int column = i / 3, row = i % 3;
        const auto corner = [&](int x, int y) {
          // The row term leans the grid by 0.06 over three rows, matching the slanted ends of the
          // light background.
          return Vec2(0.94f * (column + x) / columns + 0.02f * (row + y), 0.6f * (row + y) - 0.9f);
        };
        // With three rows, an odd number, the parity of i equals that of column + row, so taking
        // the even ones gives a chequerboard. An even number of rows would give stripes.
        if (i % 2 == 0) stripes.push_back({kDark, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}});
      }
      return stripes;
    default:
      stripes.push_back(
          {Color::Hex(0xFF9A14), {{-0.05f, 0}, {0.1f, -1}, {0.92f, -1}, {1.03f, 0}, {0.92f, 1}, {0.1f, 1}}});
      for (int i = 0; i < 9; ++i) {
        // Teeth alternate between the upper and lower edge, and each tip crosses the middle to 0.6
        // on the other side, so neighbours interlock.
        const float x = 0.1f + 0.09f * i, side = i % 2 ? 1 : -1;
        stripes.push_back(
            {kDark, {{x, side}, {x + 0.085f, side}, {x + 0.05f, side * 0.1f}, {x - 0.03f, -side * 0.6f}}});
      }
      return stripes;
  }
}

}  // namespace

Color SeatColor(const Bike& bike, int entry) {
  // Indexed by entry, which must be 0 to 4; the retro scooter replaces the first colour only.
  constexpr uint32_t kCovers[] = {0x26272B, 0xD8D2C4, 0xA8642C, 0x33363E, 0x4E2C1C};
  return Color::Hex(entry == 0 && bike.family == BikeFamily::RetroScooter ? 0x70442A : kCovers[entry]);
}

Piece Seat(const Bike& bike, int entry) {
  constexpr float kThickness = 0.10f;
  const int count = entry == 2 ? 30 : 18;
  std::vector<CrossSection> ribs;
  for (int i = 0; i <= count; ++i) {
    // Ribs crowd towards the ends, which round off; the pleats of entry 2 want them even.
    const float even = float(i) / count, t = entry == 2 ? even : Lerp(even, SmoothStep(even), 0.75f),
                z = Lerp(bike.seatNose.z, bike.seatEnd.z, t);
    // Runs from 1 at either tip to 0 at 0.07 of the way in, and the root makes the ends round
    // instead of pointed. At t = 0.0175 it is 0.5, which lowers the top by 0.01 and narrows the
    // rib by an eighth.
    const float end = 1 - std::sqrt(Clamp01(std::min(t, 1 - t) / 0.07f));
    const float top = bike.SeatLine(z) + Padding(entry, t, i) - 0.04f * end * end,
                bottom = bike.SeatLine(z) - kThickness;
    // The nose starts at 0.62 of the full width and reaches it at about t = 0.31; from t = 0.55
    // the seat narrows again towards 0.72.
    const float width = bike.seatWidth * Lerp(0.62f, 1, SmoothStep(t * 3.2f)) *
                        Lerp(1, 0.72f, SmoothStep((t - 0.55f) * 2.2f)) * (1 - 0.5f * end * end);
    ribs.push_back({{0, (top + bottom) / 2, z}, width, top - bottom, 3.2f, 0.06f});
  }
  Shape cover = Loft(ribs, {.sides = 16, .steps = 1, .creaseAngle = 70});
  Piece seat;
  if (entry == 3) {  // the hump is a painted cowl
    const Vec3 seam = Lerp(bike.seatNose, bike.seatEnd, 0.8f);
    // The rear part must be copied off before the cover itself is cut. Both cuts use the same
    // plane, so the two finishes meet without a gap.
    seat.Add(kSecond, cover.Copy().Clip(seam, -kForward));
    cover.Clip(seam, kForward);
  } else if (entry == 4) {
    const Vec3 foot = bike.seatEnd + Vec3(0.07f, -0.05f, 0.02f), top = foot + Vec3(-0.015f, 0.27f, -0.05f);
    seat.Add(kChrome, Pipe({foot, top, WithX(top, -top.x), WithX(foot, -foot.x)}, 0.008f, 0.04f, 6));
    // The backrest pad joins the cover rather than the seat, so the loop below gives it texture
    // coordinates too.
    cover.Add(RoundedBox({0.17f, 0.13f, 0.05f}, 0.024f, 4)
                  .Rotate(-10, 0, 0)
                  .Move(WithX(top, 0) + Vec3(0, -0.06f, 0.03f)));
  }
  // Seen from above with the nose to the right; the sides are unfolded so that the picture runs down them.
  const float length = bike.seatNose.z - bike.seatEnd.z;
  for (Vertex& vertex : cover.vertices) {
    const Vec3 p = vertex.position;
    // On top the drop below the seat line is 0 and across is simply x. On a side at x = 0.12, 0.05
    // below the line, it grows to about 0.137. Capping the drop at |x| brings the value to 0 at
    // the centre line, so the underside does not jump where the sign changes.
    const float across = std::copysign(
        Length(Vec2(p.x, 1.3f * std::min(std::abs(p.x), std::max(0.0f, bike.SeatLine(p.z) - p.y)))), p.x);
    vertex.uv = {(p.z - bike.seatEnd.z) / length, 0.5f + across * kPhotoShape / length};
  }
  return seat.Add(kMain, cover);
}

Piece Decal(const Bike& bike, const Flank& flank, int entry) {
  constexpr float kLayer = 0.0004f;
  // Half the band's height, at right angles to run, so y = 1 and y = -1 land on its edges. With a
  // level run of 0.5 and a height of 0.1, the point (0.5, -1) lies 0.25 along and 0.05 down. Front
  // and rear must differ, and the height must not be 0.
  const Vec2 run = flank.front - flank.rear, up = Normalize(Vec2(-run.y, run.x)) * (flank.height / 2);
  const auto place = [&](Path2 outline) {
    for (Vec2& point : outline) point = flank.rear + run * point.x + up * point.y;
    return outline;
  };
  // One generous patch of the flank is cut first, and the stripes are stamped from it; whatever
  // reaches beyond it is lost.
  const Shape field = StampSide(
      flank.surface, place({{-0.06f, -1.7f}, {1.06f, -1.7f}, {1.06f, 1.7f}, {-0.06f, 1.7f}}), 0.0008f);
  Piece decal;
  float lift = 0;
  Color below = kClear;
  for (const Stripe& stripe : StripesOf(bike, entry, Length(run) / flank.height)) {
    // Stripes of one colour in a row share a layer, and a change of colour moves up one, so later
    // stripes cover earlier ones without flickering. The light band of entry 1 lies at 0.0004 and
    // both dark ones at 0.0008.
    if (std::exchange(below, stripe.color) != stripe.color) lift += kLayer;
    decal.Pair({Surface::Gloss, stripe.color}, StampSide(field, place(stripe.outline), lift));
  }

  // The picture lies over the stripes, and is clear until the player picks a photo.
  Shape right = field.Copy().Inflate(lift + kLayer);
  const Bounds bounds = right.GetBounds();
  // The picture must cover the field in both directions. At a ratio of 1.5, a field 0.6 long and
  // 0.5 high needs a width of 0.75, and the excess length is cropped equally at both ends.
  const float width = std::max(bounds.Size().z, bounds.Size().y * kPhotoShape);
  const Vec3 across = kForward * width, down = -kUp * (width / kPhotoShape),
             top = bounds.Centre() - down / 2.0f;
  // The left copy is flipped in x but projected from the front backwards, so the picture reads the
  // same way on both sides and is not mirrored.
  decal.Add(kMain, right.Copy().Scale({-1, 1, 1}).ProjectUv(top + across / 2.0f, -across, down));
  return decal.Add(kMain, right.ProjectUv(top - across / 2.0f, across, down));
}

}  // namespace palun::bikes
