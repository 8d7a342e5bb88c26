/*
 * Gives renderers their private materials, ties a skeleton to its mesh, and works out the world
 * bounds of plain and skinned meshes.
 */
#include "engine/render/renderers.h"

#include "engine/scene/object.h"

namespace palun {

MaterialPtr MeshRenderer::OwnMaterial(size_t slot) {
  if (!SharedMaterial(slot)) return nullptr;
  ownMaterials_.resize(materials.size());
  // A copy counts only while it is still in its slot; once SetMaterial has put another there, the
  // next request copies that one.
  if (materials[slot] != ownMaterials_[slot]) {
    materials[slot] = ownMaterials_[slot] = std::make_shared<Material>(*materials[slot]);
  }
  return materials[slot];
}

void MeshRenderer::SetMaterial(MaterialPtr material, size_t slot) {
  if (slot >= materials.size()) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->GetBounds().Transformed(Self().WorldMatrix()) : Bounds{};
}

void SkinnedMeshRenderer::Bind(const std::vector<Object*>& skeleton) {
  bones.assign(skeleton.begin(), skeleton.end());
  meshToBone.clear();
  for (const Object* bone : skeleton) {
    // From mesh space through the world into the bone's frame. A null bone takes an identity,
    // which keeps both lists in step index for index.
    meshToBone.push_back(bone ? glm::inverse(bone->WorldMatrix()) * Self().WorldMatrix() : Mat4(1));
  }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  constexpr float kFlesh = 0.35f;  // metres that a mesh may reach past its bones
  Bounds bounds;
  for (const Object* bone : bones) {
    if (bone) bounds.Add(bone->Position());
  }
  return bounds.IsEmpty() ? MeshRenderer::WorldBounds() : Bounds{bounds.min - kFlesh, bounds.max + kFlesh};
}

}  // namespace palun
