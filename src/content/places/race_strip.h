#pragma once

#include <array>

#include "content/places/kit/daylight.h"

namespace palun {

class Object;

inline constexpr float kRaceStripLength = 1200;
inline constexpr float kRaceStripWidth = 9;  // between the barriers
// Past the finish, for a fully tuned bike (200 m/s) whose rider holds the throttle while reading the
// result: 15 s of road before the end wall.
inline constexpr float kRaceStripRunOff = 3000;
inline constexpr float kSignGlowByDay = 0.6f;  // of Environment::nightGlow

// Every pose is on a surface; the strip is at y = 0. The objects belong to the scene that was built.
struct RaceStripLayout {
  Pose start;                  // the middle of the start line, facing along the strip; 25 m are free behind
  Pose finish;                 // the middle of the finish line, facing the same way
  std::array<Pose, 3> podium;  // first, second and third place, facing the finish camera
  Pose finishCamera;           // what the podium is framed for, with a 40 degree lens
  Pose ghostSpot;              // beside the strip, for a ghost at night

  // Three red lamps and then the green ones. Each is hidden: show it to light it.
  std::array<Object*, 4> startLights{};
  Object* floodlights = nullptr;  // what the posts along the strip light; hidden, as by day
  Daylight daylight;

  // Under a clock: the floodlights at night, every rider's lights, and the signs as lit by day.
  NightPlace ByNight() const {
    return {.daylight = daylight, .lamps = floodlights, .dayGlow = kSignGlowByDay, .lightsEveryBike = true};
  }
};

// The scenery, colliders, sun and air of the race strip.
RaceStripLayout BuildRaceStrip(Scene& scene);

}  // namespace palun
