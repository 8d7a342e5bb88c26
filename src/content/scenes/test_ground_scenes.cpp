/*
 * Builds three test scenes on the same ground: one wheeled bike, the same bike in an online room,
 * and a switcher between three arcade bikes. Online, a waiting canvas connects, joins a fixed
 * room, spawns the player's bike and then hides itself. In the switcher scene, a component checks
 * each frame which bike is shown and points the shared riding screen at it.
 */
#include "catalogue/keys.h"
#include "content/online/servers.h"
#include "content/riding/arcade_bikes.h"
#include "content/scenes/scenes.h"
#include "content/screens/riding_screen.h"
#include "content/test_grounds/test_grounds.h"
#include "engine/app.h"
#include "engine/net/net_client.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_kit.h"
#include "engine/ui/text.h"
#include "rider/cameras/camera_touch_control.h"
#include "rider/crash/reset_bike.h"
#include "riding/arcade/bike_switcher.h"
#include "riding/arcade/player_bike.h"
#include "riding/riding_hud.h"

namespace palun {
namespace {

// The template is registered and instantiated under this name, so both uses must match.
constexpr char kOnlineBike[] = "WheeledBike";

// Joins the test ground's room, and puts the player on a bike there. It shows until then.
class TestRoomJoiner : public Component {
 public:
  // The handlers are added before Connect, so that no event can arrive without a listener.
  // Connecting leads to joining, and joining to Spawn; a failure at either step is shown in the
  // status text.
  void OnStart() override {
    NetClient& net = Net(*this);
    net.applicationId = kServerIds.front();
    // Every player asks for the same room name, so the first creates the room and later ones join
    // it.
    net.connected.Add(*this, [&net] { net.JoinOrCreateRoom("TestTrack", {.visible = false}); });
    net.joinedRoom.Add(*this, &TestRoomJoiner::Spawn);
    net.joinRoomFailed.Add(*this, [this](const std::string& reason) { status->SetText(reason); });
    net.disconnected.Add(*this, [this, &net](DisconnectCause) { status->SetText(net.DisconnectMessage()); });
    net.SetNickname(Store().GetString(keys::kPlayerNickname, "Pemain"));
    net.Connect();
  }
  // The garage button only loads another scene, so the connection is closed here.
  void OnDestroy() override { Net(*this).Disconnect(); }

  Handle<Text> status;

 private:
  void Spawn() {
    // Actor numbers start at 1. Actors 1 to 6 stand 2 m apart from x = -5 to x = 5, and actor 7 is
    // back at -5.
    const auto lane = static_cast<float>((Net(*this).LocalPlayer().actor - 1) % 6);
    Object* bike = Net(*this).Objects().Instantiate(kOnlineBike, {kRight * (2 * lane - 5)});
    // Without a bike the waiting canvas stays, so the player can still go back to the garage.
    if (!bike) return;
    GetScene().Build([&] { AddWheeledBikeScreen(*bike); });
    // Hides the whole waiting canvas, including the camera that is its child, now that the bike
    // has its own screen.
    Self().SetActive(false);
  }
};

// Keeps the riding screen's drag area, lowering switch and reset on the bike that is shown.
class FollowShownBike : public Component {
 public:
  void OnUpdate(float /*dt*/) override {
    Object& bike = Self().Get<BikeSwitcher>()->GetCurrentBike()->Self();
    // Relinking is needed only when the bike changes. The flag forces the first pass even if the
    // screen already holds this bike, since the other links may not be set yet.
    if (screen.hud->Motornya == &bike && linked_) return;
    linked_ = true;
    auto& area = *screen.canvas->GetInChildren<VlogCameraControl>();
    // Must come before the cameras are replaced, while the area still refers to the previous
    // bike's.
    area.LeaveVlog();
    area.cameraControl = bike.GetInChildren<TurnableCamera>(Include::Hidden);
    area.cameraVlog = bike.FindDescendant("CameraVlog");
    screen.hud->ShowBike(bike);
    GetScene().Instance<ResetBike>()->bikeObject = bike;
  }

  RidingScreen screen;

 private:
  bool linked_ = false;
};

}  // namespace

void BuildTestTrackScene(Scene& scene) {
  BuildTestGround(scene);
  Object& bike = scene.AddObject("WheeledBike");
  BuildWheeledBike(bike, false);
  AddWheeledBikeScreen(bike);
}

void BuildOnlineTestTrackScene(Scene& scene) {
  BuildTestGround(scene);
  // Registered while the scene is built, before the joiner starts and can ask for a bike.
  scene.GetApp().Service<NetClient>().Objects().AddTemplate(
      {kOnlineBike, [](Object& root) { BuildWheeledBike(root, true); }});
  ScreenKit ui(scene, "CanvasMenunggu");
  ui.Root().AddChild("Kamera", {0, 2, -5}).Add<Camera>();
  auto& joiner = ui.Root().Add<TestRoomJoiner>();
  ui.Panel("Status", [&] {
      joiner.status = ui.Label("Teks", "Menghubungkan...").Wrapped();
      ui.Button("Garage", Icon::Home, "Garasi").OnClick(joiner, [&scene] {
        scene.GetApp().LoadScene("GameShop");
      });
    }).Size(480, 0);
}

void BuildSwitcherScene(Scene& scene) {
  BuildTestGround(scene);
  const RidingScreen screen = BuildRidingScreen(scene);
  std::vector<Handle<ArcadeBikeControllerPro>> bikes;
  const std::vector<Motor> catalogue = PlayerBikeCatalogue();
  // The numbers are positions in the player's catalogue, which must therefore hold at least four
  // bikes; position 1 is passed over.
  for (const auto& [name, model] : {std::pair{"BrinmoStreet", 0}, {"BrinmoSport", 2}, {"BrinmoTrail", 3}}) {
    bikes.emplace_back(
        scene.Instantiate(catalogue[model].motorTemplate).SetName(name).Get<ArcadeBikeControllerPro>());
  }
  auto& switcher = scene.AddObject("Switcher").Add<BikeSwitcher>();
  switcher.bikes = std::move(bikes);
  // Must be on the switcher's own object, where it looks for the BikeSwitcher.
  switcher.Self().Add<FollowShownBike>().screen = screen;
  ScreenKit ui(*screen.canvas);
  ui.Row("GantiMotor", [&] {
      switcher.previousBikeButton = ui.Button("MotorSebelum", Icon::Left);
      switcher.nextBikeButton = ui.Button("MotorBerikut", Icon::Right, "Ganti motor");
    }).At(Anchor::TopLeft, {theme::kMargin, 82});
}

}  // namespace palun
