// What one frame shows, worked out from the scene without touching the graphics API.
#pragma once

#include <array>
#include <vector>

#include "engine/render/graphics_settings.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_detail.h"
#include "engine/render/renderers.h"

namespace palun {

class Camera;

class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);

  bool Sees(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

inline constexpr int kLightsPerDraw = 4;

struct InstanceData {
  std::array<Vec4, 3> rows;  // of the world matrix
  Color32 tint;
};

// One section of one mesh.
struct DrawItem {
  const MeshPtr* mesh = nullptr;
  Mesh::Section section;
  const Material* material = nullptr;
  Mat4 matrix{1};
  uint32_t firstInstance = 0, instanceCount = 0;  // in FrameView::instances
  uint32_t firstBone = 0, boneCount = 0;          // in FrameView::bones
  std::array<const Light*, kLightsPerDraw> lights{};
  int lightCount = 0;
  bool shadowed = false;
  const Outline* outline = nullptr;
  float order = 0;  // ascending
};

class FrameView {
 public:
  // The result points into the scene, and is good until the scene next changes.
  void Gather(Scene& scene, const Camera& camera, Quality quality, int shadowMapSize);
  // Call once the frame is drawn: the coarser copies asked for are ready for the next.
  void FinishCopies() { detail_.FinishCopies(); }

  const Environment* environment = nullptr;
  Vec3 eye;
  Mat4 viewProjection{1};
  Vec3 towardsSun = kUp;
  Vec3 sunLight;  // linear
  Vec3 skyLight, groundLight;
  bool hasShadows = false;
  Mat4 shadowProjection{1};
  float shadowTexel = 0;  // metres

  std::vector<DrawItem> casters, opaque, outlines, blended;
  std::vector<InstanceData> instances;
  std::vector<Mat4> bones;

 private:
  void GatherLights(Scene& scene);
  void FitShadows(const Camera& camera, int shadowMapSize);
  bool IsInDrawRange(const MeshRenderer& renderer, const Bounds& bounds) const;
  void AddRenderer(const MeshRenderer& renderer);
  void AddInstanced(const InstancedRenderer& renderer);
  Bounds AddInstances(const InstancedRenderer& renderer, const Frustum& frustum, DrawItem& item);
  void AddBones(const SkinnedMeshRenderer& renderer, DrawItem& item);
  void AddCaster(const MeshRenderer& renderer, const MeshPtr& mesh, DrawItem item);
  void AddVisible(const MeshRenderer& renderer, const MeshPtr& mesh, const Bounds& bounds, DrawItem item);
  void ChooseLights(const Bounds& bounds, DrawItem& item) const;
  void AddEffects(Scene& scene, const Camera& camera);
  Mesh& AddEffect(const Material& material, Vec3 position);

  Environment defaultEnvironment_;
  Frustum view_, shadowView_;
  float distanceScale_ = 1;
  float metresPerPixel_ = 0;  // across the screen, at a metre from the eye
  MeshDetail detail_;
  static constexpr int kFramesBetweenFrees = 60;
  int framesSinceFreed_ = 0;
  std::vector<const Light*> lamps_;
  std::vector<const Outline*> outlined_;

  // Particles and lines are rebuilt every frame into meshes that are kept for reuse.
  std::deque<MeshPtr> effectMeshes_;
  size_t effectsUsed_ = 0;
  Material smoke_, sparks_, ribbon_;
};

// Screen colours become light by squaring: close to the sRGB curve, and cheap to undo per pixel.
inline Vec3 ToLinear(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

}  // namespace palun
