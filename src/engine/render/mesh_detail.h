// Coarser copies of meshes, for drawing things that are small on the screen or in the shadow map.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace palun {

// Merges the vertices that fall in one cell of a grid `cell` wide, in the mesh's own units. Each cell's
// vertices move to their average, so the surface stays closed; vertices of a cell that differ in
// direction, colour or skin keep apart, so hard edges and paint stay where they were. Triangles that
// fall within fewer than three cells go, and sections keep their order.
Mesh Coarsen(const Mesh& mesh, float cell);

// Copies made on first need, each allowed an error of the mesh's size over a power of two, kept while
// the mesh lives and unchanged and the copy is drawn now and then: by Coarsen, or where its grid saves too
// little, as for things near, by Simplify within half a cell. A copy asked for is made beside the frame that
// asked, on a thread of its own, and is drawn from the next frame on: the same frame whatever the machine's
// speed.
class MeshDetail {
 public:
  MeshDetail() = default;
  MeshDetail(const MeshDetail&) = delete;
  MeshDetail& operator=(const MeshDetail&) = delete;
  ~MeshDetail() { FinishCopies(); }

  // The mesh or a copy of it that is off the original by no more than about `tolerance`, in the units
  // of the mesh scaled by `scale`. The reference is good until the next call of FreeUnused.
  const MeshPtr& Choose(const MeshPtr& mesh, float scale, float tolerance);
  // Forgets the copies of meshes that are gone, and those not chosen for a couple of seconds of frames.
  void FreeUnused();
  // Copies are asked for at most `triangles` of original a frame, so that the frame after a scene
  // comes up waits little for them; meanwhile the original is drawn.
  void StartFrame(size_t triangles) {
    budget_ = triangles;
    ++frame_;
  }
  // Starts making the copies asked for since the last call of FinishCopies.
  void StartCopies();
  // Waits for them, and keeps them for Choose. Meshes must not change between Choose and this.
  void FinishCopies();

 private:
  static constexpr int kCoarsest = 2, kFinest = 8;  // a mesh's size over 4 to over 256
  struct Levels {
    std::weak_ptr<Mesh> source;
    int revision = 0;
    int changes = 0;
    int finestWorthIt = kFinest;  // levels finer than this save too little to keep
    uint32_t asked = 0;           // a bit for each level being made
    uint32_t collapsed = 0;       // a bit for each level made by edge collapses: the grid saved too little
    std::array<MeshPtr, kFinest + 1> copies;
    std::array<uint32_t, kFinest + 1> chosenAt{};  // the frame each copy was made or last chosen in
  };
  struct Job {
    MeshPtr source;  // read only, until FinishCopies
    int revision, level;
    bool collapse;       // by edge collapses, rather than on a grid
    bool later = false;  // asked for again next frame: this frame's edge collapses were spent
    Mesh copy;
  };
  void Keep(Job& job);

  std::unordered_map<const Mesh*, Levels> meshes_;
  size_t budget_ = SIZE_MAX;
  uint32_t frame_ = 0;  // counted by StartFrame
  std::vector<Job> asked_;
  std::future<void> making_;
};

}  // namespace palun
