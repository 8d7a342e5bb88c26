// The templates of a room's riding scenes, which the client makes for every player of the room: a bike
// for each of the catalogue's, and the walker that a player becomes on getting off.
#pragma once

#include "catalogue/motor.h"
#include "content/online/room_riding.h"

namespace palun {

// Registers each bike's template under the bike's name, and returns the records for the build loader.
std::vector<Motor> AddOnlineBikes(Scene& scene, const RoomRiding& room);

// Registers "PlayerWalk".
void AddOnlineWalker(Scene& scene);

}  // namespace palun
