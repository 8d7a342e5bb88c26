#pragma once

#include <vector>

#include "engine/math/math.h"

namespace palun {

// Roads as a graph, and the shortest way along them from anywhere to one goal.
class RoadNetwork {
 public:
  // Points at most 10 m apart. Roads are joined wherever their points come near each other.
  void AddRoad(const std::vector<Vec3>& centreLine, bool closed);
  void SetGoal(Vec3 goal);
  // From the road nearest to `from`, for at most `length` metres or until the goal.
  std::vector<Vec3> Route(Vec3 from, float length) const;

 private:
  struct Node {
    Vec3 position;
    std::vector<size_t> neighbours;
    size_t towardsGoal = 0;  // itself at the goal
  };

  size_t Nearest(Vec3 point) const;
  void Join(size_t a, size_t b);

  std::vector<Node> nodes_;
};

}  // namespace palun
