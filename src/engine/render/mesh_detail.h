// Coarser copies of meshes, for drawing things that are small on the screen or in the shadow map.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace palun {

// Merges the vertices that fall in one cell of a grid `cell` wide, in the mesh's own units. Each cell's
// vertices move to their average, so the surface stays closed; vertices of a cell that differ in
// direction, colour or skin keep apart, so hard edges and paint stay where they were. Triangles that
// fall within fewer than three cells go, and sections keep their order.
Mesh Coarsen(const Mesh& mesh, float cell);

// Copies made by Coarsen on first need, each a grid of the mesh's size over a power of two, kept while
// the mesh lives and unchanged.
class MeshDetail {
 public:
  // The mesh or a copy of it that is off the original by no more than about `tolerance`, in the units
  // of the mesh scaled by `scale`. The reference is good until the next call of FreeUnused.
  const MeshPtr& Choose(const MeshPtr& mesh, float scale, float tolerance);
  // Forgets the copies of meshes that are gone.
  void FreeUnused();
  // Copies are made at most `triangles` of original a frame, so that a scene's first frame comes
  // quickly; meanwhile the original is drawn.
  void StartFrame(size_t triangles) { budget_ = triangles; }

 private:
  static constexpr int kCoarsest = 2, kFinest = 8;  // a mesh's size over 4 to over 256
  struct Levels {
    std::weak_ptr<Mesh> source;
    int revision = 0;
    int changes = 0;
    int finestWorthIt = kFinest;  // levels finer than this save too little to keep
    std::array<MeshPtr, kFinest + 1> copies;
  };

  std::unordered_map<const Mesh*, Levels> meshes_;
  size_t budget_ = SIZE_MAX;
};

}  // namespace palun
