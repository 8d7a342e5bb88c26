// "InGameMabarRace": the strip, where the two players of a ranked room race each other from either side
// of its middle.
#include "appearance/loading/load_item_modifan_mabar.h"
#include "content/online/online_bikes.h"
#include "content/online/online_race.h"
#include "content/online/room_riding.h"
#include "content/places/race_strip.h"
#include "content/scenes/scenes.h"
#include "content/world/day_and_night.h"
#include "modes/online/ranked/race_manager_mabar.h"

namespace palun {
namespace {

constexpr float kLaneWidth = 1.7f;    // metres between bikes side by side
constexpr float kBehindTheLine = 3;   // where the front row stands
constexpr Vec3 kStartArea{10, 4, 9};  // the box about the middle of the grid

}  // namespace

void BuildOnlineRaceScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
  const RaceStripLayout strip = BuildRaceStrip(scene);
  const RoomRiding room = AddRoomRiding(scene, {.canGetOff = false});
  loader.listMotors = AddOnlineBikes(scene, room);
  const Vec3 firstBike =
      strip.start.position + strip.start.rotation * Vec3(-kLaneWidth / 2, 0, -kBehindTheLine);
  loader.spawnPosition = scene.AddObject("Start", firstBike, strip.start.rotation);
  loader.spawnOffset = kLaneWidth;
  // Side by side by their place in the room, whatever their actor numbers.
  loader.spawnByPlaceInRoom = true;

  const Pose startArea{strip.start.position + strip.start.rotation * Vec3(0, 0, -kBehindTheLine - 1.5f),
                       strip.start.rotation};
  RaceManagerMabar& race = AddOnlineRace(scene, startArea, strip.finish, {.startSize = kStartArea});
  BindWayHome(room, race, &RaceManagerMabar::ReturnToGameshop);
  ScreenKit world(scene, "CanvasDunia", 1);
  AddDayAndNight(world, strip.ByNight(), room.riding, {.inRoom = true});
}

}  // namespace palun
