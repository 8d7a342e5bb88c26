#include "engine/render/mesh_simplify.h"

#include <bit>
#include <queue>
#include <unordered_map>

namespace palun {
namespace {

constexpr float kNormalTurn = 0.985f;   // cosine: about 10 degrees between a normal and what replaces it
constexpr float kUvSlack = 1.0f / 256;  // a texel of the largest textures
constexpr float kFold = 0.25f;          // cosine: a triangle that turns further than this folds the surface
constexpr uint32_t kGone = UINT32_MAX;

// The sum of squared distances to planes, unit-weighted, so that its square root is never less than the
// distance to any one of them.
struct Quadric {
  std::array<double, 10> q{};  // xx xy xz xw yy yz yw zz zw ww

  static Quadric Plane(Vec3 n, Vec3 through) {
    const double a = n.x, b = n.y, c = n.z, d = -Dot(n, through);
    return {{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d}};
  }
  Quadric& operator+=(const Quadric& other) {
    for (size_t i = 0; i < q.size(); ++i) q[i] += other.q[i];
    return *this;
  }
  double At(Vec3 p) const {
    const double x = p.x, y = p.y, z = p.z;
    return x * x * q[0] + 2 * x * y * q[1] + 2 * x * z * q[2] + 2 * x * q[3] + y * y * q[4] +
           2 * y * z * q[5] + 2 * y * q[6] + z * z * q[7] + 2 * z * q[8] + q[9];
  }
};

// Where vertices of different normal, uv or colour meet at one place, a seam, they move together:
// each along its own side of the seam, to the vertex of its side at the place they move to.
class Simplifier {
 public:
  Simplifier(const Mesh& mesh, float maxError) : mesh_(mesh), maxError_(maxError) {
    around_.resize(mesh.vertices.size());
    GatherPlaces();
    GatherTriangles();
    FindFreePlaces();
  }

  Mesh Run() {
    for (uint32_t p = 0; p < free_.size(); ++p) Consider(p);
    while (!queue_.empty()) {
      const Candidate best = queue_.top();
      queue_.pop();
      if (best.stamp != stamps_[best.from] || !IsUsed(best.from)) continue;
      if (Cost(best.from, best.to)) {
        Collapse(best.from, best.to);
      } else {
        Consider(best.from);  // its neighbourhood changed since
      }
    }
    return Result();
  }

 private:
  struct Candidate {
    double cost;
    uint32_t from, to, stamp;
    bool operator<(const Candidate& other) const { return cost > other.cost; }  // cheapest first
  };

  Vec3 At(uint32_t v) const { return mesh_.vertices[v].position; }
  bool IsUsed(uint32_t place) const {
    return std::ranges::any_of(atPlace_[place], [&](uint32_t v) { return !around_[v].empty(); });
  }

  void GatherPlaces() {
    std::unordered_map<uint64_t, uint32_t> numbers;
    placeOf_.reserve(mesh_.vertices.size());
    for (uint32_t v = 0; v < mesh_.vertices.size(); ++v) {
      const Vec3 p = At(v);
      const uint64_t x = std::bit_cast<uint32_t>(p.x), y = std::bit_cast<uint32_t>(p.y),
                     z = std::bit_cast<uint32_t>(p.z);
      // Exact positions only: a hash that collides merely splits a place off, and it stays.
      const uint64_t key = x * 0x9e3779b97f4a7c15 ^ (y << 21 | y >> 11) * 0xc2b2ae3d27d4eb4f ^ z;
      const auto [entry, added] = numbers.try_emplace(key, uint32_t(atPlace_.size()));
      if (added) atPlace_.emplace_back();
      if (At(atPlace_[entry->second].empty() ? v : atPlace_[entry->second].front()) != p) {
        placeOf_.push_back(uint32_t(atPlace_.size()));
        atPlace_.push_back({v});
        lonely_.push_back(placeOf_.back());
        continue;
      }
      placeOf_.push_back(entry->second);
      atPlace_[entry->second].push_back(v);
    }
    quadrics_.resize(atPlace_.size());
    stamps_.assign(atPlace_.size(), 0);
  }

