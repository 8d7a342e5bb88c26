// "InGameMabar": the town where a room's players ride, each on the bike they built.
#include "appearance/loading/load_item_modifan_mabar.h"
#include "content/online/online_bikes.h"
#include "content/online/room_riding.h"
#include "content/places/town.h"
#include "content/scenes/scenes.h"

namespace palun {
namespace {

// The players line up across the long straight among the houses, 1.8 m apart by actor number, and the
// first six are on the road.
constexpr Vec3 kFirstBike{-4.5f, 0, -4};
constexpr float kBikeSpacing = 1.8f;

}  // namespace

void BuildRoomScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
  const TownLayout town = BuildTown(scene);
  const RoomRiding room = AddRoomRiding(scene);
  loader.listMotors = AddOnlineBikes(scene, room);
  loader.spawnPosition = scene.AddObject("Start", kFirstBike);
  loader.spawnOffset = kBikeSpacing;
  BindWayHome(room, loader, &LoadItemModifanMabar::ExitRoomAndLoadGameShop);
}

}  // namespace palun
