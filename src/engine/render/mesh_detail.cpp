#include "engine/render/mesh_detail.h"

#include "engine/render/mesh_simplify.h"

#include <span>
#include <unordered_set>

namespace palun {
namespace {

constexpr size_t kFewestTriangles = 48;  // fewer are cheaper to draw than to look up
constexpr float kWorthIt = 0.9f;         // a copy keeps at most this share of the triangles
constexpr int kMostChanges = 3;          // a mesh that changes more often is drawn as it is
// Edge collapses cost far more a triangle than a grid: a frame makes copies of this many triangles so,
// and of at least one mesh.
constexpr size_t kTrianglesCollapsedPerFrame = 1200;
// A copy not drawn for this many frames is let go, and made again if it is needed again: what passes
// through every distance, as a rival does in a race, would otherwise keep a copy of each level.
constexpr uint32_t kFramesUndrawnKept = 120;
constexpr float kDirectionSteps = 3;  // per unit of a normal's component: about 20 degrees

uint64_t Mix(uint64_t a, uint64_t b) { return (a ^ (b + 0x9e3779b97f4a7c15 + (a << 6) + (a >> 2))); }

// A vertex of the copy: the cell it lies in, and what it looks like there.
struct Corner {
  uint32_t cell;
  uint32_t direction;
  uint32_t colour;
  bool operator==(const Corner&) const = default;
};
struct CornerHash {
  size_t operator()(const Corner& c) const { return Mix(Mix(c.cell, c.direction), c.colour); }
};

struct Triangle {
  std::array<uint32_t, 3> corners;
  bool operator==(const Triangle&) const = default;
};
struct TriangleHash {
  size_t operator()(const Triangle& t) const { return Mix(Mix(t.corners[0], t.corners[1]), t.corners[2]); }
};

uint32_t DirectionOf(Vec3 normal) {
  const glm::ivec3 step(glm::round(glm::clamp(normal, -1.0f, 1.0f) * kDirectionSteps) + kDirectionSteps);
  constexpr int kSteps = int(kDirectionSteps) * 2 + 1;
  return uint32_t((step.x * kSteps + step.y) * kSteps + step.z);
}

uint32_t ColourOf(Color32 c) {
  return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

// Numbers the cells that vertices fall in, and finds where each cell's vertices meet.
class Grid {
 public:
  Grid(const std::vector<Vertex>& vertices, float cell) {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    cellOf_.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
      const glm::uvec3 at(glm::clamp((vertex.position - bounds.min) / cell, Vec3(0), Vec3(kMostCells)));
      const uint64_t key = uint64_t{at.x} << 42 | uint64_t{at.y} << 21 | at.z;
      const auto [entry, added] = numbers_.try_emplace(key, uint32_t(sums_.size()));
      if (added) sums_.emplace_back(0.0f);
      sums_[entry->second] += Vec4(vertex.position, 1);
      cellOf_.push_back(entry->second);
    }
  }

  uint32_t CellOf(uint32_t vertex) const { return cellOf_[vertex]; }
  Vec3 Centre(uint32_t cell) const { return Vec3(sums_[cell]) / sums_[cell].w; }

 private:
  static constexpr float kMostCells = (1 << 21) - 1;  // along each axis
  std::unordered_map<uint64_t, uint32_t> numbers_;
  std::vector<Vec4> sums_;  // positions added up, and how many
  std::vector<uint32_t> cellOf_;
};

// The vertices of the copy, made as triangles ask for them.
class Corners {
 public:
  Corners(const Mesh& mesh, const Grid& grid, Mesh& copy) : mesh_(mesh), grid_(grid), copy_(copy) {}

  uint32_t For(uint32_t vertex) {
    const Vertex& original = mesh_.vertices[vertex];
    const uint32_t cell = grid_.CellOf(vertex);
    const Corner corner{cell, DirectionOf(original.normal), ColourOf(original.color)};
    const auto [entry, added] = numbers_.try_emplace(corner, uint32_t(copy_.vertices.size()));
    if (added) {
      copy_.vertices.push_back({grid_.Centre(cell), kZero, original.uv, original.color});
      // One skin for a cell, or the vertices of one place would part as the bones move.
      if (!mesh_.skin.empty()) copy_.skin.push_back(mesh_.skin[SkinOf(cell, vertex)]);
    }
    copy_.vertices[entry->second].normal += original.normal;
    return entry->second;
  }

  void Finish() {
    for (Vertex& vertex : copy_.vertices) vertex.normal = Normalize(vertex.normal);
  }

 private:
  uint32_t SkinOf(uint32_t cell, uint32_t vertex) { return skins_.try_emplace(cell, vertex).first->second; }

