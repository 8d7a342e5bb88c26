// The town room's wardrobe, where players change into other clothes they own, in front of everyone.
#pragma once

#include "content/online/room_paint.h"

namespace palun {

// The panel and its button in the riding screen's drawer. It takes the paint panel's place, and the
// other way round.
void AddRoomWardrobe(Scene& scene, const RidingScreen& riding, const RoomPaint& paint);

}  // namespace palun
