// The values and records that the game and the multiplayer service exchange.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace palun {

// What properties, remote calls, room events and streams are made of.
using NetValue = std::variant<bool, int, float, std::string, Vec3, Quat>;
using NetValues = std::vector<NetValue>;
using NetProperties = std::map<std::string, NetValue, std::less<>>;

// A missing key, or a value of another type, reads as the fallback.
template <class T>
T PropertyOr(const NetProperties& properties, std::string_view key, T fallback) {
  const auto found = properties.find(key);
  const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

struct NetPlayer {
  int actor = 0;  // from 1 in the order of joining, never reused within a room; 0 outside one
  std::string userId;
  std::string nickname;
  NetProperties properties;
};

enum class LobbyKind {
  Listed,    // its members are told about its visible rooms
  Unlisted,  // its rooms are found by name only
  kLast = Unlisted
};

// As it stands, the default lobby.
struct NetLobby {
  std::string name;
  LobbyKind kind = LobbyKind::Listed;

  bool operator==(const NetLobby&) const = default;
};

struct RoomOptions {
  int maxPlayers = 0;  // 0: as many as the relay allows
  bool open = true;
  bool visible = true;
  NetProperties properties;
  std::vector<std::string> listedProperties;  // the keys that the lobby's room list shows
};

// One line of a lobby's room list.
struct RoomReport {
  std::string name;
  bool removed = false;
  bool open = true;
  bool visible = true;
  int playerCount = 0;
  int maxPlayers = 0;
  NetProperties properties;
};

struct NetRoom {
  std::string name;
  int maxPlayers = 0;
  NetProperties properties;
  int masterActor = 0;             // the player who has been there longest
  std::vector<NetPlayer> players;  // by actor number
};

// Who gets a remote call or a room event. Buffered calls also reach whoever joins later.
enum class Receivers { All, Others, AllBuffered, OthersBuffered };

enum class DisconnectCause {
  ByClient,
  Unreachable,
  TimedOut,
  ConnectionLost,
  ServerStopped,
  ServerFull,
  WrongVersion,
  InvalidApplicationId,
  BrokeLimits,
  kLast = BrokeLimits
};

// A poor line, put on a client's own messages both ways to try the game on one. Each message is held
// `delay` seconds, give or take up to `jitter`, and `loss` is the fraction of states that never arrive.
// Reliable messages are only held, and neither kind overtakes one of its own kind.
struct SimulatedLag {
  double delay = 0;
  double jitter = 0;
  double loss = 0;

  bool IsOff() const { return delay <= 0 && jitter <= 0 && loss <= 0; }
};

// Bytes of messages that a client has handed to the network and taken from it, without the transport's
// own headers. Unreliable is states; reliable is all the rest.
struct NetTraffic {
  struct Bytes {
    uint64_t reliable = 0;
    uint64_t unreliable = 0;
    uint64_t Total() const { return reliable + unreliable; }
  };
  Bytes sent;
  Bytes received;
  // What went over the line, with the transport's headers, acknowledgements, pings and resends.
  uint64_t lineSent = 0;
  uint64_t lineReceived = 0;
};

// The enumerator's name, for the log.
std::string_view ToString(DisconnectCause cause);

}  // namespace palun
