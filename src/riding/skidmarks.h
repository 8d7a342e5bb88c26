#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace palun {

// One bike's skid marks: a ring of quads in a single mesh, in world coordinates. All storage is
// allocated at the start; the oldest marks are overwritten.
class SkidmarkController : public Component {
 public:
  static constexpr int MaxSkidMarks = 2048;
  static constexpr float contact_Offset = 0.02f;  // above the ground
  static constexpr float MinDistance = 0.25f;     // shortest section
  static constexpr float MinDistanceSquare = MinDistance * MinDistance;
  static constexpr float MaxOpacity = 1;

  // Adds a mark joined to `lastIndex`, and returns the index to pass next time. -1 starts a new strip.
  int AddSkidMark(Vec3 position, Vec3 normal, float opacity, int lastIndex);
  int AddSkidMark(Vec3 position, Vec3 normal, Color32 colour, int lastIndex);

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate(float dt) override;

  MaterialPtr SkidmarkMaterial;
  float SkidmarkWidth = 0.5f;
  MeshPtr marksMesh;

 private:
  struct SkidMarkSection {
    Vec3 Pos = kZero;
    Vec3 Normal = kZero;
    Vec3 Posl = kZero;
    Vec3 Posr = kZero;
    Color32 Colour{0, 0, 0, 0};
    int LastIndex = 0;
  };

  void WriteQuad(const SkidMarkSection& from, const SkidMarkSection& to);

  std::vector<SkidMarkSection> skidmarks_;
  int markIndex = 0;
  bool meshUpdated = false;
};

}  // namespace palun
