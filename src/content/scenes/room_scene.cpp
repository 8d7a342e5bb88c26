// "InGameMabar": the town, with a figure for each player in the room.
#include "content/online/name_tag.h"
#include "content/online/room_screen.h"
#include "content/people/person.h"
#include "content/places/town.h"
#include "content/scenes/scenes.h"
#include "engine/net/net_client.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_kit.h"
#include "modes/online/room/player_presence.h"

namespace palun {
namespace {

constexpr char kFigure[] = "PlayerFigure";

void BuildFigure(Object& root) {
  const Person person = BuildPerson(root, {.helm = -1});
  AddStandingClips(*person.animator);
  root.Add<NetworkView>();
  root.Add<RigidBody>().isKinematic = true;
  root.Add<PlayerSync>();
  AddNameTag(root, 2.05f);
}

// Puts the local player's figure on the road, facing back along it, in a staggered line with the others.
class FigureSpawner : public Component {
 public:
  void OnStart() override {
    constexpr int kPlaces = 10;
    constexpr float kSpacing = 1.1f;  // metres
    NetClient& net = Net(*this);
    if (!net.InRoom()) return;
    const int place = (net.LocalPlayer().actor - 1) % kPlaces;
    const auto outwards = static_cast<float>((place + 1) / 2);
    const Vec3 offset{(place % 2 ? kSpacing : -kSpacing) * outwards, 0, outwards};
    net.Objects().Instantiate(kFigure, {Self().ToWorldPoint(offset), Self().Rotation() * Euler(0, 180, 0)});
  }
};

}  // namespace

void BuildRoomScene(Scene& scene) {
  const TownLayout town = BuildTown(scene);
  auto& net = scene.GetApp().Service<NetClient>();
  net.Objects().AddTemplate({kFigure, BuildFigure});
  Object& start = scene.AddObject("Start", town.start.position, town.start.rotation);
  auto& spawner = start.Add<FigureSpawner>();
  start.AddChild("Main Camera", {0, 1.6f, -4.2f}, Euler(2, 0, 0)).Add<Camera>().fieldOfView = 50;

  AddRoomScreen(scene);
  ScreenKit(scene, "CanvasHome")
      .Button("Garage", Icon::Home, "Garasi")
      .At(Anchor::TopLeft)
      .OnClick(spawner, [&net] {
        if (net.InRoom()) net.LeaveRoom();
        net.GetApp().LoadScene("GameShop");
      });
}

}  // namespace palun
