/*
 * Turns measurements of a bike into shapes and gathers them in Pieces, which hold one shape per
 * material slot. Hull and Tower make cross sections for a loft, Patch and Mudguard lay out rows of
 * points for a skin, and the stamps cut a surface down to an outline. Operations such as Clip
 * change the shape itself, so a shape that is needed twice is copied first.
 */
#include "content/bikes/workshop.h"

namespace palun::bikes {
namespace {

// `across` is the axis of the outline's first coordinate.
Shape Stamp(Shape& surface, const Path2& outline, Vec3 across, float lift) {
  // Each edge cuts with an endless plane whose normal must point into the outline, which is why
  // only convex outlines work. The sign turns the edges of a clockwise outline round, so either
  // winding will do.
  const float inwards = glm::sign(SignedArea(outline));
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], run = (outline[(i + 1) % outline.size()] - from) * inwards;
    surface.Clip(across * from.x + kUp * from.y, kUp * run.x - across * run.y);
  }
  return surface.Inflate(lift);
}

}  // namespace

float Bike::SeatLine(float z) const {
  const Vec3 line[] = {seatNose, seat + kForward * 0.03f, seat - kForward * 0.09f,
                       pillionSeat + kForward * 0.06f, seatEnd};
  // The points run from nose to tail with z falling, so this stops at the first one at or behind
  // `z`. A `z` behind them all uses the last span. SmoothStep levels the curve at each point,
  // which joins the spans without a kink.
  size_t i = 1;
  while (i + 1 < std::size(line) && z < line[i].z) ++i;
  return Lerp(line[i - 1].y, line[i].y, SmoothStep(InverseLerp(line[i - 1].z, line[i].z, z)));
}

Piece& Piece::Add(Finish finish, Shape shape) {
  surfaces[size_t(finish.surface)].Add(shape.Tint(finish.tint));
  return *this;
}

Piece& Piece::Add(const Piece& other) {
  for (size_t i = 0; i < kSurfaceCount; ++i) surfaces[i].Add(other.surfaces[i]);
  return *this;
}

Piece& Piece::Shell(Finish finish, const Shape& outside) {
  return Pair(finish, outside).Pair(kPlastic, outside.Copy().InsideOut());
}

Piece& Piece::TwoTone(Finish above, Finish below, const Shape& shape, Vec2 rear, Vec2 front) {
  // `rear` and `front` are (z, y), and `up` is square to the line between them: from (-0.5, 0.6)
  // to (0.5, 0.8) it is (0, 1, -0.2). Swapping the two points would turn it downwards and exchange
  // the finishes.
  const Vec3 point{0, rear.y, rear.x}, up{0, front.x - rear.x, rear.y - front.y};
  return Add(above, shape.Copy().Clip(point, up)).Add(below, shape.Copy().Clip(point, -up));
}

Piece& Piece::Transform(const Mat4& matrix) {
  for (Shape& shape : surfaces) shape.Transform(matrix);
  return *this;
}

Shape Hull(const std::vector<HullRib>& ribs, float squareness, float taper, int sides, int steps) {
  std::vector<CrossSection> sections;
  sections.reserve(ribs.size());
  for (const HullRib& r : ribs) {
    sections.push_back({{0, (r.bottom + r.top) / 2, r.z}, r.width, r.top - r.bottom, squareness, taper});
  }
  return Loft(sections, {.sides = sides, .steps = steps, .creaseAngle = 60});
}

Shape Tower(const std::vector<TowerRib>& ribs, float squareness, float point, int sides) {
  std::vector<CrossSection> sections;
  sections.reserve(ribs.size());
  for (const TowerRib& r : ribs) {
    sections.push_back({{0, r.y, (r.back + r.front) / 2}, r.width, r.front - r.back, squareness, -point});
  }
  return Loft(sections, {.sides = sides, .steps = sides > 20 ? 3 : 2, .axis = kUp});
}

Shape Patch(const std::vector<Path>& grid, int steps) {
  // Smooths each line, then swaps lines and columns. The second pass therefore smooths the other
  // direction and restores the layout that Skin expects. The lines need equal numbers of points.
  const auto refineAndTurn = [&](const std::vector<Path>& lines) {
    std::vector<Path> crossing;
    for (const Path& line : lines) {
      const Path curve = Spline(line, steps);
      crossing.resize(curve.size());
      for (size_t i = 0; i < curve.size(); ++i) crossing[i].push_back(curve[i]);
    }
    return crossing;
  };
  return Skin(refineAndTurn(refineAndTurn(grid)));
}

Shape Plate(const Path2& outline, float x, float width, float cornerRadius, float bevel) {
  return ExtrudeSide(RoundCorners2(outline, cornerRadius, 2), width, bevel, bevel > 0.006f ? 2 : 1)
      .Move({x, 0, 0});
}

Shape Drum(Vec3 centre, float radius, float width, int sides) {
  // A drum of radius 0.062 and width 0.075 gets an edge of 0.0136. One of radius 0.015 and width
  // 0.056 would get 0.0033, below the limit, and stays a plain cylinder.
  const float half = width / 2, edge = std::min(radius, width) * 0.22f;
  Path2 profile{{0, -half}, {radius, -half}, {radius, half}, {0, half}};
  if (edge > 0.004f)
    profile = {{0, -half},
               {radius - edge, -half},
               {radius, edge - half},
               {radius, half - edge},
               {radius - edge, half},
               {0, half}};
  return Lathe(profile, sides).Aim(centre, kRight);
}

Shape Pipe(const Path& corners, float radius, float bend, int sides) {
  return Tube(RoundCorners(corners, bend, radius > 0.012f ? 3 : 2), radius, sides);
}

Shape Mudguard(Vec3 axle, float radius, float from, float to, float width, float skirt) {
  constexpr int kSteps = 12;
  std::vector<Path> rows;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = float(i) / kSteps, angle = Lerp(from, to, t);
    // The fifth power keeps the arch nearly full until close to the ends: 1 at the middle, 0.98 a
    // quarter of the way along and 0.45 at the tips.
    const float fullness = 1 - 0.55f * std::pow(std::abs(2 * t - 1), 5.0f);  // rounds off both tips
    Path& row = rows.emplace_back();
    for (const Vec2& arch : Arc({0, 0}, 1, 180, 0, 6)) {
      const float r = radius - skirt * fullness * fullness * (1 - arch.y);
      row.push_back(axle + Vec3(arch.x * fullness * width / 2, r * SinDeg(angle), r * CosDeg(angle)));
    }
  }
  return Skin(rows).TwoSided();
}

Shape StampSide(Shape surface, const Path2& outline, float lift) {
  // The outline cuts right through the body, so the left half has to go first or it would be
  // stamped too.
  return Stamp(surface.Clip(kZero, kRight), outline, kForward, lift);
}

Shape StampFront(Shape surface, const Path2& outline, float lift) {
  return Stamp(surface, outline, kRight, lift);
}

}  // namespace palun::bikes
