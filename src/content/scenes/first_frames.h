// What the first frame of each scene draws with that the garage's first frame has not. The driver
// makes its code for these while the scene is built (App::AddScene), rather than in that frame.
// FirstFramesTest says what to add here when a scene comes to draw with something new.
#pragma once

#include <vector>

#include "engine/render/draw_state.h"

namespace palun {

// The town at night, from the player's start.
extern const std::vector<DrawState> kTownFirstFrame;
// The race strip at the start line, the rivals and the crowd beside it.
extern const std::vector<DrawState> kRaceFirstFrame;
// The rooms by the race strip that wait for online players.
extern const std::vector<DrawState> kStripRoomFirstFrame;
// The test grounds.
extern const std::vector<DrawState> kTestGroundFirstFrame;
// The garage's room with a bike turning in it, before the garage itself.
extern const std::vector<DrawState> kTurntableFirstFrame;

}  // namespace palun
