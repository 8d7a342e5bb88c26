/*
 * Builds solids as rows of points that Grid joins into quads. Lathe, TaperedTube and Loft make
 * closed rings, Extrude makes stacked outlines, and BoxFaces makes six flat grids. A face points
 * along the cross product of its row's direction and the step to the next row, so the order of
 * rows decides what is outside, and builders that run the other way call InsideOut. Grid leaves
 * normals unset; they come from Smooth, or are written directly where they are known exactly.
 * Parts smoothed before they are added together keep a hard edge between them.
 */
#include "engine/modelling/shapes.h"

namespace palun {
namespace {

// Skin, without normals.
Shape Grid(const std::vector<Path>& rows) {
  Shape shape;
  // The uv divisions need at least two rows and two columns. Every row must be as long as the
  // first.
  if (rows.size() < 2 || rows[0].size() < 2) return shape;
  const auto height = uint32_t(rows.size()), width = uint32_t(rows[0].size());
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      shape.vertices.push_back({.position = rows[y][x], .uv = {x / (width - 1.0f), y / (height - 1.0f)}});
      if (x == 0 || y == 0) continue;
      // c is the point just added, d the one before it in the row, and b and a the points above
      // those two.
      const uint32_t c = y * width + x, d = c - 1, b = c - width, a = b - 1;
      // The diagonals mirror about the middle column, so a symmetric sheet is shaded symmetrically.
      if (2 * x <= width) {
        shape.indices.insert(shape.indices.end(), {a, b, c, a, c, d});
      } else {
        shape.indices.insert(shape.indices.end(), {a, b, d, b, c, d});
      }
    }
  }
  return shape;
}

// Closes both ends of a run of rings, each of which ends on its first point.
Shape Caps(const std::vector<Path>& rings) {
  // The middle of the ring, repeated once per ring point so that Grid can join the two rows as a
  // fan. The closing point is left out of the mean, as it would count the first point twice. The
  // triangles this flattens to nothing are dropped by Smooth.
  const auto hub = [](const Path& ring) {
    Vec3 sum = kZero;
    for (size_t i = 1; i < ring.size(); ++i) sum += ring[i];
    return Path(ring.size(), sum / float(ring.size() - 1));
  };
  // The front cap goes from hub to ring and the back cap from ring to hub, which makes both face
  // away from the body.
  return Grid({hub(rings.front()), rings.front()}).Add(Grid({rings.back(), hub(rings.back())}));
}

// A cubic through evenly indexed values that stays between its neighbours. `spans` are the distances
// from each value to the next.
float Flow(const std::vector<float>& values, const std::vector<float>& spans, size_t i, float t) {
  const auto slope = [&](size_t k) { return (values[k + 1] - values[k]) / spans[k]; };
  const auto tangent = [&](size_t k) {
    if (k == 0) return slope(0);
    if (k == spans.size()) return slope(k - 1);
    const float before = slope(k - 1), after = slope(k);
    // At a peak, a dip or beside a level stretch the tangent is flat, so the curve does not
    // overshoot: widths 1, 2, 2 stay at 2 over the second span.
    if (before * after <= 0) return 0.0f;
    const float a = 2 * spans[k] + spans[k - 1], b = spans[k] + 2 * spans[k - 1];
    // A weighted harmonic mean, which leans to the gentler slope: 1 and 3 over equal spans give
    // 1.5, not 2.
    return (a + b) / (a / before + b / after);
  };
  return glm::mix(values[i], values[i + 1], SmoothStep(t)) +
         spans[i] * t * (1 - t) * (tangent(i) * (1 - t) - tangent(i + 1) * t);
}

std::vector<CrossSection> Interpolate(const std::vector<CrossSection>& ribs, int steps) {
  std::array<std::vector<float>, 7> channels;
  std::vector<float> spans;
  for (size_t i = 0; i < ribs.size(); ++i) {
    const CrossSection& r = ribs[i];
    // The order here must match the indices given to `at` below.
    const std::array values{r.centre.x, r.centre.y, r.centre.z, r.width, r.height, r.squareness, r.taper};
    for (size_t c = 0; c < values.size(); ++c) channels[c].push_back(values[c]);
    // Spans divide the slopes in Flow, so ribs with the same centre get a tiny one instead of
    // zero.
    if (i > 0) spans.push_back(std::max(Distance(ribs[i - 1].centre, r.centre), 1e-4f));
  }
  std::vector<CrossSection> all;
  for (size_t i = 0; i < spans.size(); ++i) {
    for (int k = 0; k < steps; ++k) {
      const auto at = [&](size_t c) { return Flow(channels[c], spans, i, float(k) / steps); };
      all.push_back({{at(0), at(1), at(2)}, at(3), at(4), at(5), at(6)});
    }
  }
  // Each span leaves out its end, so the last rib is added as given: n ribs make (n - 1) * steps +
  // 1.
  all.push_back(ribs.back());
  return all;
}

