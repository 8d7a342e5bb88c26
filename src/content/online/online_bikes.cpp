#include "content/online/online_bikes.h"

#include "appearance/costume/data_kostum_photon.h"
#include "content/online/name_tag.h"
#include "content/riding/arcade_bikes.h"
#include "content/world/free_ride.h"
#include "content/world/walker.h"
#include "engine/app.h"
#include "engine/net/net_client.h"
#include "modes/online/room/player_presence.h"
#include "rider/cameras/cameras_online.h"
#include "rider/player_modes/mount_online.h"
#include "rider/walker/walker_online.h"

namespace palun {
namespace {

constexpr float kWalkerTagHeight = 2.05f;  // metres, over the walker's head

// What a player's bike needs in a room besides riding: getting off and on, where that is allowed, the
// showcase, and the keeper of its owner's vlog camera state, which the riding screen's area tells.
void EquipForRoom(const PlayerBike& bike, const RoomRiding& room) {
  Object& root = bike.controller.Self();
  if (room.walking) {
    auto& mount = root.Add<AdjustFootPositionPhoton>();
    mount.motorbikeRigidbody = bike.controller.bikeReferences.BikeRb;
    // The walker puts on what the rider wears now.
    mount.brnRxkingKostum = root.Get<DataKostumPhoton>();
  }
  AddShowcase(bike, true);
  root.Add<CameraTouchControlMotorPhoton>();
}

// A copy of the walker is moved by its owner's states, not by its own controller: this gives its legs the
// pace at which it is seen to go.
class StrideAsSeen : public Component {
 public:
  void OnUpdate(float dt) override {
    if (!Self().IsRemote() || !animator || dt <= 0) return;
    const Vec3 position = Self().Position();
    const float speed = Length((position - last_) * Vec3(1, 0, 1)) / dt;
    last_ = position;
    pace_ = Lerp(pace_, speed, Clamp01(dt * kEasing));
    animator->SetParameter("pace", pace_);
    animator->SetParameter("moving", pace_ > kStill ? 1 : 0);
  }
  void OnStart() override { last_ = Self().Position(); }

  Handle<Animator> animator;

 private:
  static constexpr float kEasing = 8;    // per second
  static constexpr float kStill = 0.3f;  // m/s

  Vec3 last_ = kZero;
  float pace_ = 0;
};

void BuildOnlineWalker(Object& root) {
  root.Add<NetworkView>();
  const Person person = BuildWalker(root.Add<JUCharacterControllerPhoton>());
  auto& dresser = root.Add<DataKostumPhoton>();
  static_cast<CostumeLists&>(dresser) = person.costumes;
  dresser.expectsHelmetButtons = false;
  root.Add<NaikMotorPlayerPhoton>();
  root.Add<AnimationEmotPhoton>().animController = person.animator;
  // The copies go where the owner's walker is, and walk as it does.
  root.Add<PlayerSync>().animator = person.animator;
  root.Add<StrideAsSeen>().animator = person.animator;
  AddNameTag(root, kWalkerTagHeight);
}

}  // namespace

std::vector<Motor> AddOnlineBikes(Scene& scene, const RoomRiding& room) {
  std::vector<Motor> bikes =
      PlayerBikeCatalogue([room](const PlayerBike& bike) { EquipForRoom(bike, room); }, Riding::InRoom);
  NetObjects& objects = scene.GetApp().Service<NetClient>().Objects();
  for (const Motor& bike : bikes) objects.AddTemplate(bike.motorTemplate);
  return bikes;
}

void AddOnlineWalker(Scene& scene) {
  scene.GetApp().Service<NetClient>().Objects().AddTemplate(
      {AdjustFootPositionPhoton::kWalkerTemplate, BuildOnlineWalker});
}

}  // namespace palun
