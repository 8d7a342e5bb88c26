#include "content/online/online_bikes.h"

#include "content/riding/arcade_bikes.h"
#include "engine/net/net_client.h"
#include "rider/player_modes/mount_online.h"

namespace palun {
namespace {

// What a player's bike needs in a room besides riding: getting off and on, where that is allowed.
void EquipForRoom(const PlayerBike& bike, const RoomRiding& room) {
  Object& root = bike.controller.Self();
  if (room.walking)
    root.Add<AdjustFootPositionPhoton>().motorbikeRigidbody = bike.controller.bikeReferences.BikeRb;
}

}  // namespace

std::vector<Motor> AddOnlineBikes(Scene& scene, const RoomRiding& room) {
  std::vector<Motor> bikes =
      PlayerBikeCatalogue([room](const PlayerBike& bike) { EquipForRoom(bike, room); }, Riding::InRoom);
  NetObjects& objects = scene.GetApp().Service<NetClient>().Objects();
  for (const Motor& bike : bikes) objects.AddTemplate(bike.motorTemplate);
  return bikes;
}

}  // namespace palun
