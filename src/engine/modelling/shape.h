#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace palun {

// A piece of geometry being modelled. Make one with the functions of shapes.h, work on it in a chain,
// then hand it to a ModelBuilder:
//
//   model.Add(chrome, Cylinder(0.02f, 0.3f).Rotate(90, 0, 0).Move({0.1f, 0.4f, 0}).Mirror());
//
// Every step changes the shape in place; Copy() first to keep the original.
struct Shape {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  Shape Copy() const { return *this; }
  Bounds GetBounds() const;
  MeshPtr ToMesh() const;

  // Placing

  // A matrix that mirrors keeps the faces pointing outwards.
  Shape& Transform(const Mat4& matrix);
  Shape& Move(Vec3 offset);
  Shape& Rotate(Quat rotation) { return Transform(Compose(kZero, rotation)); }
  Shape& Rotate(float x, float y, float z) { return Rotate(Euler(x, y, z)); }
  Shape& Scale(Vec3 factors) { return Transform(Compose(kZero, kIdentity, factors)); }
  Shape& Scale(float factor) { return Scale(Vec3(factor)); }
  // Moves the origin to `position` with the shape's y axis along `direction`.
  Shape& Aim(Vec3 position, Vec3 direction);

  // Combining

  Shape& Add(const Shape& other);
  // Add(other.Copy().Transform(matrix)), without the copy.
  Shape& Add(const Shape& other, const Mat4& matrix);
  // Adds its mirror image across x = 0.
  Shape& Mirror() { return Add(Copy().Scale({-1, 1, 1})); }
  // `count` copies in all, evenly round an axis through the origin.
  Shape& RepeatAround(Vec3 axis, int count);
  // `count` copies in all, each `step` on from the last.
  Shape& RepeatAlong(Vec3 step, int count);

  // Reshaping

  // Moves every vertex, then works out the normals afresh.
  Shape& Warp(const std::function<Vec3(Vec3)>& move, float creaseAngle = 50);
  // Moves every vertex along its normal.
  Shape& Inflate(float distance);
  // Cuts along a plane and keeps the side that `normal` points to. The cut is left open. A clipped and
  // slightly inflated copy makes a stripe, a visor or a lamp that hugs the original.
  Shape& Clip(Vec3 point, Vec3 normal);
  Shape& InsideOut();
  // Adds back faces, for a sheet that is seen from both sides.
  Shape& TwoSided() { return Add(Copy().InsideOut()); }
  // Works out normals: edges sharper than the angle stay sharp, so 0 gives flat facets.
  Shape& Smooth(float creaseAngle = 50);

  // Surface

  Shape& Tint(Color color);
  Shape& Tint(const std::function<Color(const Vertex&)>& colorOf);
  // Projects a picture whose top left corner is at `topLeft` and whose edges are `across` and `down`.
  Shape& ProjectUv(Vec3 topLeft, Vec3 across, Vec3 down);
  // Tiles a texture every `tileSize` metres, upright on walls, along the axis each vertex faces most.
  Shape& BoxUv(float tileSize);
};

}  // namespace palun
