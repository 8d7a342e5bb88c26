/*
 * Turns a scene and a camera into the lists a frame is drawn from: shadow casters, opaque,
 * outlined and blended items, with the instances and bones they index. Gather settles the view,
 * then the lights, then the shadow projection, because culling and detail depend on all three.
 * Each renderer is then tested against the view and the shadow volume separately, since a thing
 * out of sight may still cast a shadow into the picture. Particles and lines come last, in meshes
 * rebuilt every frame, and sorting ends the work.
 */
#include "engine/render/frame_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/render/effect_meshes.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

// With these, a sun of intensity 1.5 and the default sky light a level surface to just over white.
constexpr float kSunStrength = 0.72f;
constexpr float kAmbientStrength = 0.72f;
constexpr float kShadowReach = 60;             // metres towards the sun within which things cast shadows
constexpr float kFaintestShadowedSun = 0.12f;  // the moon's shadows cannot be seen, and cost a whole pass
constexpr float kLowQualityDistanceScale = 1.5f;
constexpr float kDecalOrder = 1e5f;  // more than any distance

bool IsBlended(const Material& material) {
  return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

// How many pixels of the screen or texels of the shadow map the copy of a mesh drawn in place of it
// may be off by. Things far away or small lose details no pixel would show.
constexpr float kDetailPixels = 2;
constexpr float kShadowDetailTexels = 1;
constexpr size_t kTrianglesCoarsenedPerFrame = 40000;  // about 5 ms on a thread beside the driver's

// The longest axis, so that a mesh stretched unevenly is judged by the direction in which it is
// enlarged most.
float ScaleOf(const Mat4& matrix) {
  return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
}

// Visits one reused item, so `visit` must copy what it keeps. The item holds the address of
// `shape`, not a share in it: the pointer has to stay in place as long as the lists are used. A
// mesh without sections counts as one, and sections without a material or indices are skipped.
template <class Visit>
void ForEachSection(const MeshRenderer& renderer, const MeshPtr& shape, DrawItem& item, Visit visit) {
  const Mesh& mesh = *shape;
  item.mesh = &shape;
  for (size_t i = 0; i < std::max<size_t>(mesh.sections.size(), 1); ++i) {
    item.section = mesh.sections.empty() ? Mesh::Section{0, uint32_t(mesh.indices.size())} : mesh.sections[i];
    item.material = i < renderer.materials.size() ? renderer.materials[i].get() : nullptr;
    if (item.material && item.section.count > 0) visit();
  }
}

}  // namespace

// A point is inside when -w <= x <= w, and likewise for y and z; each half of that is a sum or
// difference of two matrix rows. The planes are not normalized, so only the sign of a distance
// means anything.
Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

