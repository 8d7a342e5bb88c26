#pragma once

#include "engine/net/net_client.h"
#include "relay/relay.h"
#include "riding/arcade/arcade_bike.h"
#include "support/test_app.h"

namespace palun {

class AdjustFootPositionPhoton;

// A bike that stands where it is put: the get-off rule only reads its wheelie flag.
class StandingBike : public ArcadeBike {
 public:
  void OnCreate() override {}

 protected:
  void AddTurning(int /*input*/, float /*dt*/) override {}
};

// One game in the room, in a small town that has the screens and support objects that the online player modes
// look for by name.
struct RoomPlayer {
  std::unique_ptr<App> app;
  NetClient* net = nullptr;

  Scene& GetScene() const { return app->GetScene(); }
  Object& Named(std::string_view name) const { return *GetScene().Find(name, Include::Hidden); }
  // Its own first, as the engine searches.
  std::vector<Object*> Bikes() const { return GetScene().FindAllWithTag("PlayerMotor"); }
  std::vector<Object*> Walkers() const { return GetScene().FindAllWithTag("PlayerWalk"); }
  AdjustFootPositionPhoton& Mount() const;
  void Tap(std::string_view button) const;
};

// A relay on a free loopback port, and games that join its one room and advance together.
class OnlineRoom : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  OnlineRoom();

  // In the room and in that scene, on a bike of its own.
  RoomPlayer& Join(const std::string& nickname, const std::string& scene = "InGameMabar");
  void Run(float seconds = 0.3f);

  // Called by each scene's builder after the standard objects: tests add their own here.
  std::function<void(Scene&)> furnish;
  std::function<void(Object& walker)> furnishWalker;
  std::function<void(Object& bike)> furnishBike;

 private:
  void AddScenes(RoomPlayer& player);

  std::unique_ptr<Relay> relay_;
  NetAddress address_{.port = 0};
  std::deque<RoomPlayer> players_;
};

}  // namespace palun