// A ring for a skin that advances along `forward`.
Path Ring(const CrossSection& rib, Vec3 right, Vec3 forward, int sides) {
  const Vec3 up = Cross(forward, right);
  Path ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = 360.0f * i / sides;
    // Starts at the bottom and goes towards `right`, which puts the seam underneath and makes the
    // skin face outwards when rings advance along `forward`.
    Vec2 p{SinDeg(angle), -CosDeg(angle)};
    if (rib.squareness != 2) {
      const float n = rib.squareness;
      // Scales the point onto |x|^n + |y|^n = 1. At 45 degrees with n = 4, 0.707 is divided by
      // 0.841 and becomes 0.841, nearer to a square's corner; 2 would leave the circle as it is.
      p /= std::pow(std::pow(std::abs(p.x), n) + std::pow(std::abs(p.y), n), 1 / n);
    }
    // A taper of 0.2 scales the width by 0.8 at the top and 1.2 at the bottom.
    ring.push_back(rib.centre + right * (p.x * (1 - rib.taper * p.y) * rib.width / 2) +
                   up * (p.y * rib.height / 2));
  }
  // An exact copy of the first point, so the skin closes without a gap while u can still run on to
  // 1.
  ring.push_back(ring.front());
  return ring;
}

Vec3 Heading(const Path& path, size_t i) {
  const Vec3 before = path[i > 0 ? i - 1 : 0], after = path[std::min(i + 1, path.size() - 1)];
  return Normalize(Normalize(path[i] - before) + Normalize(after - path[i]));
}

// The direction square to `forward` that is nearest to `hint`.
Vec3 SquareTo(Vec3 forward, Vec3 hint) {
  const Vec3 across = ProjectOnPlane(hint, forward);
  // A hint almost parallel to `forward` leaves too little to give a direction, so one is made from
  // kUp instead.
  return Normalize(Length(across) > 1e-3f ? across : Cross(kUp, forward));
}

// An outline that runs from +x towards +y, moved inwards.
Path2 Inset(const Path2& outline, float distance) {
  Path2 inset;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 in = Normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 out = Normalize(outline[(i + 1) % count] - outline[i]);
    // At a right angle the divisor is 1 and the point moves by `distance` from both edges. The
    // floor of 0.4 takes over once the path turns by more than about 127 degrees, where the mitre
    // would grow into a spike. Neighbouring points must differ for the directions to exist.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.4f);
    inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
  }
  return inset;
}

// Six faces of a box, each a grid through the given coordinates.
Shape BoxFaces(const std::function<std::vector<float>(float half)>& stops, Vec3 size) {
  const std::pair<Vec3, Vec3> kFaces[] = {{-kForward, kUp}, {kForward, kUp}, {kRight, kUp},
                                          {-kRight, kUp},   {kUp, kForward}, {-kUp, kForward}};
  Shape box;
  for (const auto& [normal, up] : kFaces) {
    const Vec3 right = Cross(normal, up);
    const auto half = [&](Vec3 axis) { return std::abs(Dot(axis, size)) / 2; };
    std::vector<Path> rows;
    for (const float y : stops(half(up))) {
      Path& row = rows.emplace_back();
      for (const float x : stops(half(right))) row.push_back(normal * half(normal) + right * x - up * y);
    }
    // Replaces Grid's uv, which counts rows and columns evenly, by one measured in distance, so
    // the uneven stops of a rounded box do not stretch the picture.
    Shape face = Grid(rows).ProjectUv(rows[0][0], right * (2 * half(right)), up * (-2 * half(up)));
    for (Vertex& vertex : face.vertices) vertex.normal = normal;
    box.Add(face);
  }
  return box;
}

}  // namespace

Shape Skin(const std::vector<Path>& rows, float creaseAngle) { return Grid(rows).Smooth(creaseAngle); }

