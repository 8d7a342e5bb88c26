#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"

namespace palun {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color32 color;  // multiplies the material's colour
};

struct SkinWeights {
  std::array<uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};
};

// Triangles. The front of triangle (a, b, c) is the side that Cross(b - a, c - a) points to.
struct Mesh {
  // A run of indices drawn with the renderer's material of the same position.
  struct Section {
    uint32_t first = 0;
    uint32_t count = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Section> sections;  // empty: all indices are one section
  std::vector<SkinWeights> skin;  // empty, or one per vertex
  Bounds bounds;                  // left empty, it is worked out when first needed
  int revision = 0;               // raise it after changing a mesh that has been drawn
  // Off for a mesh that is finished before it is first drawn and read by nothing else: its vertices,
  // indices and skin are then let go once the driver has its copy, and `sections` keep its runs.
  bool keepData = true;

  size_t TriangleCount() const { return indices.size() / 3; }  // 0 once the data is let go
  bool HasTriangles() const { return !indices.empty() || (!keepData && !sections.empty()); }
  const Bounds& GetBounds() {
    if (bounds.IsEmpty()) {
      for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    }
    return bounds;
  }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace palun
