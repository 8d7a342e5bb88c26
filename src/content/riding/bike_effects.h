#pragma once

#include "content/bikes/bike_designs.h"
#include "engine/render/particles.h"

namespace palun {

class ArcadeBike;

// Skid marks, tyre smoke, wheelie sparks and the three sounds.
void AddBikeEffects(ArcadeBike& controller, BikeFamily family);

// The air rushing past a fast bike.
ParticleSystem& AddSpeedStreaks(Object& body);

}  // namespace palun
