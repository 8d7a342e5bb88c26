/*
 * Makes dense point lists from sparse ones, and triangles from outlines. The templates serve both
 * Vec2 and Vec3, and PointAt gives them their neighbours, so whether a path is open or closed is
 * settled there. Turn is the sign test behind both SignedArea and Triangulate: a positive result
 * means running from +x towards +y, and Triangulate first brings its outline to that direction.
 */
#include "engine/modelling/paths.h"

#include <numeric>

namespace palun {
namespace {

// A closed path wraps, so -1 is the last point. An open one repeats its end point, which gives
// callers a neighbour at zero distance there.
template <class V>
V PointAt(const std::vector<V>& points, int i, Ends ends) {
  const int count = int(points.size());
  return points[ends == Ends::Closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
}

// Hermite pieces whose tangents are scaled by the chords, so that uneven spacing makes no loops.
template <class V>
std::vector<V> SplineOf(const std::vector<V>& points, int steps, Ends ends) {
  if (points.size() < 2) return points;
  const auto at = [&](int i) { return PointAt(points, i, ends); };
  const auto heading = [&](int i) {
    return Normalize(Normalize(at(i + 1) - at(i)) + Normalize(at(i) - at(i - 1)));
  };
  std::vector<V> curve;
  // An open path has one span fewer than points. Four points at 4 steps make 3 * 4 + 1 = 13 points
  // when open and 16 when closed, where the first is not repeated.
  const int spans = int(points.size()) - (ends == Ends::Open);
  for (int i = 0; i < spans; ++i) {
    const V a = at(i), d = at(i + 1);
    const float reach = Distance(a, d) / 3;
    // Inner control points of a cubic Bezier piece. Both pieces that meet at a point use the same
    // heading there, so the curve has no kink.
    const V b = a + heading(i) * reach, c = d - heading(i + 1) * reach;
    for (int k = 0; k < steps; ++k) {
      const float t = float(k) / steps, s = 1 - t;
      curve.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
  }
  if (ends == Ends::Open) curve.push_back(points.back());
  return curve;
}

template <class V>
std::vector<V> RoundCornersOf(const std::vector<V>& points, float radius, int steps, Ends ends) {
  constexpr float kMostOfARun = 0.48f;  // leaves a little straight between two bends
  std::vector<V> curve;
  for (int i = 0; i < int(points.size()); ++i) {
    const V corner = points[i], before = PointAt(points, i - 1, ends), after = PointAt(points, i + 1, ends);
    // True at the ends of an open path and at doubled points. They have no bend, and the divisions
    // below would be by zero.
    if (before == corner || after == corner) {
      curve.push_back(corner);
      continue;
    }
    // On a run of 0.5 a radius of 0.3 asks for 0.6 of it and gets 0.48, so bends from both ends
    // cannot overlap.
    const V from = Lerp(corner, before, std::min(radius / Distance(corner, before), kMostOfARun));
    const V to = Lerp(corner, after, std::min(radius / Distance(corner, after), kMostOfARun));
    for (int k = 0; k <= steps; ++k) {
      const float t = float(k) / steps;
      curve.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return curve;
}

// Twice the signed area of the triangle, positive when a, b, c run from +x towards +y.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

Path Spline(const Path& points, int steps, Ends ends) { return SplineOf(points, steps, ends); }
Path2 Spline2(const Path2& points, int steps, Ends ends) { return SplineOf(points, steps, ends); }

Path RoundCorners(const Path& points, float radius, int steps, Ends ends) {
  return RoundCornersOf(points, radius, steps, ends);
}
Path2 RoundCorners2(const Path2& points, float radius, int steps, Ends ends) {
  return RoundCornersOf(points, radius, steps, ends);
}

Path2 Arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
  Path2 arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(fromAngle, toAngle, float(i) / steps);
    arc.push_back(centre + radius * Vec2(CosDeg(angle), SinDeg(angle)));
  }
  return arc;
}

Path Helix(float radius, float height, float turns, int stepsPerTurn) {
  const int steps = std::max(1, int(turns * stepsPerTurn));
  Path coil;
  for (const Vec2& p : Arc({0, 0}, radius, 0, 360 * turns, steps)) {
    // The size before the push is the point's number, so y climbs evenly from 0 to `height`: 1.5
    // turns of 8 steps give 13 points, the seventh at half height.
    coil.push_back({p.x, height * coil.size() / steps, p.y});
  }
  return coil;
}

float SignedArea(const Path2& outline) {
  float twice = 0;
  // A fan from the first point. In a concave outline some triangles count negative and cancel what
  // the others cover too much.
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

// Cuts off ears, the one with the shortest cut first, which avoids slivers.
std::vector<uint32_t> Triangulate(const Path2& outline) {
  std::vector<uint32_t> ring(outline.size()), triangles;
  std::iota(ring.begin(), ring.end(), 0);
  // Only the order of the ring is reversed; its entries still index the caller's outline. From
  // here a positive Turn means a convex corner.
  if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());
  while (ring.size() >= 3) {
    const size_t count = ring.size();
    size_t best = 0;  // an outline that crosses itself may have no ear; it is still used up
    float shortest = 1e30f;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 a = outline[ring[(i + count - 1) % count]], b = outline[ring[i]],
                 c = outline[ring[(i + 1) % count]];
      if (Distance(a, c) >= shortest || Turn(a, b, c) <= 0) continue;
      const bool covers = std::any_of(ring.begin(), ring.end(), [&](uint32_t k) {
        const Vec2 p = outline[k];
        // Points at the same place as a corner are let through, since a doubled point would
        // otherwise block its own ear.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
      });
      if (covers) continue;
      best = i;
      shortest = Distance(a, c);
    }
    triangles.insert(triangles.end(),
                     {ring[(best + count - 1) % count], ring[best], ring[(best + 1) % count]});
    // Each pass removes one point whether or not an ear was found, so the loop ends after n - 2
    // triangles.
    ring.erase(ring.begin() + best);
  }
  return triangles;
}

}  // namespace palun