  void GatherTriangles() {
    const auto& indices = mesh_.indices;
    const std::vector<Mesh::Section> sections =
        mesh_.sections.empty() ? std::vector{Mesh::Section{0, uint32_t(indices.size())}} : mesh_.sections;
    for (uint32_t s = 0; s < sections.size(); ++s) {
      const size_t end = std::min(size_t{sections[s].first} + sections[s].count, indices.size());
      for (size_t i = sections[s].first; i + 3 <= end; i += 3) {
        const std::array<uint32_t, 3> t{indices[i], indices[i + 1], indices[i + 2]};
        if (std::ranges::any_of(t, [&](uint32_t v) { return v >= mesh_.vertices.size(); })) continue;
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;
        const auto id = uint32_t(triangles_.size());
        triangles_.push_back(t);
        // Between its corners too, the original surface must stay near: its middle and those of its edges.
        const Vec3 p0 = At(t[0]), p1 = At(t[1]), p2 = At(t[2]);
        held_.push_back({(p0 + p1 + p2) / 3.0f, (p0 + p1) / 2.0f, (p1 + p2) / 2.0f, (p2 + p0) / 2.0f});
        sectionOf_.push_back(s);
        const Vec3 normal = Cross(At(t[1]) - At(t[0]), At(t[2]) - At(t[0]));
        const float area = Length(normal);
        for (uint32_t v : t) {
          around_[v].push_back(id);
          if (area > 0 && std::isfinite(area)) quadrics_[placeOf_[v]] += Quadric::Plane(normal / area, At(v));
        }
      }
    }
    sectionCount_ = sections.size();
  }

  // Whether colour and skin are the same at two vertices: where they differ, the triangles between
  // blend them, and moving a vertex would move the blend.
  bool SameLook(uint32_t a, uint32_t b) const {
    if (mesh_.vertices[a].color != mesh_.vertices[b].color) return false;
    if (mesh_.skin.empty()) return true;
    return mesh_.skin[a].bones == mesh_.skin[b].bones && mesh_.skin[a].weights == mesh_.skin[b].weights;
  }

  // A place may go where its surface goes on all round it, each edge to another place shared by exactly
  // two triangles, and each of its vertices has triangles of one section and neighbours that look as it
  // does.
  void FindFreePlaces() {
    free_.assign(atPlace_.size(), false);
    for (uint32_t p = 0; p < atPlace_.size(); ++p) {
      if (!IsUsed(p) || !IsFinite(At(atPlace_[p].front()))) continue;
      std::unordered_map<uint32_t, int> edges;
      bool plain = true;
      for (uint32_t v : atPlace_[p]) {
        if (around_[v].empty()) continue;
        const uint32_t section = sectionOf_[around_[v].front()];
        for (uint32_t t : around_[v]) {
          plain = plain && sectionOf_[t] == section;
          for (uint32_t w : triangles_[t]) {
            if (w == v) continue;
            plain = plain && SameLook(v, w) && placeOf_[w] != p;
            ++edges[placeOf_[w]];
          }
        }
      }
      free_[p] = plain && std::ranges::all_of(edges, [](const auto& e) { return e.second == 2; });
    }
    for (uint32_t p : lonely_) free_[p] = false;
  }

  void Neighbours(uint32_t place, std::vector<uint32_t>& out) const {
    out.clear();
    for (uint32_t v : atPlace_[place]) {
      for (uint32_t t : around_[v]) {
        for (uint32_t w : triangles_[t]) {
          const uint32_t q = placeOf_[w];
          if (q != place && std::ranges::find(out, q) == out.end()) out.push_back(q);
        }
      }
    }
  }

  // The vertex at `to` that `from` shares a triangle with, if there is exactly one.
  std::optional<uint32_t> Partner(uint32_t from, uint32_t to) const {
    std::optional<uint32_t> partner;
    for (uint32_t t : around_[from]) {
      for (uint32_t w : triangles_[t]) {
        if (placeOf_[w] != to || partner == w) continue;
        if (partner) return std::nullopt;
        partner = w;
      }
    }
    return partner;
  }

