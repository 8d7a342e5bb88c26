// The people who watch the races: the game's own figure, posed and dressed from the wardrobe, baked into
// one shape whose colours are in its vertices, so that many are drawn at once.
#pragma once

#include "engine/math/color.h"
#include "engine/modelling/shape.h"

namespace palun {

enum class CrowdPose { Standing, Cheering, Clapping, Waving, Leaning, Sitting };

struct CrowdLook {
  CrowdPose pose = CrowdPose::Standing;
  // Positions in Jackets(), in the hairstyles and in anatomy::kSkinTones.
  int jacket = 0, hair = 0, skin = 0;
  Color shirt{0, 0, 0, 0};  // worn over the jacket's trousers in place of the jacket, unless clear
};

// Faces -z, with its feet on the origin; a sitter has the seat under its hips there instead.
Shape CrowdPerson(const CrowdLook& look);
// A coarse copy, of a few prisms through the same pose in the same colours, for those far away.
Shape DistantCrowdPerson(const CrowdLook& look);

}  // namespace palun