  const Mesh& mesh_;
  const Grid& grid_;
  Mesh& copy_;
  std::unordered_map<Corner, uint32_t, CornerHash> numbers_;
  std::unordered_map<uint32_t, uint32_t> skins_;  // cell: the vertex whose skin it takes
};

}  // namespace

Mesh Coarsen(const Mesh& mesh, float cell) {
  Mesh copy;
  if (!(cell > 0) || (!mesh.skin.empty() && mesh.skin.size() != mesh.vertices.size())) return mesh;
  const Grid grid(mesh.vertices, cell);
  Corners corners(mesh, grid, copy);
  const std::vector<Mesh::Section> sections =
      mesh.sections.empty() ? std::vector{Mesh::Section{0, uint32_t(mesh.indices.size())}} : mesh.sections;
  for (const Mesh::Section& section : sections) {
    const size_t first = copy.indices.size();
    std::unordered_set<Triangle, TriangleHash> drawn;
    const size_t end = std::min(size_t{section.first} + section.count, mesh.indices.size());
    for (size_t i = section.first; i + 3 <= end; i += 3) {
      const std::array<uint32_t, 3> was{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
      if (std::ranges::any_of(was, [&](uint32_t v) { return v >= mesh.vertices.size(); })) continue;
      const std::array cells{grid.CellOf(was[0]), grid.CellOf(was[1]), grid.CellOf(was[2])};
      if (cells[0] == cells[1] || cells[1] == cells[2] || cells[2] == cells[0]) continue;
      Triangle triangle{{corners.For(was[0]), corners.For(was[1]), corners.For(was[2])}};
      // The same triangle from whichever corner it starts, so that copies of it are drawn once.
      std::rotate(triangle.corners.begin(), std::ranges::min_element(triangle.corners),
                  triangle.corners.end());
      if (drawn.insert(triangle).second)
        copy.indices.insert(copy.indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    if (!mesh.sections.empty())
      copy.sections.push_back({uint32_t(first), uint32_t(copy.indices.size() - first)});
  }
  corners.Finish();
  return copy;
}

const MeshPtr& MeshDetail::Choose(const MeshPtr& mesh, float scale, float tolerance) {
  if (mesh->TriangleCount() < kFewestTriangles || !(tolerance > 0)) return mesh;
  const float size = Length(mesh->GetBounds().Size());
  const float level = std::ceil(std::log2(size * scale / tolerance));
  if (!(level <= float(kFinest))) return mesh;
  Levels& levels = meshes_[mesh.get()];
  if (levels.source.expired() || levels.revision != mesh->revision) {
    levels = {.source = mesh,
              .revision = mesh->revision,
              .changes = levels.source.expired() ? 0 : levels.changes + 1};
  }
  const int chosen = std::max(int(level), kCoarsest);
  if (levels.changes > kMostChanges || chosen > levels.finestWorthIt) return mesh;
  const MeshPtr& copy = levels.copies[size_t(chosen)];
  const uint32_t bit = 1u << chosen;
  if (copy) {
    levels.chosenAt[size_t(chosen)] = frame_;
    return copy;
  }
  if ((levels.asked & bit) || making_.valid() || mesh->TriangleCount() > budget_) return mesh;
  budget_ -= mesh->TriangleCount();
  levels.asked |= bit;
  asked_.push_back({.source = mesh,
                    .revision = mesh->revision,
                    .level = chosen,
                    .collapse = (levels.collapsed & bit) != 0,
                    .copy = {}});
  return mesh;
}

void MeshDetail::StartCopies() {
  if (asked_.empty() || making_.valid()) return;
  making_ = std::async(std::launch::async, [jobs = std::span(asked_)] {
    size_t collapsible = kTrianglesCollapsedPerFrame;
    for (Job& job : jobs) {
      const float cell = Length(job.source->bounds.Size()) / float(1 << job.level);
      const size_t triangles = job.source->TriangleCount();
      if (!job.collapse) {
        job.copy = Coarsen(*job.source, cell);
        // Near things have more triangles than cells to merge them by; edge collapses do better there.
        job.collapse = float(job.copy.TriangleCount()) > float(triangles) * kWorthIt;
        if (!job.collapse) continue;
      }
      job.later = triangles > collapsible && collapsible < kTrianglesCollapsedPerFrame;
      if (job.later) continue;
      collapsible -= std::min(triangles, collapsible);
      job.copy = Simplify(*job.source, cell / 2);
    }
  });
}

void MeshDetail::FinishCopies() {
  if (asked_.empty()) return;
  StartCopies();
  making_.get();
  for (Job& job : asked_) Keep(job);
  asked_.clear();
}

void MeshDetail::Keep(Job& job) {
  Levels& levels = meshes_[job.source.get()];
  const uint32_t bit = 1u << job.level;
  // A mesh changed meanwhile asks again.
  if (levels.revision != job.revision || !(levels.asked & bit)) return;
  levels.asked &= ~bit;
  if (job.collapse) levels.collapsed |= bit;
  if (job.later) return;
  if (float(job.copy.TriangleCount()) > float(job.source->TriangleCount()) * kWorthIt) {
    levels.finestWorthIt = std::min(levels.finestWorthIt, job.level - 1);
    return;
  }
  job.copy.bounds = job.source->bounds;  // the same place to cull by
  // Copied here rather than moved, so that what is kept lies in this thread's heap and the copying
  // thread's holds only what it works with, and is given back between scenes.
  job.copy.keepData = false;  // only ever drawn
  levels.copies[size_t(job.level)] = std::make_shared<Mesh>(job.copy);
  levels.chosenAt[size_t(job.level)] = frame_;
}

void MeshDetail::FreeUnused() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
  for (auto& [mesh, levels] : meshes_) {
    for (size_t level = 0; level < levels.copies.size(); ++level) {
      if (frame_ - levels.chosenAt[level] > kFramesUndrawnKept) levels.copies[level].reset();
    }
  }
}

}  // namespace palun