// Tests the corner of the box that lies furthest along each plane's normal. A box is rejected only
// when wholly outside one plane, so a few near the frustum's corners pass without being visible.
bool Frustum::Sees(const Bounds& bounds) const {
  const Vec3 centre = bounds.Centre(), half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return Dot(Vec3(plane), centre) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

void FrameView::Gather(Scene& scene, const Camera& camera, Quality quality, int shadowMapSize) {
  for (auto* list : {&casters, &opaque, &outlines, &blended}) list->clear();
  instances.clear();
  bones.clear();
  eye = camera.Self().Position();
  const Mat4 projection = camera.ProjectionMatrix();
  viewProjection = projection * camera.ViewMatrix();
  // Size of a pixel at distance 1. With a 60 degree view and 720 rows, 2 / (1.732 * 720) is about
  // 0.0016, so a pixel covers 0.16 at a distance of 100. The floor avoids a division by zero.
  metresPerPixel_ = 2 / std::max(projection[1].y * camera.GetApp().screenSize.y, 1e-6f);
  view_ = Frustum(viewProjection);
  distanceScale_ = quality == Quality::Low ? kLowQualityDistanceScale : 1;

  GatherLights(scene);
  // Green stands for the sun's brightness. GatherLights must have run, as FitShadows also needs
  // its environment and sun direction.
  hasShadows = shadowMapSize > 0 && sunLight.g > kFaintestShadowedSun;
  if (hasShadows) FitShadows(camera, shadowMapSize);

  // Detail is chosen only between these calls and StartCopies below, while the renderers are
  // added.
  detail_.FinishCopies();
  detail_.StartFrame(kTrianglesCoarsenedPerFrame);
  if (++framesSinceFreed_ > kFramesBetweenFrees) {
    detail_.FreeUnused();
    framesSinceFreed_ = 0;
  }
  outlined_.clear();
  scene.ForEachLive<Outline>([&](const Outline& outline) { outlined_.push_back(&outline); });
  // Signs turn before any renderer's matrix is read, or they would be drawn with the rotation of
  // the frame before.
  scene.ForEachLive<Billboard>([&](Billboard& sign) { sign.Self().SetRotation(camera.Self().Rotation()); });
  scene.ForEachLive<MeshRenderer>([&](const MeshRenderer& renderer) { AddRenderer(renderer); });
  AddEffects(scene, camera);
  detail_.StartCopies();
  // Stable, so that items of equal order, such as blended decals of one layer, keep their places
  // from frame to frame. This has to follow AddEffects, which counts on its items being the last
  // in `blended`.
  std::ranges::stable_sort(opaque, {}, &DrawItem::order);
  std::ranges::stable_sort(blended, {}, &DrawItem::order);
}

void FrameView::GatherLights(Scene& scene) {
  environment = nullptr;
  // The first live one wins.
  scene.ForEachLive<Environment>([&](const Environment& e) { environment = environment ? environment : &e; });
  if (!environment) environment = &defaultEnvironment_;
  skyLight = ToLinear(environment->sky.skyLight) * environment->ambientIntensity * kAmbientStrength;
  groundLight = ToLinear(environment->sky.groundLight) * environment->ambientIntensity * kAmbientStrength;

  const Light* sun = nullptr;
  lamps_.clear();
  scene.ForEachLive<Light>([&](const Light& light) {
    if (light.kind == Light::Kind::Sun) {
      // Only the first sun counts, whatever its intensity; further ones are ignored and do not
      // become lamps.
      sun = sun ? sun : &light;
    } else if (light.intensity > 0) {
      lamps_.push_back(&light);
    }
  });
  sunLight = sun ? ToLinear(sun->color) * sun->intensity * kSunStrength : kZero;
  towardsSun = sun ? -sun->Self().Forward() : kUp;
  // Keeps the light coming from above: a sun below the horizon shines from the opposite point of
  // the sky.
  if (towardsSun.y < 0) towardsSun = -towardsSun;
}

void FrameView::FitShadows(const Camera& camera, int shadowMapSize) {
  // The map reaches 0.6 of the range around a centre 0.4 ahead of the eye. For a range of 100 that
  // is from 20 behind the camera to 100 in front.
  const float half = environment->shadowRange * 0.6f;
  shadowTexel = 2 * half / static_cast<float>(shadowMapSize);
  const Quat toSunSpace = Inverse(LookRotation(-towardsSun, kForward));
  Vec3 centre = toSunSpace * (eye + camera.Self().Forward() * environment->shadowRange * 0.4f);
  // Moving in whole texels keeps the edges of shadows from crawling.
  centre = glm::round(centre / shadowTexel) * shadowTexel;
  // The near side is moved out by kShadowReach, so that tall things between the sun and the
  // covered area still cast into it.
  shadowProjection =
      glm::orthoLH_NO(-half, half, -half, half, -half - kShadowReach, half) * Compose(-centre, toSunSpace);
  shadowView_ = Frustum(shadowProjection);
}

bool FrameView::IsInDrawRange(const MeshRenderer& renderer, const Bounds& bounds) const {
  // Low quality makes everything count as further off: a maxDistance of 300 ends at 200. The near
  // limit is included and the far one is not, so two renderers that meet at a distance never both
  // draw there.
  const float distance = bounds.DistanceTo(eye) * distanceScale_;
  return distance >= renderer.minDistance && distance < renderer.maxDistance;
}

void FrameView::AddRenderer(const MeshRenderer& renderer) {
  if (!renderer.mesh || !renderer.mesh->HasTriangles()) return;
  if (const auto* instanced = dynamic_cast<const InstancedRenderer*>(&renderer))
    return AddInstanced(*instanced);

  const Bounds bounds = renderer.WorldBounds();
  if (!IsInDrawRange(renderer, bounds)) return;
  const bool visible = view_.Sees(bounds);
  const bool casts = hasShadows && renderer.castsShadows && shadowView_.Sees(bounds);
  if (!visible && !casts) return;

  DrawItem item{.matrix = renderer.Self().WorldMatrix()};
  // Bones go in before the item is copied to the lists, so its shadow and its visible draw share
  // one set.
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) AddBones(*skinned, item);
  const float scale = ScaleOf(item.matrix);
  // A shadow far away shows no more detail on the screen than the thing that casts it.
  const float onScreen = bounds.DistanceTo(eye) * metresPerPixel_ * kDetailPixels;
  if (casts) {
    // The coarser of the two limits wins: with a texel of 0.06 and 0.32 allowed on the screen, the
    // caster may be off by 0.32.
    const float tolerance = std::max(shadowTexel * kShadowDetailTexels, onScreen);
    AddCaster(renderer, detail_.Choose(renderer.mesh, scale, tolerance), item);
  }
  if (visible) AddVisible(renderer, detail_.Choose(renderer.mesh, scale, onScreen), bounds, item);
}

