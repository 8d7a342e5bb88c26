/*
 * Edits an indexed triangle list in place, with each step returning the shape for chaining.
 * Positions, normals and winding have to agree: TransformFrom and InsideOut change normals and
 * winding together, while Warp moves points and leaves the normals to Smooth. Smooth rebuilds the
 * vertex list from SortedCorners, which groups triangle corners by position and also drops
 * triangles without area. The length of `indices` is taken to be a multiple of three throughout.
 */
#include "engine/modelling/shape.h"

#include <span>
#include <tuple>

namespace palun {
namespace {

constexpr float kWeldsPerMetre = 20000;  // corners closer than 0.05 mm count as one point

// Gives zero for a vector too short to have a direction, such as normals that cancel out, where
// dividing would give NaN.
Vec3 Unit(Vec3 v) {
  const float length = Length(v);
  return length > 1e-20f ? v / length : kZero;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Unit(Lerp(a.normal, b.normal, t)), Lerp(a.uv, b.uv, t),
          Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

// One corner of one triangle.
struct Corner {
  std::tuple<int64_t, int64_t, int64_t> point;
  // Counted in the filtered list that SortedCorners leaves in the shape, not in the one it was
  // given.
  uint32_t slot;  // in the index list
  Vec3 faceNormal;
  float angle;  // its weight, so that the way a quad is split does not show in the shading
};

// The corners of all triangles that have an area, those at one point next to each other.
std::vector<Corner> SortedCorners(Shape& shape) {
  std::vector<Corner> corners;
  std::vector<uint32_t> kept;
  corners.reserve(shape.indices.size());
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto at = [&](size_t k) { return shape.vertices[shape.indices[i + k % 3]].position; };
    const Vec3 area = Cross(at(1) - at(0), at(2) - at(0));
    // The cross product is compared with the squared edge lengths, so the test does not depend on
    // the model's size. It catches collapsed triangles, such as those at the poles of a lathed
    // shape.
    if (Length(area) <= 1e-5f * (LengthSquared(at(1) - at(0)) + LengthSquared(at(2) - at(0)))) continue;
    for (size_t k = 0; k < 3; ++k) {
      // Whole cell numbers can be compared exactly: x = 0.10001 gives 2000.2 and so 2000, the same
      // as x = 0.1.
      const Vec3 cell = glm::round(at(k) * kWeldsPerMetre);
      // The clamp below keeps rounding from pushing this outside acos's domain. A square's corner
      // weighs 90 degrees whether one triangle holds it or two share it as 45 + 45.
      const float cosine = Dot(Unit(at(k + 1) - at(k)), Unit(at(k + 2) - at(k)));
      corners.push_back({{int64_t(cell.x), int64_t(cell.y), int64_t(cell.z)},
                         uint32_t(kept.size()),
                         Unit(area),
                         std::acos(std::clamp(cosine, -1.0f, 1.0f)) + 1e-4f});
      kept.push_back(shape.indices[i + k]);
    }
  }
  shape.indices = std::move(kept);
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.point < b.point; });
  return corners;
}

}  // namespace

Bounds Shape::GetBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

MeshPtr Shape::ToMesh() const {
  return std::make_shared<Mesh>(Mesh{.vertices = vertices, .indices = indices});
}

namespace {

// Moves the vertices and turns the triangles from the first of each given on.
void TransformFrom(Shape& shape, const Mat4& matrix, size_t firstVertex, size_t firstIndex) {
  // The inverse transpose keeps normals square to the surface under uneven scaling: scaling x by 2
  // turns (1, 1, 0) into (0.5, 1, 0), before Unit. The matrix must have an inverse, so no factor
  // may be 0.
  const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
  for (size_t i = firstVertex; i < shape.vertices.size(); ++i) {
    Vertex& vertex = shape.vertices[i];
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = Unit(forNormals * vertex.normal);
  }
  // Mirroring reverses the winding, so two corners of each triangle are swapped to turn it back.
  if (glm::determinant(Mat3(matrix)) < 0) {
    for (size_t i = firstIndex; i < shape.indices.size(); i += 3)
      std::swap(shape.indices[i], shape.indices[i + 1]);
  }
}

}  // namespace

Shape& Shape::Transform(const Mat4& matrix) {
  TransformFrom(*this, matrix, 0, 0);
  return *this;
}

Shape& Shape::Move(Vec3 offset) {
  for (Vertex& vertex : vertices) vertex.position += offset;
  return *this;
}

Shape& Shape::Aim(Vec3 position, Vec3 direction) {
  return Transform(Compose(position, FromToRotation(kUp, Unit(direction))));
}

