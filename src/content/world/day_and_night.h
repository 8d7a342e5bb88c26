// The world's clock in a riding scene, with what it turns from day to night.
#pragma once

#include "content/places/kit/daylight.h"
#include "content/screens/riding_screen.h"
#include "engine/ui/screen_kit.h"

namespace palun {

// Where the clock goes on the screen. In a room it is the room master's, shared with all.
struct ClockSpot {
  bool inRoom = false;
  Vec2 topLeft{theme::kMargin + 24, 232};  // offline, on `hud`
};

void AddDayAndNight(ScreenKit& hud, const NightPlace& place, const RidingScreen& riding,
                    const ClockSpot& spot = {});

}  // namespace palun
