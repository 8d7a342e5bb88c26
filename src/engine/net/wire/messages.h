// The messages between a game and the relay; docs/multiplayer.md tells the story around them. On the
// wire each is a MessagePack array: its position in Request or Notice, then its Fields.
#pragma once

#include <compare>
#include <optional>
#include <tuple>

#include "engine/net/net_types.h"
#include "engine/net/wire/limits.h"

namespace palun::wire {

// The owner of the views that belong to the scene. The master client speaks for it.
inline constexpr int kSceneOwner = 0;

struct ViewId {
  int owner = kSceneOwner;
  int object = 0;  // numbered by its owner, or by the scene
  int part = 0;    // which of the object's views, in hierarchy order

  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
  auto operator<=>(const ViewId&) const = default;
  auto Fields() { return std::tie(owner, object, part); }
};

// Both ways. The relay overwrites `sender` with the actor number of whoever really sent it.

struct Ping {
  auto Fields() { return std::tie(); }
};
struct SetNickname {
  int sender = 0;
  std::string nickname;
  auto Fields() { return std::tie(sender, nickname); }
};
struct SetProperties {
  int sender = 0;
  NetProperties changes;
  auto Fields() { return std::tie(sender, changes); }
};
struct RaiseEvent {
  int sender = 0;
  int code = 0;
  bool toSender = true;
  NetValues content;
  auto Fields() { return std::tie(sender, code, toSender, content); }
};
struct Spawn {
  int sender = 0;
  int object = 0;
  std::string templateName;
  Pose pose;
  NetValues data;
  auto Fields() { return std::tie(sender, object, templateName, pose.position, pose.rotation, data); }
};
struct Despawn {
  int sender = 0;
  int object = 0;
  auto Fields() { return std::tie(sender, object); }
};
struct Call {
  static constexpr int kOthers = 0;

  int sender = 0;
  ViewId view;
  std::string method;
  NetValues arguments;
  int receiver = kOthers;  // or one actor
  bool buffered = false;
  auto Fields() { return std::tie(sender, view, method, arguments, receiver, buffered); }
};
// The only message that travels unreliably.
struct State {
  int sender = 0;
  ViewId view;
  std::vector<NetValues> streams;  // one for each observed component
  float time = 0;                  // when it was written, by the sender's clock: seconds since it started
  auto Fields() { return std::tie(sender, view, streams, time); }
};

// From a game to the relay.

struct Hello {
  std::string applicationId;
  std::string userId;
  auto Fields() { return std::tie(applicationId, userId); }
};
struct JoinLobby {
  NetLobby lobby;
  auto Fields() { return std::tie(lobby); }
};
enum class EnterMode { Create, Join, JoinOrCreate, kLast = JoinOrCreate };
struct EnterRoom {
  EnterMode mode = EnterMode::Join;
  std::string name;  // empty: the relay names the new room
  RoomOptions options;
  NetLobby lobby;
  std::string nickname;
  NetProperties playerProperties;
  auto Fields() { return std::tie(mode, name, options, lobby, nickname, playerProperties); }
};
struct LeaveRoom {
  auto Fields() { return std::tie(); }
};

// From the relay to a game.

// The last message of a connection. Its place and shape never change, so every version can read it.
struct Goodbye {
  DisconnectCause cause = DisconnectCause::ConnectionLost;
  std::string message;
  auto Fields() { return std::tie(cause, message); }
};
struct Welcome {
  int roomCount = 0;
  auto Fields() { return std::tie(roomCount); }
};
struct LobbyJoined {
  NetLobby lobby;
  auto Fields() { return std::tie(lobby); }
};
struct RoomList {
  int roomCount = 0;
  std::vector<RoomReport> reports;
  auto Fields() { return std::tie(roomCount, reports); }
};
struct RoomEntered {
  bool created = false;
  int actor = 0;
  NetRoom room;
  auto Fields() { return std::tie(created, actor, room); }
};
struct RoomRefused {
  bool creating = false;
  std::string message;
  auto Fields() { return std::tie(creating, message); }
};
struct RoomLeft {
  auto Fields() { return std::tie(); }
};
struct PlayerEntered {
  NetPlayer player;
  auto Fields() { return std::tie(player); }
};
struct PlayerLeft {
  int actor = 0;
  int masterActor = 0;
  auto Fields() { return std::tie(actor, masterActor); }
};

using Request = std::variant<Hello, Ping, JoinLobby, EnterRoom, LeaveRoom, SetNickname, SetProperties,
                             RaiseEvent, Spawn, Despawn, Call, State>;
using Notice = std::variant<Goodbye, Ping, Welcome, LobbyJoined, RoomList, RoomEntered, RoomRefused, RoomLeft,
                            PlayerEntered, PlayerLeft, SetNickname, SetProperties, RaiseEvent, Spawn, Despawn,
                            Call, State>;

std::string EncodeRequest(const Request& request);
std::string EncodeNotice(const Notice& notice);

// Empty for anything but one whole message of the right shape, within the limits, with valid UTF-8 in
// its texts and finite numbers throughout.
std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Notice> DecodeNotice(std::string_view bytes);

// Short enough, valid UTF-8, and free of control characters, which could forge lines in a list or a log.
bool IsValidName(std::string_view name);
// A valid name of at most kMaxNicknameLength characters.
bool IsValidNickname(std::string_view nickname);
// The bytes that the table takes in a message.
size_t SizeOf(const NetProperties& table);
// Applies all the changes, or none when the table would outgrow its limits.
bool MergeProperties(NetProperties& table, const NetProperties& changes);

}  // namespace palun::wire
