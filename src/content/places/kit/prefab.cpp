/*
 * Gathers shapes by fabric, with invisible solids beside them, into pieces that can be nested and
 * put down many times. The free functions make the cheap shapes such pieces are built from, mostly
 * out of single quads.
 */
#include "content/places/kit/prefab.h"

namespace palun {

Prefab& Prefab::Add(Fabric fabric, const Shape& shape) {
  shapes[size_t(fabric)].Add(shape);
  return *this;
}

Prefab& Prefab::Add(const Prefab& other, Vec3 position, float yaw) {
  const Pose pose = Facing(position, yaw);
  const Mat4 matrix = Compose(position, pose.rotation);
  // The other prefab is copied before it is moved, so it can be added again elsewhere. Its solids
  // get the same pose, which keeps them in line with what is seen.
  for (size_t i = 0; i < kFabricCount; ++i) shapes[i].Add(other.shapes[i].Copy().Transform(matrix));
  for (const Solid& solid : other.solids) solids.push_back({Within(pose, solid.pose), solid.size});
  return *this;
}

Prefab& Prefab::Block(Vec3 min, Vec3 max) {
  solids.push_back({{(min + max) * 0.5f}, glm::abs(max - min)});
  return *this;
}

Prefab& Prefab::Pool(Vec3 centre, float radius, Color color) {
  return Add(Fabric::Glow, color, Patch(Vec2(-radius), Vec2(radius)).Move(centre));
}

Shape Cuboid(Vec3 min, Vec3 max) { return Box(glm::abs(max - min)).Move((min + max) * 0.5f); }

Shape Walls(Vec3 min, Vec3 max) {
  // The first corner is repeated at the end, so that the fourth wall closes the ring without a
  // special case.
  const std::array<Vec2, 5> corners{
      {{min.x, min.z}, {max.x, min.z}, {max.x, max.z}, {min.x, max.z}, {min.x, min.z}}};
  Shape walls;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[i + 1];
    walls.Add(Quad({a.x, max.y, a.y}, {b.x, max.y, b.y}, {b.x, min.y, b.y}, {a.x, min.y, a.y}));
  }
  return walls;
}

Shape Panel(Vec2 min, Vec2 max, float z) {
  return Quad({min.x, max.y, z}, {max.x, max.y, z}, {max.x, min.y, z}, {min.x, min.y, z});
}

Shape Patch(Vec2 min, Vec2 max, float y) {
  return Quad({min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}, {min.x, y, min.y});
}

// The ends must differ, since their difference is normalized to give the direction.
Shape Strut(Vec3 from, Vec3 to, float radius, int sides) {
  const Quat turn = FromToRotation(kUp, Normalize(to - from));
  const auto count = uint32_t(sides);
  Shape bar;
  for (uint32_t i = 0; i < count; ++i) {
    // The half step turns flat sides, not edges, to the axes: with 4 sides the corners are at 45,
    // 135, 225 and 315 degrees.
    const float angle = 360 * (float(i) + 0.5f) / float(count);
    const Vec3 out = turn * Vec3(CosDeg(angle), 0, SinDeg(angle));
    bar.vertices.push_back({from + out * radius, out});
    bar.vertices.push_back({to + out * radius, out});
    // Even vertices lie at the start and odd ones at the end. The remainder joins the last side to
    // the first: with 4 sides, i = 3 gives here = 6 and next = 0.
    const uint32_t here = i * 2, next = (i + 1) % count * 2;
    bar.indices.insert(bar.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
  }
  return bar;
}

Shape Grounded(Shape shape, Color color, float low, float high, float darkest) {
  return shape.Tint([&](const Vertex& vertex) {
    return color.Shaded(Lerp(darkest, 1, InverseLerp(low, high, vertex.position.y)));
  });
}

}  // namespace palun
