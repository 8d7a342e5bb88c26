#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/math/random.h"
#include "relay/relay_room.h"

namespace palun {

struct RelayOptions {
  NetAddress address;  // port 0 takes any free one
  int maxPlayers = 1000;
  std::function<void(std::string_view line)> log;  // joins, leaves and refusals
  // Threads for the network, which share the players out between them. The relay's own work stays in one.
  int threads = 1;
};

// The room server. It knows nothing of the game and trusts nobody: it keeps lobbies and rooms, stamps
// each message with its sender, checks rights and limits, and passes it on. It has no clock of its own,
// and no thread but those of the network when it is given more than one. Destroying it tells the players
// that the server has stopped.
class Relay {
 public:
  // Connections beyond maxPlayers, so that latecomers can be told that the server is full.
  static constexpr int kSpareConnections = 64;
  static constexpr int kMostPlayers = Transport::kMaxPeers - kSpareConnections;

  static Result<std::unique_ptr<Relay>> Start(RelayOptions options);

  // Answers everything that has arrived, `seconds` after the previous call.
  void Update(double seconds);
  // Updates in real time until `keepRunning` says no.
  void Run(const std::function<bool()>& keepRunning);

  NetAddress Address() const { return {options_.address.host, transport_->Port()}; }
  int PlayerCount() const { return playerCount_; }

 private:
  using PeerId = Transport::PeerId;

  // Bytes. A member with more than this still to take gets no states, and a lobby member no lists, until
  // they have taken it.
  static constexpr size_t kMostBehind = 64 * 1024;

  // The players and rooms of one application id, who see nothing of any other.
  struct World {
    std::map<std::string, RelayRoom> rooms;
    // Changes to listed rooms since the last round of reports.
    std::vector<std::pair<NetLobby, RoomReport>> news;
    int players = 0;
  };
  // What is left of a rate limit.
  struct Allowance {
    double perSecond = 0;
    double spent = 0;

    void Refill(double seconds) { spent = std::max(0.0, spent - perSecond * seconds); }
    bool IsWithin(double seconds) const { return spent <= perSecond * seconds; }
  };
  struct Connection {
    PeerId peer = 0;
    uint64_t serial = 0;  // in the order of opening
    double deadline = 0;  // it is dropped then, unless it is heard from
    bool dismissed = false;
    Allowance messages{wire::kMessagesPerSecond};
    Allowance bytes{wire::kBytesPerSecond};
    Allowance roomBytes{wire::kRoomBytesPerSecond};  // counted for every member that gets them
    Allowance listBytes{wire::kListBytesPerSecond};
    size_t backlog = 0;  // bytes, as of the last housekeeping

    wire::Hello identity;
    World* world = nullptr;  // from its Hello on
    std::optional<NetLobby> lobby;
    bool wantsList = false;  // the whole list, as soon as it may have one
    double nextList = 0;
    RelayRoom* room = nullptr;
    int actor = 0;
  };

  // A connection that has yet to say who it is.
  struct Greeting {
    PeerId peer = 0;
    uint64_t serial = 0;
    uint32_t host = 0;
  };

  Relay(RelayOptions options, std::unique_ptr<Transport> transport);

  // Connections
  Connection* Find(PeerId peer) const;
  void Open(PeerId peer, uint32_t version);
  void MakeRoomToGreet(uint32_t host);
  void Drop(PeerId peer);
  void Receive(Connection& from, std::string_view bytes);
  void Dismiss(Connection& connection, DisconnectCause cause, const std::string& message);
  void Release(Connection& connection);
  void KeepHouse(double seconds);
  void Send(const Connection& to, const wire::Notice& notice);
  void Note(const Connection& about, std::string_view what) const;

  // Requests
  void Answer(Connection& from, const wire::Hello& hello);
  void Answer(Connection& from, const wire::Ping& ping);
  void Answer(Connection& from, const wire::JoinLobby& request);
  void Answer(Connection& from, const wire::EnterRoom& request);
  void Answer(Connection& from, const wire::LeaveRoom& request);

  // Rooms and their lists
  Result<> Enter(Connection& from, const wire::EnterRoom& request, bool creating);
  void LeaveRoom(Connection& connection);
  std::string NameNewRoom(const World& world);
  static void NoteChange(World& world, const RelayRoom& room);
  // Returns the bytes that each of them was sent.
  size_t SendReports(std::span<const PeerId> to, const World& world, const std::vector<RoomReport>& reports);
  void SendListIfDue(Connection& to);
  void PublishNews();

  RelayOptions options_;
  std::unique_ptr<Transport> transport_;
  // By peer number, which the transport keeps small and reuses: a state's sender is found without hashing.
  std::vector<std::unique_ptr<Connection>> connections_;
  std::deque<Greeting> greetings_;  // oldest first; some may have greeted or gone since
  uint64_t opened_ = 0;
  std::map<std::string, World> worlds_;
  Random random_;
  int playerCount_ = 0;
  double now_ = 0;
  double lastHousekeeping_ = 0;
  double lastTrim_ = 0;
};

}  // namespace palun