// Culls the placements once for the shadow map and once for the view, each giving its own run in
// `instances`, so one seen by both is stored twice. AddCaster copies the item before the second
// pass overwrites its range.
void FrameView::AddInstanced(const InstancedRenderer& renderer) {
  DrawItem item;
  if (hasShadows && renderer.castsShadows && !AddInstances(renderer, shadowView_, item).IsEmpty()) {
    AddCaster(renderer, renderer.mesh, item);
  }
  const Bounds bounds = AddInstances(renderer, view_, item);
  if (!bounds.IsEmpty()) AddVisible(renderer, renderer.mesh, bounds, item);
}

Bounds FrameView::AddInstances(const InstancedRenderer& renderer, const Frustum& frustum, DrawItem& item) {
  const Bounds& local = renderer.mesh->GetBounds();
  // The furthest any point of the mesh can be from its own origin, however a placement turns it.
  const float radius = Length(glm::max(glm::abs(local.min), glm::abs(local.max)));
  Bounds all;
  item.firstInstance = uint32_t(instances.size());
  for (const auto& [matrix, tint] : renderer.placements) {
    // Most placements are far out of range; this spares them the exact test.
    const float reach = renderer.maxDistance + radius * Length(Vec3(matrix[0]));
    // The reach takes its scale from the first axis alone, so placements are expected to be scaled
    // evenly. Low quality only shortens the range, so this test stays valid there too.
    if (LengthSquared(Vec3(matrix[3]) - eye) > reach * reach) continue;
    const Bounds bounds = local.Transformed(matrix);
    if (!IsInDrawRange(renderer, bounds) || !frustum.Sees(bounds)) continue;
    // Three rows carry the whole placement; the fourth of such a matrix is always 0, 0, 0, 1.
    const Mat4 rows = glm::transpose(matrix);
    instances.push_back({{rows[0], rows[1], rows[2]}, tint});
    all.Add(bounds);
  }
  item.instanceCount = uint32_t(instances.size()) - item.firstInstance;
  return all;
}

void FrameView::AddBones(const SkinnedMeshRenderer& renderer, DrawItem& item) {
  // Skinning needs one skin entry for each vertex; without that the renderer adds no bones.
  if (renderer.mesh->skin.size() != renderer.mesh->vertices.size()) return;
  item.firstBone = uint32_t(bones.size());
  item.boneCount =
      uint32_t(std::min({renderer.bones.size(), renderer.meshToBone.size(), SkinnedMeshRenderer::kMaxBones}));
  for (size_t i = 0; i < item.boneCount; ++i) {
    // A missing bone takes the object's own matrix, which leaves its vertices where an unskinned
    // mesh would have them.
    bones.push_back(renderer.bones[i] ? renderer.bones[i]->WorldMatrix() * renderer.meshToBone[i]
                                      : item.matrix);
  }
}

void FrameView::AddCaster(const MeshRenderer& renderer, const MeshPtr& mesh, DrawItem item) {
  const size_t first = casters.size();
  ForEachSection(renderer, mesh, item, [&] {
    // See-through things and decals cast no shadow.
    if (IsBlended(*item.material) || item.material->decalLayer > 0) return;
    // Depth needs no material, so neighbouring solid sections are drawn as one.
    DrawItem* last = casters.size() > first ? &casters.back() : nullptr;
    // Only sections of this renderer may join, as `last` is null until it has added one. Indices
    // must run on without a gap: 0 to 300 and 300 to 360 become one draw of 360. Cutouts stay
    // apart, since their holes come from the material.
    const bool joins = last && last->section.first + last->section.count == item.section.first &&
                       last->material->blend == Blend::Opaque && item.material->blend == Blend::Opaque &&
                       last->material->twoSided == item.material->twoSided;
    if (joins) {
      last->section.count += item.section.count;
    } else {
      casters.push_back(item);
    }
  });
}

