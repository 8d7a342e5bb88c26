#pragma once

#include "engine/net/net_client.h"
#include "relay/relay.h"
#include "support/test_app.h"

namespace palun {

// A networked component that keeps what it is told.
class Probe : public Component, public Networked {
 public:
  Vec3 place = kZero;
  int statesRead = 0;
  std::vector<std::string> heard;
  bool mineAtCreation = false;

  void OnCreate() override { mineAtCreation = IsMine(); }
  void DeclareCalls(NetworkView& view) override {
    view.OnCall("Paint", *this, &Probe::Paint);
    view.OnCall("Fit", *this, &Probe::Fit);
    view.OnCall("Honk", *this, &Probe::Honk, Callers::Anyone);
  }
  void WriteStream(NetStream& stream) override { stream.Write(place, 1.0f); }
  void ReadStream(const NetStream& stream) override {
    float one = 0;
    statesRead += stream.Read(place, one);
  }

 private:
  void Paint(int colour) { heard.push_back(fmt::format("paint {}", colour)); }
  void Fit(const std::string& part, float size) { heard.push_back(fmt::format("fit {} {}", part, size)); }
  void Honk() { heard.push_back(fmt::format("honk from {}", View()->Sender()->actor)); }
};

// A whole game that writes down the client's events.
struct TestPlayer {
  std::unique_ptr<App> app;
  NetClient* net = nullptr;
  std::vector<std::string> events;
  std::map<std::string, RoomReport> rooms;

  std::vector<Probe*> Probes() const { return app->GetScene().FindAllOfType<Probe>(); }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
};

// Somebody who speaks to the relay without the client's manners.
struct RawPeer {
  std::unique_ptr<Transport> transport;
  std::vector<wire::Notice> received;
  bool closed = false;

  void Send(const wire::Request& request) { SendBytes(wire::EncodeRequest(request)); }
  void SendBytes(std::string_view bytes) { transport->Send(0, bytes, Delivery::Reliable); }
  void Poll();
  template <class T>
  std::vector<T> All() const {
    std::vector<T> found;
    for (const wire::Notice& notice : received) {
      if (const T* match = std::get_if<T>(&notice)) found.push_back(*match);
    }
    return found;
  }
};

// A real relay on a free loopback port, and games that advance together with it.
class NetTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  NetTest() { StartRelay(); }

  void StartRelay(int maxPlayers = 32);
  // Connected, in the scene "Yard", which knows the template "Probe".
  TestPlayer& AddPlayer(const std::string& nickname, const std::string& applicationId = "world",
                        const AppOptions& options = {});
  // The same, in the room "Room".
  TestPlayer& AddMember(const std::string& nickname);
  RawPeer& AddRawPeer(uint32_t version = wire::kVersion);
  RawPeer& AddRawMember(const std::string& userId);
  void Run(float seconds = 0.25f);

  NetAddress address{.port = 0};
  std::vector<std::string> relayLog;
  std::unique_ptr<Relay> relay;
  std::deque<TestPlayer> players;
  std::deque<RawPeer> rawPeers;
};

}  // namespace palun
