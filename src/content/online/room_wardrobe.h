// The town room's wardrobe, where players change into other clothes they own, in front of everyone.
#pragma once

#include "content/screens/riding_screen.h"

namespace palun {

// The panel and its button in the riding screen's drawer.
void AddRoomWardrobe(Scene& scene, const RidingScreen& riding);

}  // namespace palun
