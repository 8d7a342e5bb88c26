#pragma once

#include <optional>

#include "engine/render/lighting.h"

namespace palun {

class Object;
class Scene;

// The sun and air of a place out of doors.
struct Daylight {
  // What the places were coloured for at one time of day.
  struct Mood {
    Sky sky;
    Color sunColor;
    float sunIntensity;
    float nightGlow;
  };

  static const Mood kDay, kDusk, kNight;

  void Apply(const Mood& mood) const;

  Light* sun = nullptr;
  Environment* environment = nullptr;
};

// A place under a clock that turns it from day to night.
struct NightPlace {
  Daylight daylight;
  std::optional<Pose> ghostSpot;  // none, or in a room: no ghost walks
  Object* lamps = nullptr;        // hidden; shown from dusk to dawn
  float dayGlow = 0;              // how brightly lit signs glow by day, as Environment::nightGlow
  bool lightsEveryBike = false;   // not only the player's: the other riders' by the same hours
};

// A warm afternoon.
Daylight AddDaylight(Scene& scene, Quat sunRotation);

}  // namespace palun
