// The components that put geometry on screen.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace palun {

// Draws a mesh at its object, each section with the material of the same position. One section is
// one draw call.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr shape, MaterialPtr material)
      : mesh(std::move(shape)), materials{std::move(material)} {}
  MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots)
      : mesh(std::move(shape)), materials(std::move(slots)) {}

  // The material as it is, perhaps shared with other renderers. Null for a slot it does not have.
  MaterialPtr SharedMaterial(size_t slot = 0) const {
    return slot < materials.size() ? materials[slot] : nullptr;
  }
  // A material that only this renderer uses, copied from the shared one on the first request.
  MaterialPtr OwnMaterial(size_t slot = 0);
  void SetMaterial(MaterialPtr material, size_t slot = 0);
  virtual Bounds WorldBounds() const;

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  bool castsShadows = true;
  bool receivesShadows = true;
  // Drawn only while the camera is this far from its bounds; two renderers make a level of detail.
  float minDistance = 0;
  float maxDistance = 1e9f;

 private:
  std::vector<MaterialPtr> ownMaterials_;
};

// A mesh bent by bones. Vertices are in the space of the renderer's object at the time of Bind.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr size_t kMaxBones = 40;

  using MeshRenderer::MeshRenderer;

  // Takes the bones' present poses as the ones the mesh was modelled in.
  void Bind(const std::vector<Object*>& skeleton);
  Bounds WorldBounds() const override;

  std::vector<Handle<Object>> bones;
  std::vector<Mat4> meshToBone;
};

// Draws its mesh once per placement, in one call per section. Each is culled on its own, by the view
// and by minDistance and maxDistance.
class InstancedRenderer : public MeshRenderer {
 public:
  struct Placement {
    Mat4 matrix;  // in the world, with uniform scale
    Color32 tint;
  };

  using MeshRenderer::MeshRenderer;

  std::vector<Placement> placements;
};

// A ribbon through points in the world, facing the camera or lying flat.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color = kWhite;
  bool flat = false;
};

// Draws a rim of colour around the meshes of its object and that object's descendants.
class Outline : public Component {
 public:
  Color color = Color::Hex(0xFFB020);
  float width = 3;  // pixels at a screen height of 720
};

// Turns its object to face the camera whenever it is drawn; the object's -z side is the one seen.
class Billboard : public Component {};

}  // namespace palun
