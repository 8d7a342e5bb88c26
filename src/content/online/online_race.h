#pragma once

#include "engine/scene/scene.h"

namespace palun {

class RaceManagerMabar;

struct OnlineRaceOptions {
  Vec3 startSize{10, 4, 6};   // metres, the start area's box about its pose
  Vec3 finishSize{12, 4, 5};  // the finish area's box, searched every physics step once the race is on
  // The riding screen's throttle and brake, shown once two bikes are in the start area. Unset, the
  // scene's objects "Gas" and "Rem" are taken; they must exist by then.
  Handle<Object> gas, brake;
};

// Puts the race between the players of a room onto a riding scene: the start and finish areas with their
// markings, the race manager, the countdown, the rank line, the result (a line in the free ride, a card
// with the rank and the way home on the race strip). Call it after the riding screen is built.
RaceManagerMabar& AddOnlineRace(Scene& scene, const Pose& start, const Pose& finish,
                                const OnlineRaceOptions& options = {});

}  // namespace palun
