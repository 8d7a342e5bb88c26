// "InGameMabar": the town where a room's players ride, each on the bike they built, and race each other
// down the long straight when they like.
#include "appearance/costume/data_kostum_photon.h"
#include "appearance/loading/load_item_modifan_mabar.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "content/online/online_bikes.h"
#include "content/online/online_race.h"
#include "content/online/room_paint.h"
#include "content/online/room_riding.h"
#include "content/online/room_wardrobe.h"
#include "content/places/town.h"
#include "content/scenes/scenes.h"
#include "content/world/day_and_night.h"
#include "content/world/free_ride.h"
#include "engine/net/net_client.h"

namespace palun {
namespace {

// The players line up across the long straight among the houses, 1.8 m apart by actor number, and the
// first six are on the road.
constexpr Vec3 kFirstBike{-4.5f, 0, -4};
constexpr float kBikeSpacing = 1.8f;
constexpr int kSpawnPlaces = 10;  // the tenth stands on a forecourt, the next would be in a house
// Down the straight from a line behind where they stand, so that only those who turn for it race, to the
// welcome arch at its southern end.
constexpr Vec3 kRaceStart{0, 0, -30};
constexpr float kRaceLength = 190;
constexpr Vec3 kStartArea{12, 4, 6};

void AddStraightRace(Scene& scene) {
  // The race shows these once two bikes are in the start area, and hides them until then; but in the free
  // ride nobody waits for a race to ride, so the throttle and brake are never the race's to hide. The
  // countdown is there to tell the riders.
  Object& ready = scene.AddObject("SiapBalap");
  const Quat south = Euler(0, 180, 0);
  const Pose start{kRaceStart, south};
  const Pose finish{kRaceStart + south * kForward * kRaceLength, south};
  AddOnlineRace(scene, start, finish, {.startSize = kStartArea, .gas = ready, .brake = ready});
}

// The rider's clothes are stored and told to the room as the player leaves it for the garage.
void GoHome(LoadItemModifanMabar& loader) {
  NetClient& net = Net(loader);
  const auto* bike =
      net.InRoom() ? MotorModifanLoadMabar::OfPlayer(loader.GetScene(), net.LocalPlayer().actor) : nullptr;
  if (auto* rider = bike ? bike->Self().Get<DataKostumPhoton>() : nullptr) rider->ExitRoom();
  loader.ExitRoomAndLoadGameShop();
}

}  // namespace

void BuildRoomScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
  const TownLayout town = BuildTown(scene);
  const RoomRiding room = AddRoomRiding(scene);
  loader.listMotors = AddOnlineBikes(scene, room);
  loader.spawnPosition = scene.AddObject("Start", kFirstBike);
  loader.spawnOffset = kBikeSpacing;
  loader.spawnPlaces = kSpawnPlaces;
  AddOnlineWalker(scene);
  ScreenKit world(scene, "CanvasDunia", 1);
  AddDayAndNight(world, {.daylight = town.daylight}, room.riding, {.inRoom = true});
  AddStraightRace(scene);
  AddRoomWardrobe(scene, room.riding, AddRoomPaint(scene, room.riding));
  BindWayHome(room, loader, [&loader] { GoHome(loader); });
}

}  // namespace palun
