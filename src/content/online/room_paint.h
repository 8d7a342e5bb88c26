// The town room's paint panel, where players paint their own bike for everyone in the room to see.
#pragma once

#include "content/screens/riding_screen.h"

namespace palun {

struct RoomPaint {
  Handle<Object> panel;
  Handle<Button> open, close;
};

// The panel, its button in the riding screen's drawer, the scene object whose view carries the pickers'
// colours, and the room's notice that the money is short.
RoomPaint AddRoomPaint(Scene& scene, const RidingScreen& riding);

}  // namespace palun
