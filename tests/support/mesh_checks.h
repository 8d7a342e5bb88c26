// What the copies of meshes must keep: a closed surface and its volume.
#pragma once

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/mesh.h"

namespace palun {

inline Vec3 Corner(const Mesh& mesh, size_t index) { return mesh.vertices[mesh.indices[index]].position; }

// Right only for a closed surface whose faces all point outwards.
inline float Volume(const Mesh& mesh) {
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    sum += Dot(Corner(mesh, i), Cross(Corner(mesh, i + 1), Corner(mesh, i + 2))) / 6;
  }
  return sum;
}

// Each edge between two places is crossed as often one way as the other: no holes, no flaps.
inline bool IsClosed(const Mesh& mesh) {
  std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> crossings;
  const auto key = [](Vec3 p) { return std::array{p.x, p.y, p.z}; };
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const Vec3 from = Corner(mesh, i + k), to = Corner(mesh, i + (k + 1) % 3);
      ++crossings[{key(from), key(to)}];
      --crossings[{key(to), key(from)}];
    }
  }
  return std::ranges::all_of(crossings, [](const auto& entry) { return entry.second == 0; });
}

}  // namespace palun