void FrameView::AddVisible(const MeshRenderer& renderer, const MeshPtr& mesh, const Bounds& bounds,
                           DrawItem item) {
  item.shadowed = hasShadows && renderer.receivesShadows && shadowView_.Sees(bounds);
  ChooseLights(bounds, item);
  // The first Outline whose object the renderer is within is used; any others are ignored.
  const auto outline =
      std::ranges::find_if(outlined_, [&](const Outline* o) { return renderer.Self().IsWithin(o->Self()); });
  const float distance = Distance(eye, bounds.Centre());
  ForEachSection(renderer, mesh, item, [&] {
    const Material& material = *item.material;
    const float decal = kDecalOrder * static_cast<float>(material.decalLayer);
    if (!IsBlended(material)) {
      // Near, small and overlying things first: the depth test then skips most of the ground.
      item.order = distance + Length(bounds.Size()) - decal;
      opaque.push_back(item);
    } else if (!material.glowsAtNight || material.blend != Blend::Additive || environment->nightGlow > 0) {
      // Decals lie on solid surfaces, so they go under everything else that is see-through.
      item.order = material.decalLayer > 0 ? decal - kDecalOrder * 100 : -distance;
      // Ordinary items go from far to near, at minus their distance. Layer 1 gets -9.9 million and
      // layer 2 -9.8 million, so decals come first and higher layers cover lower ones, as long as
      // layers stay below 100.
      blended.push_back(item);
    }
    if (outline != outlined_.end()) outlines.emplace_back(item).outline = *outline;
  });
}

// Keeps the strongest lamps in falling order by insertion: a stronger one takes the slot and the
// displaced lamp moves on to the next, until the last drops out. Weights 12 and 5 with a new 9
// become 12, 9, 5.
void FrameView::ChooseLights(const Bounds& bounds, DrawItem& item) const {
  std::array<float, kLightsPerDraw> weights{};
  for (const Light* lamp : lamps_) {
    const Vec3 position = lamp->Self().Position();
    // Measured to the nearest part of the box, so large things are lit from their edges. Zero or
    // less means out of range, and the loop below then does nothing.
    float weight = lamp->intensity * (lamp->range - bounds.DistanceTo(position));
    if (lamp->kind == Light::Kind::Spot && lamp->spotAngle < 180) {
      const Vec3 forward = lamp->Self().Forward();
      // Drops a spot only when the whole box is behind it; the cone's angle is not tested.
      if (Dot(bounds.Centre() - position, forward) + Dot(glm::abs(forward), bounds.Size()) / 2 < 0) continue;
    }
    for (int slot = 0; slot < kLightsPerDraw && weight > 0; ++slot) {
      if (weight <= weights[slot]) continue;
      std::swap(weight, weights[slot]);
      std::swap(lamp, item.lights[slot]);
    }
  }
  item.lightCount = int(std::ranges::count_if(weights, [](float weight) { return weight > 0; }));
}

void FrameView::AddEffects(Scene& scene, const Camera& camera) {
  // Made once, on the first frame; the sparks share the smoke's texture.
  if (!smoke_.texture) {
    ribbon_ = {.unlit = true, .blend = Blend::Alpha, .twoSided = true};
    smoke_ = ribbon_;
    smoke_.texture = MakePuffTexture();
    sparks_ = smoke_;
    sparks_.blend = Blend::Additive;
  }
  // The smoke is unlit, so the light goes into its colour. The square root roughly turns linear
  // light into display values: 0.25 becomes 0.5.
  const Vec3 light = glm::sqrt(glm::min((skyLight + sunLight * 0.6f) * environment->exposure, kOne));
  smoke_.color = {light.r, light.g, light.b};

  effectsUsed_ = 0;
  scene.ForEachLive<ParticleSystem>([&](const ParticleSystem& system) {
    if (system.Particles().empty()) return;
    Mesh& mesh = AddEffect(system.settings.additive ? sparks_ : smoke_, system.Self().Position());
    AppendParticles(system, camera.Self().WorldPose(), mesh);
  });
  scene.ForEachLive<LineRenderer>([&](const LineRenderer& line) {
    if (line.points.size() > 1) AppendLine(line, eye, AddEffect(ribbon_, line.points.front()));
  });
  // AddEffect queues each item while its mesh is still empty, so the index counts are filled in
  // here, once all the geometry exists.
  for (DrawItem& item : std::span(blended).last(effectsUsed_)) {
    item.section.count = uint32_t((*item.mesh)->indices.size());
  }
}

Mesh& FrameView::AddEffect(const Material& material, Vec3 position) {
  // Meshes are reused from frame to frame. Queued items hold the address of an element, so the
  // container must not move its elements as it grows.
  if (effectsUsed_ == effectMeshes_.size()) effectMeshes_.push_back(std::make_shared<Mesh>());
  const MeshPtr& mesh = effectMeshes_[effectsUsed_++];
  mesh->vertices.clear();
  mesh->indices.clear();
  // The mesh object stays the same, so the revision is what tells that its contents changed.
  ++mesh->revision;
  blended.push_back({.mesh = &mesh, .material = &material, .order = -Distance(eye, position)});
  return *mesh;
}

}  // namespace palun
