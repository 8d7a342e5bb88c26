// Turning a few points into the many that make a curve. Each works on Vec2 and on Vec3.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace palun {

using Path = std::vector<Vec3>;
using Path2 = std::vector<Vec2>;

enum class Ends { Open, Closed };

// A smooth curve through the points, with `steps` pieces from each to the next.
Path Spline(const Path& points, int steps = 4, Ends ends = Ends::Open);
Path2 Spline2(const Path2& points, int steps = 4, Ends ends = Ends::Open);

// Straight runs with bent corners, like bent pipe. A bend starts up to `radius` before its corner.
Path RoundCorners(const Path& points, float radius, int steps = 3, Ends ends = Ends::Open);
Path2 RoundCorners2(const Path2& points, float radius, int steps = 3, Ends ends = Ends::Closed);

// `steps` pieces of a circle; angles run from +x towards +y.
Path2 Arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps);

// A coil up the y axis from the origin.
Path Helix(float radius, float height, float turns, int stepsPerTurn = 8);

// Triangles that fill a simple outline, concave or not, as indices into it. Each runs from +x towards
// +y, whichever way round the outline does.
std::vector<uint32_t> Triangulate(const Path2& outline);

// Positive if the outline runs from +x towards +y.
float SignedArea(const Path2& outline);

}  // namespace palun
