#pragma once

#include "content/screens/riding_screen.h"

namespace palun {

class Light;

// Lets the player move, scale and hide the riding controls, from two buttons in the drawer. Call it when
// the screen has all its controls. With a `sun` whose brightness nothing else sets, it has a slider for it.
void AddLayoutEditor(const RidingScreen& riding, Light* sun = nullptr);

}  // namespace palun
