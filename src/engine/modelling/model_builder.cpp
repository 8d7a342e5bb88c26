/*
 * Groups shapes by material and joins the groups into one mesh, keeping two vectors in step so
 * that section i belongs to material i.
 */
#include "engine/modelling/model_builder.h"

namespace palun {

ModelBuilder& ModelBuilder::Add(const MaterialPtr& material, const Shape& shape) {
  const size_t slot = std::find(materials_.begin(), materials_.end(), material) - materials_.begin();
  if (slot == materials_.size()) {
    materials_.push_back(material);
    shapes_.emplace_back();
  }
  shapes_[slot].Add(shape);
  return *this;
}

ModelBuilder& ModelBuilder::Add(const ModelBuilder& other, const Mat4& placement) {
  for (size_t i = 0; i < other.shapes_.size(); ++i) {
    Add(other.materials_[i], other.shapes_[i].Copy().Transform(placement));
  }
  return *this;
}

Model ModelBuilder::Build() const { return {MergeAsSections(shapes_), materials_}; }

MeshPtr MergeAsSections(std::span<const Shape> shapes) {
  Shape all;
  auto mesh = std::make_shared<Mesh>();
  for (const Shape& shape : shapes) {
    // The start is read before Add grows the index list: shapes of 6 and 12 indices give {0, 6}
    // and {6, 12}.
    mesh->sections.push_back({uint32_t(all.indices.size()), uint32_t(shape.indices.size())});
    all.Add(shape);
  }
  mesh->vertices = std::move(all.vertices);
  mesh->indices = std::move(all.indices);
  return mesh;
}

}  // namespace palun
