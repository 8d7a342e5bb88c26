// The furniture of a workshop. What belongs against a wall has its back at z = 0.
#pragma once

#include "content/places/kit/prefab.h"

namespace palun {

Prefab ToolBoard();
Prefab Workbench();
Prefab ToolChest(Color color);
Prefab TyreRack();
Prefab PartsShelf(uint64_t seed);
Prefab OilDrum(Color color);
Prefab TyreStack(int count);

}  // namespace palun
