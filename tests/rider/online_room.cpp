/*
 * Runs several games in one process against one relay, so that a test can see what one player's
 * actions do on another's client. A join makes an app, registers its scene builders and loads a
 * scene, and only then connects, enters the room and instantiates a bike from the template that
 * the builder registered. Frames must run between the network steps, because the shared loop is
 * what advances games and relay. The furnishing hooks are read while a scene is built, so tests
 * set them before joining.
 */
#include "rider/online_room.h"

#include "appearance/costume/data_kostum_photon.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "rider/player_modes/mount_online.h"

namespace palun {
namespace {

constexpr float kBikesApart = 3;  // metres along x, by actor number

// The template keeps the copy of the hook that it got when the scene was built. The hook runs
// last, so it can reach the standard components.
void AddBikeTemplate(NetObjects& objects, const std::function<void(Object&)>& furnish) {
  objects.AddTemplate({"Bike", [furnish](Object& root) {
                         root.SetTag("PlayerMotor");
                         root.Add<NetworkView>();
                         auto& body = root.Add<RigidBody>();
                         // Both colliders are triggers and would not hold the bike up, so gravity
                         // stays off.
                         body.useGravity = false;
                         root.Add<BoxCollider>(Vec3(0.8f, 1.2f, 2)).isTrigger = true;
                         root.Add<StandingBike>();
                         root.AddChild("Motor").SetTag("Motor").Add<SphereCollider>(0.3f).isTrigger = true;
                         root.AddChild("Rider").AddChild("T-Pose").SetTag("Tpose");
                         auto& mount = root.Add<AdjustFootPositionPhoton>();
                         mount.motorbikeRigidbody = body;
                         mount.brnRxkingKostum = root.Add<DataKostumPhoton>();
                         if (furnish) furnish(root);
                       }});
}

void AddWalkerTemplate(NetObjects& objects, const std::function<void(Object&)>& furnish) {
  objects.AddTemplate({AdjustFootPositionPhoton::kWalkerTemplate, [furnish](Object& root) {
                         root.SetTag("PlayerWalk");
                         root.Add<NetworkView>();
                         root.Add<NaikMotorPlayerPhoton>();
                         root.Add<DataKostumPhoton>();
                         if (furnish) furnish(root);
                       }});
}

void AddScreens(Scene& scene) {
  scene.AddObject("CanvasUIMobile").AddChild("Turun").Add<Button>();
  Object& walking = scene.AddObject("KOVAR Default User Interface").SetActive(false);
  walking.Add<DetectorScriptPhoton>();
  walking.AddChild("Enter The Vehicle Button (1)").SetActive(false).Add<Button>();
  scene.AddObject("Main Camera (1)");
  for (const char* support : {"JU Input Manager", "Game Manager", "Camera Controller"}) {
    scene.AddObject(support).SetActive(false);
  }
}

}  // namespace

AdjustFootPositionPhoton& RoomPlayer::Mount() const {
  return *Bikes().at(0)->Get<AdjustFootPositionPhoton>();
}

// Raises the click directly without asking whether the button is active, so one in a hidden canvas
// can be tapped too.
void RoomPlayer::Tap(std::string_view button) const { Named(button).Get<Button>()->onClick.Raise(); }

OnlineRoom::OnlineRoom() {
  // Port 0 lets the system pick a free port; the real address is read back below for the clients.
  auto started = Relay::Start({address_, 32, {}});
  if (!started) throw std::runtime_error(started.Error());
  relay_ = std::move(*started);
  address_ = relay_->Address();
}

void OnlineRoom::AddScenes(RoomPlayer& player) {
  for (const char* name : {"InGameMabar", "InGameMabarRace"}) {
    player.app->AddScene(name, [this, &player](Scene& scene) {
      AddBikeTemplate(player.net->Objects(), furnishBike);
      AddWalkerTemplate(player.net->Objects(), furnishWalker);
      AddScreens(scene);
      if (furnish) furnish(scene);
    });
  }
}

RoomPlayer& OnlineRoom::Join(const std::string& nickname, const std::string& scene) {
  // A deque keeps references to its elements valid as it grows at the end; scene builders and
  // callers hold such references.
  RoomPlayer& player = players_.emplace_back(RoomPlayer{MakeTestApp()});
  player.net = &player.app->Service<NetClient>();
  AddScenes(player);
  player.app->LoadScene(scene);
  player.net->locateRelay = [this](std::string_view) { return address_; };
  player.net->applicationId = "world";
  player.net->SetNickname(nickname);
  player.net->Connect();
  Run();
  player.net->JoinOrCreateRoom("Room");
  Run();
  // The actor number is read only after the join has had its frames: actor 2 starts at x = 6.
  const float x = kBikesApart * static_cast<float>(player.net->LocalPlayer().actor);
  player.net->Objects().Instantiate("Bike", {{x, 0, 0}});
  Run();
  return player;
}

void OnlineRoom::Run(float seconds) {
  // Rounded, since the quotient may be slightly off: 0.3 s gives 18 frames. What the relay does in
  // its update reaches a game in the next frame at the earliest.
  for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
    for (RoomPlayer& player : players_) player.app->RunFrame(kFrame);
    relay_->Update(kFrame);
  }
}

}  // namespace palun
