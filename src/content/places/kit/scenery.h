// A place is laid out with a SceneryBuilder, baked into Scenery and spawned into a scene that shows it.
// It is lent by the App's assets rather than kept, so that a place left behind gives its memory back.
//
// Peers must all build the same place: draw no two random numbers among the arguments of one call, whose
// order is up to the compiler.
#pragma once

#include <map>

#include "content/places/kit/prefab.h"
#include "content/places/kit/sign_atlas.h"
#include "engine/render/renderers.h"

namespace palun {

class Object;

// A mesh drawn with others of its kind between two distances from the camera.
struct PropLevel {
  MeshPtr mesh;
  float from = 0;
  float to = 0;
};

// How the copies of the first level move, each whole and at a pace and phase of its own.
struct PropMotion {
  float sway = 0;    // degrees from side to side about the feet
  float turn = 0;    // degrees about the up axis, to look about
  float bounce = 0;  // metres of a hop
  bool IsStill() const { return sway == 0 && turn == 0 && bounce == 0; }
};

// Something too numerous to merge, such as a tree.
struct PropKind {
  std::vector<PropLevel> levels;
  float trunkRadius = 0;  // 0 for something that can be ridden through
  bool castsShadows = true;
  PropMotion motion;
};

class Scenery {
 public:
  // Adds the renderers and colliders under `root`, which must be at the origin.
  void Spawn(Object& root) const;
  const MaterialPtr& MaterialOf(Fabric fabric) const { return materials_[size_t(fabric)]; }

 private:
  friend class SceneryBuilder;

  struct Chunk {
    Fabric fabric;
    MeshPtr mesh;
  };
  struct Grove {
    PropKind kind;
    std::vector<InstancedRenderer::Placement> placements;
  };

  std::array<MaterialPtr, kFabricCount> materials_;
  std::vector<Chunk> chunks_;
  std::vector<Grove> groves_;
  std::vector<Prefab::Solid> solids_;
  std::vector<MeshPtr> floors_;
};

class SceneryBuilder {
 public:
  enum class PropId : size_t {};

  // `signPage` is the size in pixels of the texture that all the signs must fit on.
  SceneryBuilder(App& app, glm::ivec2 signPage);

  // Merges a shape, given in world space, into the chunk that its first vertex is in.
  void Add(Fabric fabric, const Shape& shape);
  void Add(Fabric fabric, Color tint, Shape shape) { Add(fabric, shape.Tint(tint)); }
  void Place(const Prefab& prefab, const Pose& pose = {});
  // Invisible triangles to ride on.
  void AddFloor(const Shape& shape) { scenery_.floors_.push_back(shape.ToMesh()); }

  PropId Define(PropKind kind);
  // The trunk of a prop that is out of reach needs no collider.
  void Plant(PropId prop, const Pose& pose, float scale = 1, Color tint = kWhite, bool inReach = true);

  Scenery Bake();

  SignAtlas signs;

 private:
  Shape& ChunkAt(Fabric fabric, Vec3 position);

  Scenery scenery_;
  std::map<std::tuple<Fabric, int, int>, Shape> chunks_;
};

}  // namespace palun