Shape Box(Vec3 size) {
  return BoxFaces([](float half) { return std::vector{-half, half}; }, size);
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
  // Staying below half of each side leaves a core with some size, so the stops keep rising.
  radius = std::min({radius, size.x * 0.499f, size.y * 0.499f, size.z * 0.499f});
  if (radius <= 0) return Box(size);
  const int perFace = std::max(1, (steps + 1) / 2);  // two faces share each rounded edge
  const auto stops = [&](float half) {
    std::vector<float> all;
    // From the outer edge to where the flat part begins, then the same mirrored: half = 0.5,
    // radius = 0.1 and one step give -0.5, -0.4, 0.4, 0.5.
    for (int i = perFace; i >= 0; --i) all.push_back(radius - half - radius * i / perFace);
    for (int i = perFace; i >= 0; --i) all.push_back(-all[i]);
    return all;
  };
  Shape box = BoxFaces(stops, size);
  const Vec3 core = size / 2.0f - radius;
  for (Vertex& vertex : box.vertices) {
    // The nearest point of the inner box. On flat parts the vertex is exactly `radius` away and
    // stays put; near edges and corners it is pulled onto the round. The direction is also the
    // exact normal, so Smooth is not needed.
    const Vec3 nearest = glm::clamp(vertex.position, -core, core);
    vertex.normal = glm::normalize(vertex.position - nearest);
    vertex.position = nearest + vertex.normal * radius;
  }
  return box;
}

Shape Quad(Vec2 size) {
  const Vec2 h = size / 2.0f;
  return Quad({-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {-h.x, -h.y, 0});
}

Shape Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
  return Skin({{topLeft, topRight}, {bottomLeft, bottomRight}});
}

Shape Lathe(const Path2& profile, int sides, float creaseAngle) {
  Path2 circle = Arc({0, 0}, 1, 0, 360, sides);
  // Rounding can leave the end of a full turn beside its start, so it is set to match exactly.
  circle.back() = circle.front();
  std::vector<Path> rings;
  // Taken backwards, so that a profile running upwards gives faces that point away from the axis.
  // One that runs downwards would face inwards.
  for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
    Path& ring = rings.emplace_back();
    for (const Vec2& c : circle) ring.push_back({c.x * point->x, point->y, c.y * point->x});
  }
  return Skin(rings, creaseAngle);
}

Shape Sphere(float radius, int sides) {
  Path2 profile = Arc({0, 0}, radius, -90, 90, std::max(2, sides / 2));
  // Puts both poles exactly on the axis, where their rings shrink to a point.
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, sides, 100);
}

Shape Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
  const float h = height / 2;
  // The side and the discs are smoothed apart, which keeps the rims sharp. At 75 degrees a
  // six-sided cylinder, with 60 between faces, is still shaded round, while a four-sided one keeps
  // its edges.
  return Lathe({{bottomRadius, -h}, {topRadius, h}}, sides, 75)
      .Add(Lathe({{0, -h}, {bottomRadius, -h}}, sides))
      .Add(Lathe({{topRadius, h}, {0, h}}, sides));
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  // Starts and ends on the inner side, where the seam is least seen, and rises on the outer side
  // as Lathe needs.
  return Lathe(Arc({radius, 0}, tubeRadius, -180, 180, tubeSides), sides, 100);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Capsule(Vec3 from, Vec3 to, float radius, int sides) {
  const int steps = std::max(2, sides / 4);
  Path2 profile = Arc({0, 0}, radius, -90, 0, steps);
  for (const Vec2& point : Arc({0, Distance(from, to)}, radius, 0, 90, steps)) profile.push_back(point);
  profile.front().x = profile.back().x = 0;
  // Built upwards from the origin, then aimed. With equal ends there is no direction to aim along,
  // so kUp stands in and the result is a sphere.
  return Lathe(profile, sides, 100).Aim(from, from == to ? kUp : to - from);
}

Shape Tube(const Path& path, float radius, int sides) { return TaperedTube(path, {radius}, sides); }

Shape TaperedTube(const Path& path, const std::vector<float>& radii, int sides) {
  if (path.size() < 2 || radii.empty()) return {};
  std::vector<Path> rings;
  Vec3 right = kRight;
  for (size_t i = 0; i < path.size(); ++i) {
    // Radii are spread by point number, not by length: with 5 points and 3 radii, the second point
    // has place 0.5, halfway between the first two radii.
    const float place = float(i) * (radii.size() - 1) / (path.size() - 1);
    const auto k = size_t(place);
    const float diameter = 2 * Lerp(radii[k], radii[std::min(k + 1, radii.size() - 1)], place - k);
    const Vec3 forward = Heading(path, i);
    right = SquareTo(forward, right);  // carried along, so that the pipe does not twist
    rings.push_back(Ring({path[i], diameter, diameter}, right, forward, sides));
  }
  // The caps are smoothed on their own, so the rims stay sharp.
  return Skin(rings, 125).Add(Caps(rings).Smooth());
}