  // Moves vertex `u` onto `partner` in thought: the triangles it would make go to made_, and those that
  // would go are counted. False if one would fold, or the new triangles would not give `u` its own
  // normal and uv.
  bool WeighMove(uint32_t u, uint32_t partner, int& going) {
    const Vertex& a = mesh_.vertices[u];
    float nearest = std::numeric_limits<float>::infinity();
    Vec3 normal = a.normal;
    Vec2 uv = a.uv;
    for (uint32_t t : around_[u]) {
      std::array<uint32_t, 3> corners = triangles_[t];
      if (std::ranges::find(corners, partner) != corners.end()) {
        ++going;
        continue;
      }
      const Vec3 before = Cross(At(corners[1]) - At(corners[0]), At(corners[2]) - At(corners[0]));
      std::ranges::replace(corners, u, partner);
      const Vec3 p0 = At(corners[0]), p1 = At(corners[1]), p2 = At(corners[2]);
      const Vec3 after = Cross(p1 - p0, p2 - p0);
      const float lengths = Length(before) * Length(after);
      if (!(lengths > 0) || Dot(before, after) < kFold * lengths) return false;
      made_.push_back({t, {p0, p1, p2}});
      const Vec3 weights = NearestOnTriangle(a.position, p0, p1, p2);
      const float distance = Distance(a.position, weights.x * p0 + weights.y * p1 + weights.z * p2);
      if (distance >= nearest) continue;
      nearest = distance;
      const auto blend = [&](auto member) {
        return weights.x * mesh_.vertices[corners[0]].*member +
               weights.y * mesh_.vertices[corners[1]].*member +
               weights.z * mesh_.vertices[corners[2]].*member;
      };
      normal = blend(&Vertex::normal);
      uv = blend(&Vertex::uv);
    }
    return Dot(Normalize(normal), a.normal) >= kNormalTurn * Length(a.normal) &&
           glm::all(glm::lessThanEqual(glm::abs(uv - a.uv), Vec2(kUvSlack)));
  }

  // What moving place `from` onto place `to` costs, or nothing if it may not. Fills partners_ and made_.
  std::optional<double> Cost(uint32_t from, uint32_t to) {
    // The two rings may share only the corners of the two triangles that go, or the surface would pinch.
    Neighbours(from, ringFrom_);
    Neighbours(to, ringTo_);
    int shared = 0, going = 0;
    for (uint32_t q : ringFrom_) shared += std::ranges::find(ringTo_, q) != ringTo_.end() ? 1 : 0;
    if (shared != 2) return std::nullopt;
    partners_.clear();
    made_.clear();
    for (uint32_t u : atPlace_[from]) {
      if (around_[u].empty()) continue;
      const auto partner = Partner(u, to);
      if (!partner || !WeighMove(u, *partner, going)) return std::nullopt;
      partners_.emplace_back(u, *partner);
    }
    if (going != 2) return std::nullopt;
    // The place and every one its triangles stand in for must lie near enough to the new triangles.
    const float error = DistanceToMade(At(atPlace_[from].front()), nullptr);
    if (!(error <= maxError_)) return std::nullopt;
    for (uint32_t u : atPlace_[from]) {
      for (uint32_t t : around_[u]) {
        for (Vec3 point : held_[t]) {
          if (!(DistanceToMade(point, nullptr) <= maxError_)) return std::nullopt;
        }
      }
    }
    Quadric both = quadrics_[from];
    both += quadrics_[to];
    return std::sqrt(std::max(both.At(At(atPlace_[to].front())), 0.0)) + error;
  }

  void Consider(uint32_t from) {
    if (!free_[from] || !IsUsed(from)) return;
    ++stamps_[from];
    std::vector<uint32_t> ring;
    Neighbours(from, ring);
    std::optional<Candidate> best;
    for (uint32_t to : ring) {
      const auto cost = Cost(from, to);
      if (cost && (!best || *cost < best->cost)) best = Candidate{*cost, from, to, stamps_[from]};
    }
    if (best) queue_.push(*best);
  }

