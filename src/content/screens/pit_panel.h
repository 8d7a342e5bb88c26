// Free ride's panel for the bike's accessories and the player's music.
#pragma once

#include "content/riding/arcade_bikes.h"
#include "engine/ui/screen_kit.h"

namespace palun {

// Returns its canvas, which shows on foot too.
Object& AddPitPanel(Scene& scene);
// Links the panel's controls to the spawned bike. `riding` is the screen shown while the rider is on it.
void LinkPitPanel(const Object& canvas, const BikeModel& model, Object& riding);

}  // namespace palun