Shape Loft(const std::vector<CrossSection>& ribs, const LoftOptions& options) {
  if (ribs.size() < 2) return {};
  const std::vector<CrossSection> all = Interpolate(ribs, options.steps);
  Path centres;
  for (const CrossSection& rib : all) centres.push_back(rib.centre);
  std::vector<Path> rings;
  for (size_t i = 0; i < all.size(); ++i) {
    // With an axis given, all ribs stay parallel; otherwise each stands square to the path of the
    // centres.
    const Vec3 forward = options.axis == kZero ? Heading(centres, i) : Normalize(options.axis);
    rings.push_back(Ring(all[i], SquareTo(forward, kRight), forward, options.sides));
  }
  Shape loft = Grid(rings);
  if (options.capped) loft.Add(Caps(rings));
  // Ring winds for a skin that advances along the axis, so ribs listed against it come out inside
  // out and are turned back. This and the caps must come before Smooth, which works out normals
  // from the winding and shades body and caps as one.
  if (Dot(centres.back() - centres.front(), options.axis) < 0) loft.InsideOut();
  return loft.Smooth(options.creaseAngle);
}

Shape Extrude(const Path2& outline, float depth, float bevel, int bevelSteps) {
  Path2 edge = outline;
  // Inset and Triangulate both follow: doubled points, and a last point that repeats the first,
  // would leave edges without a direction.
  edge.erase(std::unique(edge.begin(), edge.end()), edge.end());
  if (edge.size() > 1 && Distance(edge.front(), edge.back()) < 1e-6f) edge.pop_back();
  if (edge.size() < 3) return {};
  if (SignedArea(edge) < 0) std::reverse(edge.begin(), edge.end());
  bevel = std::min(bevel, depth / 2);

  // One half, from the face at +z to the middle; the other is its mirror image.
  std::vector<Path> rings;
  const int steps = bevel > 0 ? bevelSteps : 0;
  for (int i = 0; i <= steps; ++i) {
    const float angle = steps > 0 ? 90.0f * i / steps : 0;
    Path& ring = rings.emplace_back();
    for (const Vec2& p : Inset(edge, bevel * (1 - SinDeg(angle)))) {
      // The bevel is a quarter circle: angle 0 is inset by the whole bevel at the face, and 90 is
      // on the outline, one bevel further in depth. One step gives a plain chamfer.
      ring.push_back({p, depth / 2 - bevel * (1 - CosDeg(angle))});
    }
    ring.push_back(ring.front());
  }
  // The same inset as the first ring, so these indices fit the vertices taken from rings[0] below.
  Shape face{.indices = Triangulate(Inset(edge, bevel))};
  for (size_t i = 0; i < edge.size(); ++i) face.vertices.push_back({rings[0][i], kForward});
  // Mirrored in reverse order, so the rings run on from the middle to the far face and the two
  // middle ones span the straight side.
  for (int i = steps; i >= 0; --i) {
    rings.push_back(Path(rings[i]));
    for (Vec3& p : rings.back()) p.z = -p.z;
  }
  // The rings run from +z to -z round an outline going from +x towards +y, which makes Grid's
  // faces point inwards.
  Shape solid = Skin(rings).InsideOut();
  if (steps > 1) {
    for (Vertex& vertex : solid.vertices) {  // a rounded edge runs out flush with the face
      if (std::abs(vertex.position.z) > depth / 2 - 1e-6f)
        vertex.normal = {0, 0, glm::sign(vertex.position.z)};
    }
  }
  // Scale changes `face` itself, so the front must be added before it becomes the back; the chain
  // runs left to right. The mirroring also turns its winding and normals round.
  solid.Add(face).Add(face.Scale({1, 1, -1}));
  const Bounds bounds = solid.GetBounds();
  // Seen from the front, the picture covers the bounds once. Depth has no part in it, so the sides
  // take the colour of the outline beside them.
  return solid.ProjectUv({bounds.min.x, bounds.max.y, 0}, kRight * bounds.Size().x, -kUp * bounds.Size().y);
}

Shape ExtrudeSide(const Path2& outline, float width, float bevel, int bevelSteps) {
  return Extrude(outline, width, bevel, bevelSteps).Rotate(0, -90, 0);
}

}  // namespace palun
