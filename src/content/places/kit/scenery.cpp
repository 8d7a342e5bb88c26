/*
 * Sorts the shapes of a place into square chunks by fabric, bakes each chunk into one mesh, and
 * spawns the result as renderers and colliders. Props are not merged: each kind keeps a list of
 * placements that is drawn with instancing, once for every level of detail. Everything must be
 * added, defined and planted before the bake, which moves the scenery out of the builder. Props
 * with a motion get a component that rewrites their placements each frame.
 */
#include "content/places/kit/scenery.h"

#include "content/places/kit/surfaces.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

// Small chunks cull well and big ones save draw calls, so what is seen from afar comes in big ones.
struct Chunking {
  float side;  // metres
  float drawDistance;
  bool castsShadows = false;
};

// Indexed by the value of Fabric, so a row must be added or moved together with its enumerator.
constexpr std::array<Chunking, kFabricCount> kChunking{{
    {120, 480, true},  // Plain
    {32, 62},          // Detail
    {64, 85},          // Goods
    {160, 480, true},  // Tiles
    {160, 230},        // Window
    {160, 300},        // Sign
    {240, 260},        // Glow
    {640, 3000},       // Soil
    {480, 500},        // Field
    {240, 250},        // Paving
    {480, 1000},       // Asphalt
    {160, 170},        // Marking
}};

constexpr float kTrunkHeight = 4;
constexpr float kMoverMargin = 3;  // metres beyond a renderer's reach in which its copies keep moving

// Moves the copies of one renderer about where they were placed, those in its reach of the camera.
class PropMover : public Component {
 public:
  // Copies the placements as they are now, so the renderer must have been given them before the
  // mover is made.
  PropMover(InstancedRenderer& renderer, const PropMotion& motion)
      : renderer_(&renderer), motion_(motion), rest_(renderer.placements) {}

  void OnUpdate(float /*dt*/) override {
    const Camera* camera = Camera::Current(GetScene());
    if (!camera) return;
    const Vec3 eye = camera->Self().Position();
    const float reach = renderer_->maxDistance + kMoverMargin;
    // Wrapped each hour, because a float that grew with the running time would lose the small
    // steps between frames.
    const auto time = float(std::fmod(GetClock().time, 3600.0));
    for (size_t i = 0; i < rest_.size(); ++i) {
      const Mat4& rest = rest_[i].matrix;
      // A copy out of reach keeps its last pose. The margin gets it moving again before it comes
      // near enough to be drawn.
      if (LengthSquared(Vec3(rest[3]) - eye) > reach * reach) continue;
      // A pace and phase from the copy's place, so that neighbours move apart.
      const float seed = std::fmod(std::abs(rest[3].x * 12.9898f + rest[3].z * 78.233f), 6.2832f);
      const float beat = time * (0.8f + seed * 0.1f) + seed;
      // The negative half of the wave is cut off, so a copy rests on the ground between hops.
      const float hop = motion_.bounce * std::max(0.0f, std::sin(beat * 4.0f));
      // The motion is multiplied on the right, so it happens in the copy's own frame, about its
      // feet and at its scale. Starting from the rest matrix each time keeps errors from adding
      // up.
      renderer_->placements[i].matrix =
          rest * Compose(kUp * hop, Euler(0, motion_.turn * std::sin(beat * 0.37f + seed),
                                          motion_.sway * std::sin(beat * 1.3f)));
    }
  }

 private:
  InstancedRenderer* renderer_;
  PropMotion motion_;
  std::vector<InstancedRenderer::Placement> rest_;
};

}  // namespace