Shape& Shape::Add(const Shape& other) {
  // Inserting a vector's own range into itself is undefined, so the shape is copied first.
  if (&other == this) return Add(Copy());
  const auto base = uint32_t(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  const size_t first = indices.size();
  indices.resize(first + other.indices.size());
  std::transform(other.indices.begin(), other.indices.end(), indices.begin() + ptrdiff_t(first),
                 [base](uint32_t index) { return base + index; });
  return *this;
}

Shape& Shape::Add(const Shape& other, const Mat4& matrix) {
  if (&other == this) return Add(Copy(), matrix);
  // Both sizes must be read before Add, as they mark where the new part begins; what was there
  // already is not transformed.
  const size_t firstVertex = vertices.size(), firstIndex = indices.size();
  Add(other);
  TransformFrom(*this, matrix, firstVertex, firstIndex);
  return *this;
}

Shape& Shape::RepeatAround(Vec3 axis, int count) {
  const Shape one = *this;
  // Angles are worked out from the start, not summed: 4 copies stand at 0, 90, 180 and 270
  // degrees. `one` is a copy because the shape grows in the loop.
  for (int i = 1; i < count; ++i) Add(one.Copy().Rotate(AngleAxis(360.0f * i / count, axis)));
  return *this;
}

Shape& Shape::RepeatAlong(Vec3 step, int count) {
  Shape one = *this;
  // Move changes `one` itself, so the offset builds up and copy i ends at i * step.
  for (int i = 1; i < count; ++i) Add(one.Move(step));
  return *this;
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& move, float creaseAngle) {
  for (Vertex& vertex : vertices) vertex.position = move(vertex.position);
  return Smooth(creaseAngle);
}

Shape& Shape::Inflate(float distance) {
  // Vertices that share a place but have different normals, as at a hard edge, move apart.
  for (Vertex& vertex : vertices) vertex.position += vertex.normal * distance;
  return *this;
}

Shape& Shape::Clip(Vec3 point, Vec3 normal) {
  constexpr uint32_t kNotCopied = ~0u;
  Shape kept;
  // Maps old vertices to kept ones, so triangles that shared a corner still share it.
  std::vector<uint32_t> copies(vertices.size(), kNotCopied);
  const auto append = [&](const Vertex& vertex) {
    kept.vertices.push_back(vertex);
    return uint32_t(kept.vertices.size() - 1);
  };
  for (size_t i = 0; i < indices.size(); i += 3) {
    // Four places are enough: with two corners kept, the plane crosses two edges and adds two
    // points; with one kept, there are three points in all.
    std::array<uint32_t, 4> polygon{};
    size_t count = 0;
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t a = indices[i + k], b = indices[i + (k + 1) % 3];
      const float from = Dot(vertices[a].position - point, normal);
      const float to = Dot(vertices[b].position - point, normal);
      if (from >= 0) {
        if (copies[a] == kNotCopied) copies[a] = append(vertices[a]);
        polygon[count++] = copies[a];
      }
      // The normal's length cancels out in the ratio: distances 3 and -1 cut the edge at 3 / 4. An
      // edge that only touches the plane gives a product of 0 and adds no second point there.
      if (from * to < 0) polygon[count++] = append(Between(vertices[a], vertices[b], from / (from - to)));
    }
    for (size_t k = 2; k < count; ++k)
      kept.indices.insert(kept.indices.end(), {polygon[0], polygon[k - 1], polygon[k]});
  }
  return *this = std::move(kept);
}

Shape& Shape::InsideOut() {
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  return *this;
}

// Gives each triangle corner the weighted sum of the face normals at its point that lie within the
// angle of its own face, then shares vertices that come out equal. On a cube, faces meet at 90
// degrees: at 50 each corner point keeps three vertices, while at 100 its three normals merge into
// one. Old normals are ignored, and vertices that no triangle uses are gone afterwards.
Shape& Shape::Smooth(float creaseAngle) {
  const std::vector<Corner> corners = SortedCorners(*this);
  // The slack lets faces in one plane still count as one at angle 0 despite rounding.
  const float limit = CosDeg(creaseAngle) - 1e-4f;
  std::vector<Vertex> smoothed;
  for (size_t first = 0, end = 0; first < corners.size(); first = end) {
    while (end < corners.size() && corners[end].point == corners[first].point) ++end;
    const std::span<const Corner> meeting(&corners[first], end - first);
    const size_t firstVertex = smoothed.size();
    for (const Corner& corner : meeting) {
      Vec3 sum = kZero;
      for (const Corner& other : meeting) {
        if (Dot(corner.faceNormal, other.faceNormal) >= limit) sum += other.faceNormal * other.angle;
      }
      Vertex vertex = vertices[indices[corner.slot]];
      vertex.normal = Unit(sum);
      const auto twin = std::find_if(smoothed.begin() + firstVertex, smoothed.end(), [&](const Vertex& v) {
        return v.normal == vertex.normal && v.uv == vertex.uv && v.color == vertex.color;
      });
      // If no twin was found this is the present size, the very index the push below fills. It has
      // to come first, since the push may invalidate `twin`.
      indices[corner.slot] = uint32_t(twin - smoothed.begin());
      if (twin == smoothed.end()) smoothed.push_back(vertex);
    }
  }
  // Replaced only now, because slots not yet visited still index the old vertices.
  vertices = std::move(smoothed);
  return *this;
}

Shape& Shape::Tint(Color color) {
  const Color32 bytes = color;
  for (Vertex& vertex : vertices) vertex.color = bytes;
  return *this;
}

Shape& Shape::Tint(const std::function<Color(const Vertex&)>& colorOf) {
  for (Vertex& vertex : vertices) vertex.color = colorOf(vertex);
  return *this;
}

Shape& Shape::ProjectUv(Vec3 topLeft, Vec3 across, Vec3 down) {
  for (Vertex& vertex : vertices) {
    const Vec3 offset = vertex.position - topLeft;
    // Dividing by the squared length gives 1 at the far end: with `across` 2 long, a point 1 along
    // it gets 1 * 2 / 4 = 0.5. Neither edge may be zero.
    vertex.uv = {Dot(offset, across) / LengthSquared(across), Dot(offset, down) / LengthSquared(down)};
  }
  return *this;
}

Shape& Shape::BoxUv(float tileSize) {
  for (Vertex& vertex : vertices) {
    const Vec3 p = vertex.position / tileSize, n = vertex.normal, facing = glm::abs(n);
    if (facing.y > facing.x && facing.y > facing.z) {
      vertex.uv = {p.x, -p.z};
    } else if (facing.x > facing.z) {
      // The signs make u run the same way round through all four walls. v is the negated height,
      // so it grows downwards.
      vertex.uv = {n.x > 0 ? p.z : -p.z, -p.y};
    } else {
      vertex.uv = {n.z > 0 ? -p.x : p.x, -p.y};
    }
  }
  return *this;
}

}  // namespace palun
