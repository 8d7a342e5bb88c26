#pragma once

#include "content/places/kit/scenery.h"
#include "engine/math/random.h"

namespace palun {

// The trees and bushes of a place.
class Flora {
 public:
  enum class Species { Palm, ShadeTree, Banana, Bush, Count };

  explicit Flora(SceneryBuilder& scenery);

  // Each gets a turn, a size and a shade of its own.
  void Plant(Species species, Vec3 position, float scale = 1, bool inReach = true);

 private:
  SceneryBuilder& scenery_;
  std::array<SceneryBuilder::PropId, size_t(Species::Count)> props_;
  Random random_;
};

// A lumpy ball of leaves, lighter on top, of radius 1.
Shape Foliage(Color color, int sides);

// The colour of grass at a vertex of the ground.
Color MeadowColor(const Vertex& vertex);

// These two are for Fabric::Soil, and stand on the origin.
Shape Hill(Vec3 halfSize, uint64_t seed);
Shape Volcano(Vec3 halfSize);

}  // namespace palun
