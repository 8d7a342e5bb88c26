// "InGameMabarRace": the strip, where the two players of a ranked room race each other.
#include "appearance/loading/load_item_modifan_mabar.h"
#include "content/online/online_bikes.h"
#include "content/online/online_race.h"
#include "content/online/room_riding.h"
#include "content/places/race_strip.h"
#include "content/scenes/scenes.h"
#include "engine/net/net_client.h"
#include "modes/online/ranked/race_manager_mabar.h"

namespace palun {
namespace {

constexpr float kLaneWidth = 1.7f;    // metres between bikes side by side
constexpr float kBehindTheLine = 3;   // where the front row stands
constexpr int kLanes = 4;             // side by side, within the barriers
constexpr float kRowSpacing = 3;      // metres between rows, should a room hold more than four
constexpr Vec3 kStartArea{10, 4, 9};  // the box about the middle of the grid

// Puts the local player's bike on the grid by its place among the room's players, so that however the
// actor numbers run, every bike stands in the start area beside the others. The first two places are
// where the loader puts the first two actors.
class StartingGrid : public Component {
 public:
  void OnStart() override {
    const NetClient& net = Net(*this);
    Object* bike = GetScene().FindWithTag("PlayerMotor");
    if (!net.InRoom() || !bike || bike->IsRemote()) return;
    const auto& players = net.CurrentRoom().players;
    const auto place = static_cast<int>(
        std::ranges::find(players, net.LocalPlayer().actor, &NetPlayer::actor) - players.begin());
    bike->SetPosition(
        Self().ToWorldPoint({kLaneWidth * float(place % kLanes), 0, -kRowSpacing * float(place / kLanes)}));
  }
};

}  // namespace

void BuildOnlineRaceScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
  const RaceStripLayout strip = BuildRaceStrip(scene);
  const RoomRiding room = AddRoomRiding(scene, {.canGetOff = false});
  loader.listMotors = AddOnlineBikes(scene, room);
  const Vec3 firstBike =
      strip.start.position + strip.start.rotation * Vec3(-1.5f * kLaneWidth, 0, -kBehindTheLine);
  loader.spawnPosition = scene.AddObject("Start", firstBike, strip.start.rotation);
  loader.spawnOffset = kLaneWidth;
  loader.spawnPosition->Add<StartingGrid>();

  const Pose startArea{strip.start.position + strip.start.rotation * Vec3(0, 0, -kBehindTheLine - 1.5f),
                       strip.start.rotation};
  RaceManagerMabar& race = AddOnlineRace(scene, startArea, strip.finish, {.startSize = kStartArea});
  BindWayHome(room, race, &RaceManagerMabar::ReturnToGameshop);
}

}  // namespace palun
