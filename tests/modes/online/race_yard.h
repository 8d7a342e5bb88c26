// Two or three real games in the ranked room, and a plain race strip in place of the real one: boxes for
// bikes, which the tests put where they like.
#pragma once

#include "content/online/online_race.h"
#include "engine/net/net_client.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/ui/screen_kit.h"
#include "modes/online/ranked/race_manager_mabar.h"
#include "modes/world/mode_malam_photon.h"
#include "playthrough/playthrough.h"
#include "support/test_app.h"

namespace palun {

inline constexpr Vec3 kOffTheStart{0, 0, -20};  // metres; the start area is at the origin
inline constexpr Vec3 kOnTheStart{0, 0, 0};
inline constexpr Vec3 kOnTheFinish{0, 0, 100};

class KartSpawner : public Component {
 public:
  void OnStart() override {
    NetClient& net = Net(*this);
    if (net.InRoom())
      net.Objects().Instantiate("Kart", {kOffTheStart + kRight * float(net.LocalPlayer().actor)});
  }
};

inline void BuildKart(Object& root) {
  root.SetTag("PlayerMotor").layer = Layer::PlayerMotor;
  root.Add<NetworkView>();
  root.Add<RigidBody>().isKinematic = true;
  root.Add<BoxCollider>(Vec3(0.6f, 1.2f, 2));
  Object& headlight = root.AddChild("Biled", {0, 1, 1});
  headlight.Add<Light>().SetEnabled(false);
  headlight.AddChild("LampuJauh").Add<Light>();
}

inline void BuildRaceYard(Scene& scene) {
  scene.GetApp().Service<NetClient>().Objects().AddTemplate({"Kart", BuildKart});
  scene.AddObject("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 400));
  ScreenKit riding(scene, "CanvasMotor");
  riding.Button("Gas", Icon::Throttle).At(Anchor::BottomRight);
  riding.Button("Rem", Icon::Down).At(Anchor::BottomLeft);
  AddOnlineRace(scene, {kOnTheStart}, {kOnTheFinish});
  scene.AddObject("Spawner").Add<KartSpawner>();

  Object& clock = scene.AddObject("Siang Malam");
  clock.Add<NetworkView>().sceneId = 1;
  auto& cycle = clock.Add<ModeMalamPhoton>();
  auto& sun = clock.AddChild("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  cycle.directionalLight = sun;
  cycle.environment = clock.Add<Environment>();
}

class RaceYardTest : public ::testing::Test {
 protected:
  RaceYardTest()
      : run({.prepare = [](App& app) {
          app.AddScene("InGameMabarRace", BuildRaceYard);
          app.AddScene("InGameMabar", BuildRaceYard);
        }}) {}

  void Play(const std::string& script) {
    const Result<> played = run.Run(script);
    if (!played) throw std::runtime_error(played.Error());
  }
  void Wait(float seconds) { Play(fmt::format("wait {}", seconds)); }
  App& As(const std::string& name) {
    Play("player " + name);
    return run.Game();
  }
  // In "RankedScene" of the first server.
  App& Connect(const std::string& name) {
    Play(fmt::format(
        "player {0}\n set PlayerNickname \"{0}\"\n start Sarvo-Launcher\n tap Server1\n"
        "expect within 5 text \"Koneksi Berhasil\"\n tap Ranked\n expect within 5 scene RankedScene",
        name));
    return run.Game();
  }
  // In the waiting room.
  App& Queue(const std::string& name) {
    App& game = Connect(name);
    Play("tap Ready\n expect within 5 scene TemporaryRoom");
    return game;
  }
  // Both in the ranked room and on the strip; they are not ready in any waiting room.
  void RaceBetween(const std::string& first, const std::string& second) {
    Queue(first), Queue(second);
    for (const std::string* name : {&first, &second}) {
      Play("player " + *name);
      Net(run.Game()).LoadLevel("InGameMabarRace");
    }
    Wait(0.5f);
  }

  static NetClient& Net(App& game) { return game.Service<NetClient>(); }
  static const std::string& Id(App& game) { return Net(game).LocalPlayer().userId; }
  static RaceManagerMabar& Race(App& game) { return *game.GetScene().FindOfType<RaceManagerMabar>(); }
  // The local player's own kart first, then the others' copies.
  static Object& Kart(App& game, size_t i) { return *game.GetScene().FindAllWithTag("PlayerMotor").at(i); }
  void Put(App& game, size_t kart, Vec3 where) {
    Kart(game, kart).SetPosition(where);
    Wait(0.1f);
  }

  Playthrough run;
};

}  // namespace palun
