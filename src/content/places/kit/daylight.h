#pragma once

#include "engine/render/lighting.h"

namespace palun {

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

// A warm afternoon.
Daylight AddDaylight(Scene& scene, Quat sunRotation);

}  // namespace palun
