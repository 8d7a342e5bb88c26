#pragma once

#include "content/screens/riding_screen.h"
#include "modes/race/race_manager.h"

namespace palun {

// Adds the race's own controls and results, and links them in `race`. Its three result sets exist already.
void BuildRaceScreen(Scene& scene, const RidingScreen& riding, RaceManager& race, int bikeCount);

}  // namespace palun
