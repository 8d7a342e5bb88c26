#pragma once

#include <array>
#include <vector>

#include "engine/modelling/shapes.h"

namespace palun {

// What a piece of scenery is made of. Each has one material and one draw distance; see scenery.cpp.
enum class Fabric {
  Plain,    // the coarse masses, seen from afar
  Detail,   // small things, seen from near by
  Goods,    // small things that are lit at night, as in a shop window
  Tiles,    // roof tiles; a UV unit is four tiles each way
  Window,   // blue glass by day and warm light at night; a dark vertex colour is an unlit room
  Sign,     // a picture from the SignAtlas, lit at night
  Glow,     // light that falls on a surface at night
  Soil,     // the ground
  Field,    // crops, lying on the soil
  Paving,   // yards and pavements, lying on both
  Asphalt,  // lying on all three
  Marking,  // paint on any of them
  Count
};
inline constexpr size_t kFabricCount = size_t(Fabric::Count);

// Something that can be put down in a place, any number of times: a house, a stall, a lamp. By
// convention it stands on y = 0 and its front is seen from -z.
struct Prefab {
  struct Solid {
    Pose pose;
    Vec3 size;
  };

  Prefab& Add(Fabric fabric, const Shape& shape);
  Prefab& Add(Fabric fabric, Color tint, Shape shape) { return Add(fabric, shape.Tint(tint)); }
  Prefab& Plain(Color tint, Shape shape) { return Add(Fabric::Plain, tint, std::move(shape)); }
  Prefab& Detail(Color tint, Shape shape) { return Add(Fabric::Detail, tint, std::move(shape)); }
  Prefab& Add(const Prefab& other, Vec3 position, float yaw = 0);
  // An invisible box, from corner to corner, that stops vehicles.
  Prefab& Block(Vec3 min, Vec3 max);
  // A round pool of light on the ground at night.
  Prefab& Pool(Vec3 centre, float radius, Color color);

  std::array<Shape, kFabricCount> shapes;
  std::vector<Solid> solids;
};

// Cheap shapes for scenery, given by their corners.

Shape Cuboid(Vec3 min, Vec3 max);
// The four upright sides of a cuboid.
Shape Walls(Vec3 min, Vec3 max);
// An upright rectangle at depth z, seen from -z.
Shape Panel(Vec2 min, Vec2 max, float z);
// A level rectangle between two (x, z) corners, seen from above.
Shape Patch(Vec2 min, Vec2 max, float y = 0);
// An open-ended bar with few sides.
Shape Strut(Vec3 from, Vec3 to, float radius, int sides = 4);
// Darkens a shape's colours towards height `low`, as corners and the feet of walls are.
Shape Grounded(Shape shape, Color color, float low, float high, float darkest = 0.78f);

// The pose of something on the ground that has turned `yaw` degrees to the right of +z.
inline Pose Facing(Vec3 position, float yaw) { return {position, Euler(0, yaw, 0)}; }
// A pose given relative to another.
inline Pose Within(const Pose& outer, const Pose& inner) {
  return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

}  // namespace palun
