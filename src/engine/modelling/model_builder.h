#pragma once

#include <span>
#include <vector>

#include "engine/modelling/shape.h"
#include "engine/render/material.h"

namespace palun {

// A mesh and the material of each of its sections: what a MeshRenderer takes.
struct Model {
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
};

// One mesh with a section for each shape, empty or not.
MeshPtr MergeAsSections(std::span<const Shape> shapes);

// Merges shapes into one mesh with one section, and so one draw call, per material. Shapes of
// different colours share a white material by being tinted.
class ModelBuilder {
 public:
  ModelBuilder() = default;
  // These materials get the first sections, in this order, even if nothing is added to them.
  explicit ModelBuilder(std::vector<MaterialPtr> materials)
      : materials_(std::move(materials)), shapes_(materials_.size()) {}

  ModelBuilder& Add(const MaterialPtr& material, const Shape& shape);
  ModelBuilder& Add(const MaterialPtr& material, Color tint, Shape shape) {
    return Add(material, shape.Tint(tint));
  }
  // Everything in another builder, placed by the matrix.
  ModelBuilder& Add(const ModelBuilder& other, const Mat4& placement = Mat4(1));

  bool IsEmpty() const { return materials_.empty(); }
  Model Build() const;

 private:
  std::vector<MaterialPtr> materials_;
  std::vector<Shape> shapes_;  // one per material
};

}  // namespace palun
