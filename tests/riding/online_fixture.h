// Games that ride the same room: a real relay on loopback, and a yard with a floor and the online bike.
#pragma once

#include <deque>

#include "content/riding/arcade_bikes.h"
#include "engine/net/net_client.h"
#include "engine/physics/physics.h"
#include "relay/relay.h"
#include "riding/arcade/online_bike.h"
#include "support/riding_test.h"

namespace palun {

// `equip` adds what a test needs beside the bike: rider, crash, showcase.
inline Template OnlineBikeTemplate(
    std::function<void(ArcadeBikeControllerProPhoton&, const ArcadeBikeParts&)> equip = {}) {
  return {"OnlineBike", [equip](Object& root) {
            root.SetTag("PlayerMotor").layer = Layer::Player;
            root.Add<NetworkView>();
            auto& controller = root.Add<ArcadeBikeControllerProPhoton>();
            const ArcadeBikeParts parts = BuildArcadeBike(controller, 0);
            parts.body->SetTag("Motor");
            controller.bikeInput = {{Key::W}, {Key::S}, {Key::Space}, {Key::A}, {Key::D}, {Key::LeftShift}};
            if (equip) equip(controller, parts);
          }};
}

class OnlineRideTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  struct Rider {
    std::unique_ptr<App> app;
    NetClient* net = nullptr;
    Handle<ArcadeBikeControllerProPhoton> bike;  // its own

    Scene& GetScene() const { return app->GetScene(); }
    // The copy of another rider's bike in this game.
    ArcadeBikeControllerProPhoton& CopyOf(const Rider& other) const {
      for (auto* found : GetScene().FindAllOfType<ArcadeBikeControllerProPhoton>(Include::Hidden)) {
        if (found->View()->Id() == other.bike->View()->Id()) return *found;
      }
      throw std::runtime_error("no copy");
    }
  };

  OnlineRideTest() {
    auto started = Relay::Start({.address = {.port = 0}});
    if (!started) throw std::runtime_error(started.Error());
    relay = std::move(*started);
  }

  // In the room, on its own bike at `start`.
  Rider& Join(Vec3 start = kZero, const std::function<void(App&)>& prepare = {}) {
    Rider& rider = riders.emplace_back(Rider{MakeTestApp()});
    NetClient& net = *(rider.net = &rider.app->Service<NetClient>());
    rider.app->AddScene("Yard", [this, &net](Scene& scene) {
      AddPlain(scene);
      net.Objects().AddTemplate(OnlineBikeTemplate(equip));
      if (build) build(scene);
    });
    rider.app->LoadScene("Yard");
    if (prepare) prepare(*rider.app);
    net.locateRelay = [this](std::string_view) { return relay->Address(); };
    net.applicationId = "world";
    net.SetNickname(fmt::format("Rider{}", riders.size()));
    net.Connect();
    Run(0.3f);
    net.JoinOrCreateRoom("Room");
    Run(0.3f);
    rider.bike =
        net.Objects().Instantiate("OnlineBike", {start, kIdentity})->Get<ArcadeBikeControllerProPhoton>();
    Run(0.5f);
    return rider;
  }

  // Every game a frame at a time, with `each` after every frame.
  void Run(float seconds, const std::function<void()>& each = {}) {
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
      for (Rider& rider : riders) rider.app->RunFrame(kFrame);
      relay->Update(kFrame);
      if (each) each();
    }
  }

  std::function<void(ArcadeBikeControllerProPhoton&, const ArcadeBikeParts&)> equip;
  std::function<void(Scene&)> build;
  std::unique_ptr<Relay> relay;
  std::deque<Rider> riders;
};

}  // namespace palun