  // How far `point` lies from the nearest of the triangles a collapse would make; with `keep`, that
  // triangle holds it from then on.
  float DistanceToMade(Vec3 point, std::vector<std::vector<Vec3>>* keep) const {
    float nearest = std::numeric_limits<float>::infinity();
    uint32_t holder = kGone;
    for (const auto& [t, corners] : made_) {
      const Vec3 w = NearestOnTriangle(point, corners[0], corners[1], corners[2]);
      const float distance = Distance(point, w.x * corners[0] + w.y * corners[1] + w.z * corners[2]);
      if (distance < nearest) {
        nearest = distance;
        holder = t;
      }
      if (!keep && nearest <= maxError_) break;  // near enough is all a check needs
    }
    if (keep && holder != kGone) (*keep)[holder].push_back(point);
    return nearest;
  }

  void Collapse(uint32_t from, uint32_t to) {
    std::vector<Vec3> homeless{At(atPlace_[from].front())};
    for (uint32_t u : atPlace_[from]) {
      for (uint32_t t : around_[u]) {
        homeless.insert(homeless.end(), held_[t].begin(), held_[t].end());
        held_[t].clear();
      }
    }
    for (Vec3 point : homeless) DistanceToMade(point, &held_);
    for (const auto& [u, partner] : std::vector(partners_)) {
      for (uint32_t t : around_[u]) {
        std::array<uint32_t, 3>& corners = triangles_[t];
        if (std::ranges::find(corners, partner) != corners.end()) {
          for (uint32_t w : corners) {
            if (w != u) std::erase(around_[w], t);
          }
          corners = {kGone, kGone, kGone};
          continue;
        }
        std::ranges::replace(corners, u, partner);
        around_[partner].push_back(t);
      }
      around_[u].clear();
    }
    quadrics_[to] += quadrics_[from];
    std::vector<uint32_t> ring;
    Neighbours(to, ring);
    Consider(to);
    for (uint32_t q : ring) Consider(q);
  }

  Mesh Result() const {
    Mesh copy;
    std::vector<uint32_t> number(mesh_.vertices.size(), kGone);
    std::vector<std::vector<uint32_t>> bySection(sectionCount_);
    for (uint32_t t = 0; t < triangles_.size(); ++t) {
      if (triangles_[t][0] != kGone) bySection[sectionOf_[t]].push_back(t);
    }
    for (const std::vector<uint32_t>& section : bySection) {
      const auto first = uint32_t(copy.indices.size());
      for (uint32_t t : section) {
        for (uint32_t v : triangles_[t]) {
          if (number[v] == kGone) {
            number[v] = uint32_t(copy.vertices.size());
            copy.vertices.push_back(mesh_.vertices[v]);
            if (!mesh_.skin.empty()) copy.skin.push_back(mesh_.skin[v]);
          }
          copy.indices.push_back(number[v]);
        }
      }
      if (!mesh_.sections.empty()) copy.sections.push_back({first, uint32_t(copy.indices.size()) - first});
    }
    copy.bounds = mesh_.bounds;
    return copy;
  }

  const Mesh& mesh_;
  float maxError_;
  std::vector<std::array<uint32_t, 3>> triangles_;
  std::vector<uint32_t> sectionOf_;
  size_t sectionCount_ = 0;
  std::vector<std::vector<uint32_t>> around_;  // the triangles at each vertex
  std::vector<uint32_t> placeOf_;              // vertices at exactly one position share a place
  std::vector<std::vector<uint32_t>> atPlace_;
  std::vector<uint32_t> lonely_;  // places split off by a colliding hash
  std::vector<Quadric> quadrics_;
  std::vector<std::vector<Vec3>> held_;  // for each triangle, the places gone that lie nearest to it
  std::vector<std::pair<uint32_t, std::array<Vec3, 3>>> made_;  // what a collapse weighed would make
  std::vector<bool> free_;
  std::vector<uint32_t> stamps_;
  std::priority_queue<Candidate> queue_;
  std::vector<uint32_t> ringFrom_, ringTo_;
  std::vector<std::pair<uint32_t, uint32_t>> partners_;  // each vertex that goes, and where
};

}  // namespace

Mesh Simplify(const Mesh& mesh, float maxError) {
  if (!(maxError > 0) || (!mesh.skin.empty() && mesh.skin.size() != mesh.vertices.size())) return mesh;
  return Simplifier(mesh, maxError).Run();
}

}  // namespace palun
