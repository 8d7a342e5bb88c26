// The shapes that models start from. All come white, with outward faces, normals and UVs, and are
// centred on the origin unless they are given points.
#pragma once

#include "engine/modelling/paths.h"
#include "engine/modelling/shape.h"

namespace palun {

// Each face shows the whole texture, upright on the four sides.
Shape Box(Vec3 size);
Shape RoundedBox(Vec3 size, float radius, int steps = 2);
// Upright, seen from -z.
Shape Quad(Vec2 size);
// The corners as they are seen from the front.
Shape Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);
Shape Sphere(float radius, int sides = 12);

// These stand along y.
Shape Cylinder(float radius, float height, int sides = 12);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 12);
Shape Torus(float radius, float tubeRadius, int sides = 20, int tubeSides = 8);

// These run between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Shape Capsule(Vec3 from, Vec3 to, float radius, int sides = 10);

// Spins a profile of (radius, y) points round the y axis. List it from the bottom up the outside; start
// and end at radius 0 to close it. u runs round, v from 1 at the first point to 0 at the last.
Shape Lathe(const Path2& profile, int sides = 16, float creaseAngle = 40);

// A capped pipe through exactly these points: bend them first with Spline or RoundCorners.
Shape Tube(const Path& path, float radius, int sides = 8);
// The radii are spread evenly over the path's points, so one per point given to Spline lines up.
Shape TaperedTube(const Path& path, const std::vector<float>& radii, int sides = 8);

// One rib of a loft.
struct CrossSection {
  Vec3 centre;
  float width = 0;  // along x
  float height = 0;
  float squareness = 2;  // 1 a diamond, 2 an ellipse, 4 a soft box, 10 nearly a box
  float taper = 0;       // towards 1 the top is narrower and the bottom wider; towards -1 the reverse
};

struct LoftOptions {
  int sides = 16;
  int steps = 3;         // rings from each rib to the next
  Vec3 axis = kForward;  // the ribs stand square to this; kZero turns them to follow their centres
  bool capped = true;
  float creaseAngle = 50;
};

// A skin that flows through the ribs without overshooting them. A rib's top is +y on a loft along z,
// and -z on one along y. u runs round from the bottom, v from the first rib to the last.
Shape Loft(const std::vector<CrossSection>& ribs, const LoftOptions& options = {});

// An (x, y) outline, concave or not and either way round, made `depth` thick along z. Its edges are
// rounded off by `bevel`. Smooth the outline first with Spline2 or RoundCorners2.
Shape Extrude(const Path2& outline, float depth, float bevel = 0, int bevelSteps = 2);
// The same for a side view: the outline is (z, y) and the thickness lies along x.
Shape ExtrudeSide(const Path2& outline, float width, float bevel = 0, int bevelSteps = 2);

// A sheet through rows of equally many points. Seen from the front, a row runs to the right and the
// rows follow each other downwards, as do u and v.
Shape Skin(const std::vector<Path>& rows, float creaseAngle = 50);

}  // namespace palun
