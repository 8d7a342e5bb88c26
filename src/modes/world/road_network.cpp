/*
 * Turns the centre lines of roads into a graph and finds the way along it to a goal. One search
 * from the goal leaves in each node it reaches the next node on the way, and a route is then read
 * by following those links. Roads go in first and the goal after them: the points of a road added
 * later lead nowhere until SetGoal runs again.
 */
#include "modes/world/road_network.h"

#include <queue>

namespace palun {

void RoadNetwork::AddRoad(const std::vector<Vec3>& centreLine, bool closed) {
  // With points 10 m apart, the worst crossing is at right angles through both midpoints: each end
  // lies 5 m from it, so neighbouring ends are sqrt(25 + 25) = 7.07 m apart.
  constexpr float kJunction = 7.5f;  // metres: two roads that cross always have points this close
  const size_t first = nodes_.size();
  for (Vec3 point : centreLine) {
    const size_t added = nodes_.size();
    // A node starts out pointing to itself, which makes Route stop there until a search reaches
    // it.
    nodes_.push_back({point, {}, added});
    if (added > first) Join(added - 1, added);
    for (size_t other = 0; other < first; ++other) {
      if (Distance(nodes_[other].position, point) < kJunction) Join(other, added);
    }
  }
  if (closed && nodes_.size() > first) Join(first, nodes_.size() - 1);
}

void RoadNetwork::Join(size_t a, size_t b) {
  nodes_[a].neighbours.push_back(b);
  nodes_[b].neighbours.push_back(a);
}

// Needs at least one node, which both callers check first.
size_t RoadNetwork::Nearest(Vec3 point) const {
  return std::ranges::min_element(nodes_, {},
                                  [&](const Node& node) { return LengthSquared(node.position - point); }) -
         nodes_.begin();
}

// Dijkstra's search outwards from the goal, so that following the player costs nothing.
void RoadNetwork::SetGoal(Vec3 goal) {
  if (nodes_.empty()) return;
  using Visit = std::tuple<float, size_t, size_t>;  // metres to go, node, and the next node on the way
  std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
  std::vector<bool> settled(nodes_.size());
  for (open.emplace(0.0f, Nearest(goal), Nearest(goal)); !open.empty();) {
    const auto [distance, node, next] = open.top();
    open.pop();
    // A node is queued once for each neighbour that reaches it. The nearest entry comes out first,
    // and the later ones are dropped here.
    if (settled[node]) continue;
    settled[node] = true;
    nodes_[node].towardsGoal = next;
    for (size_t other : nodes_[node].neighbours) {
      open.emplace(distance + Distance(nodes_[node].position, nodes_[other].position), other, node);
    }
  }
}

std::vector<Vec3> RoadNetwork::Route(Vec3 from, float length) const {
  if (nodes_.empty()) return {};
  size_t node = Nearest(from);
  std::vector<Vec3> route{nodes_[node].position};
  // The length is tested before each step, so the route may overshoot: 25 m over points 10 m apart
  // goes 25, 15, 5, -5 and returns four points.
  while (length > 0 && nodes_[node].towardsGoal != node) {
    node = nodes_[node].towardsGoal;
    length -= Distance(route.back(), nodes_[node].position);
    route.push_back(nodes_[node].position);
  }
  return route;
}

}  // namespace palun
