/*
 * Runs a relay, whole games and raw peers in one test process and moves them forward together. The
 * Add functions set somebody up and then call Run, because requests and answers travel only while
 * frames pass. Record turns the client's signals into lines of text that a test can compare.
 * Players and peers live in deques, so the references handed out stay valid as more are added.
 */
#include "support/net_fixture.h"

#include "support/server_process.h"

#include <thread>

namespace palun {
namespace {

// The handlers keep a reference to `player`, which must therefore stay where it is. They hold
// `note` by value, since the local one is gone when this function returns.
void Record(TestPlayer& player) {
  NetClient& net = *player.net;
  const auto note = [&player](std::string line) { player.events.push_back(std::move(line)); };
  net.connected.Add(net, [=] { note("connected"); });
  net.disconnected.Add(net, [=](DisconnectCause cause) { note(fmt::format("lost {}", ToString(cause))); });
  net.createdRoom.Add(net, [=] { note("created"); });
  net.joinedRoom.Add(net, [=] { note("joined"); });
  net.leftRoom.Add(net, [=] { note("left"); });
  net.createRoomFailed.Add(net, [=](const std::string& why) { note("not created: " + why); });
  net.joinRoomFailed.Add(net, [=](const std::string& why) { note("not joined: " + why); });
  net.playerEntered.Add(net, [=](const NetPlayer& other) { note(other.nickname + " entered"); });
  net.playerLeft.Add(net, [=](const NetPlayer& other) { note(other.nickname + " left"); });
  net.masterClientChanged.Add(net, [=](const NetPlayer& master) { note(master.nickname + " is master"); });
  net.playerPropertiesChanged.Add(
      net, [=](const NetPlayer& who, const NetProperties&) { note(who.nickname + " changed"); });
  net.eventReceived.Add(
      net, [=](const RoomEvent& event) { note(fmt::format("event {} from {}", event.code, event.sender)); });
  // Keeps the latest report under each room's name; a room missing from a later list is not
  // removed here.
  net.roomListUpdated.Add(net, [&player](const std::vector<RoomReport>& reports) {
    for (const RoomReport& report : reports) player.rooms[report.name] = report;
  });
}

}  // namespace

// Takes in all that has arrived. `closed` stays set once a closing was seen, and bytes that do not
// decode as a notice are dropped.
void RawPeer::Poll() {
  while (const auto arrival = transport->Poll()) {
    closed = closed || arrival->kind == Transport::Arrival::Kind::Closed;
    if (auto notice = wire::DecodeNotice(arrival->bytes)) received.push_back(std::move(*notice));
  }
}

void NetTest::StartRelay(int maxPlayers) {
  // The old relay must go first, since the new one listens on the same address. The first start
  // asks for port 0 and stores the port it was given, so a later start comes back where the
  // clients expect it.
  relay.reset();
  auto started =
      Relay::Start({address, maxPlayers, [this](std::string_view line) { relayLog.emplace_back(line); },
                    RelayThreadsUnderTest()});
  if (!started) throw std::runtime_error(started.Error());
  relay = std::move(*started);
  address = relay->Address();
}

TestPlayer& NetTest::AddPlayer(const std::string& nickname, const std::string& applicationId,
                               const AppOptions& options) {
  TestPlayer& player = players.emplace_back(TestPlayer{.app = MakeTestApp(options)});
  NetClient& net = *(player.net = &player.app->Service<NetClient>());
  // The template is registered as the scene is built, so it is known before the client connects.
  player.app->AddScene("Yard", [&net](Scene&) {
    net.Objects().AddTemplate({"Probe", [](Object& root) { root.Add<Probe>(), root.Add<NetworkView>(); }});
  });
  player.app->LoadScene("Yard");
  // Recording starts before Connect, or the "connected" line could be missed.
  Record(player);
  // Reads `address` when asked, so a connection made after a restart of the relay finds the
  // current one.
  net.locateRelay = [this](std::string_view) { return address; };
  net.applicationId = applicationId;
  net.SetNickname(nickname);
  net.Connect();
  Run();
  return player;
}

TestPlayer& NetTest::AddMember(const std::string& nickname) {
  TestPlayer& player = AddPlayer(nickname);
  player.net->JoinOrCreateRoom("Room");
  Run();
  // The test begins with an empty list, without the lines for connecting and joining.
  player.events.clear();
  return player;
}

RawPeer& NetTest::AddRawPeer(uint32_t version) {
  RawPeer& peer = rawPeers.emplace_back(RawPeer{.transport = std::move(*Transport::Dial(address, version))});
  Run(0.1f);
  return peer;
}

RawPeer& NetTest::AddRawMember(const std::string& userId) {
  RawPeer& peer = AddRawPeer();
  // "world" is also the default application of AddPlayer, so raw members and players meet in the
  // same "Room".
  peer.Send(wire::Hello{"world", userId});
  peer.Send(wire::EnterRoom{.mode = wire::EnterMode::JoinOrCreate, .name = "Room", .nickname = userId});
  // On a busy machine the relay's threads may take longer than a tenth of a second to let it in.
  for (int wait = 0; wait < 20 && peer.All<wire::RoomEntered>().empty(); ++wait) Run(0.1f);
  return peer;
}

void NetTest::Run(float seconds) {
  // Rounds to whole frames: the default 0.25 seconds makes 15 and 0.1 makes 6. A player whose app
  // is gone and a missing relay are skipped, so a test may drop either and go on.
  for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
    for (TestPlayer& player : players) {
      if (player.app) player.app->RunFrame(kFrame);
    }
    for (RawPeer& peer : rawPeers) peer.Poll();
    // The relay's network threads take in what was sent, and send out what it answered, in real time.
    const auto letThreadsCatchUp = [] {
      if (RelayThreadsUnderTest() > 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    letThreadsCatchUp();
    if (relay) relay->Update(kFrame);
    letThreadsCatchUp();
  }
}

}  // namespace palun
