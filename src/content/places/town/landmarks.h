// The buildings that there is one of. As with the others, the origin is the middle of the lot's front.
#pragma once

#include "content/places/town/buildings.h"

namespace palun::town {

struct Landmark {
  Prefab prefab;
  Vec2 lot;  // width and depth
};

inline constexpr float kVillaGateWidth = 5;
inline constexpr float kWorkshopBayDepth = 8;  // of the middle of the bay
inline constexpr Vec3 kBanyanFoot{0, 0, 12};

Landmark Mosque(SignAtlas& signs);
Landmark PetrolStation(SignAtlas& signs);
Landmark LoweringWorkshop(SignAtlas& signs);
Landmark CarPark(SignAtlas& signs);
Landmark Graveyard(SignAtlas& signs);
// The house for sale, with a gap in its wall at the origin for the gate.
Landmark Villa();
Shape VillaGate();

// These stand across a road that runs along z.
Prefab WelcomeArch(SignAtlas& signs);
Prefab Bunting(const SignAtlas& signs);

}  // namespace palun::town