void Scenery::Spawn(Object& root) const {
  Object& visible = root.AddChild("Scenery");
  for (const auto& [fabric, mesh] : chunks_) {
    auto& renderer = visible.Add<MeshRenderer>(mesh, MaterialOf(fabric));
    renderer.maxDistance = kChunking[size_t(fabric)].drawDistance;
    renderer.castsShadows = kChunking[size_t(fabric)].castsShadows;
  }
  for (const auto& [kind, placements] : groves_) {
    for (const PropLevel& level : kind.levels) {
      auto& renderer = visible.Add<InstancedRenderer>(level.mesh, MaterialOf(Fabric::Plain));
      renderer.placements = placements;
      renderer.minDistance = level.from;
      renderer.maxDistance = level.to;
      // Only the level that starts at the camera takes part in shadows; distant ones neither
      // receive nor cast them.
      renderer.receivesShadows = level.from == 0;
      renderer.castsShadows = renderer.receivesShadows && kind.castsShadows;
      // Added after the placements are set, since the mover copies them when it is made.
      if (level.from == 0 && !kind.motion.IsStill()) visible.Add<PropMover>(renderer, kind.motion);
    }
  }

  Object& ground = root.AddChild("Ground");
  ground.layer = Layer::Ground;
  for (const MeshPtr& floor : floors_) ground.AddChild("Floor").Add<MeshCollider>(floor);
  Object& obstacles = root.AddChild("Obstacles");
  for (const auto& [pose, size] : solids_) {
    obstacles.AddChild("Obstacle", pose.position, pose.rotation).Add<BoxCollider>(size);
  }
}

SceneryBuilder::SceneryBuilder(App& app, glm::ivec2 signPage) : signs(app, signPage.x, signPage.y) {
  for (size_t i = 0; i < kFabricCount; ++i) {
    scenery_.materials_[i] = std::make_shared<Material>(SceneryMaterial(app, Fabric(i)));
  }
  // The material shares the atlas's texture, so signs painted later show on it without further
  // work.
  scenery_.MaterialOf(Fabric::Sign)->texture = signs.GetTexture();
}

Shape& SceneryBuilder::ChunkAt(Fabric fabric, Vec3 position) {
  // Rounding keeps both sides of a road along an axis in one chunk.
  const Vec3 cell = glm::round(position / kChunking[size_t(fabric)].side);
  return chunks_[{fabric, int(cell.x), int(cell.z)}];
}

void SceneryBuilder::Add(Fabric fabric, const Shape& shape) {
  // A shape is never split, so a long one reaches beyond its chunk. An empty one has no first
  // vertex to go by.
  if (!shape.vertices.empty()) ChunkAt(fabric, shape.vertices[0].position).Add(shape);
}

void SceneryBuilder::Place(const Prefab& prefab, const Pose& pose) {
  const Mat4 matrix = Compose(pose.position, pose.rotation);
  for (size_t i = 0; i < kFabricCount; ++i) {
    const Shape& shape = prefab.shapes[i];
    if (!shape.vertices.empty())
      ChunkAt(Fabric(i), TransformPoint(matrix, shape.vertices[0].position)).Add(shape, matrix);
  }
  for (const Prefab::Solid& solid : prefab.solids)
    scenery_.solids_.push_back({Within(pose, solid.pose), solid.size});
}

SceneryBuilder::PropId SceneryBuilder::Define(PropKind kind) {
  // The id is the index in groves_, which only grows until the bake, so earlier ids stay good.
  scenery_.groves_.push_back({std::move(kind)});
  return PropId(scenery_.groves_.size() - 1);
}

void SceneryBuilder::Plant(PropId prop, const Pose& pose, float scale, Color tint, bool inReach) {
  Scenery::Grove& grove = scenery_.groves_[size_t(prop)];
  grove.placements.push_back({Compose(pose.position, pose.rotation, Vec3(scale)), tint});
  // A palm at scale 1 gets a box 0.44 wide that stands from the ground to 4 m. The height does not
  // follow the scale, and a trunk radius of 0 gives no box.
  if (const float width = grove.kind.trunkRadius * scale * 2; width > 0 && inReach) {
    scenery_.solids_.push_back({{pose.position + kUp * (kTrunkHeight / 2)}, {width, kTrunkHeight, width}});
  }
}

Scenery SceneryBuilder::Bake() {
  for (auto& [key, shape] : chunks_) {
    const Fabric fabric = std::get<Fabric>(key);
    if (const float tile = GroundTileSize(fabric); tile > 0) {
      // Texture coordinates come from the world position, so the pattern runs on across chunk
      // borders: with a tile of 4 m, x = 10 gives u = 2.5.
      for (Vertex& vertex : shape.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / tile;
    }
    // The shape is taken out of the map, so its vertices are freed chunk by chunk and not all at
    // the end.
    scenery_.chunks_.push_back({fabric, std::exchange(shape, {}).ToMesh()});
  }
  chunks_.clear();
  // A member is not moved by a plain return; without std::move all of the scenery would be copied.
  return std::move(scenery_);
}

}  // namespace palun
