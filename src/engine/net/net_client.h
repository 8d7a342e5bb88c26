#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/net/net_objects.h"
#include "engine/net/wire/transport.h"
#include "engine/system.h"

namespace palun {

class Component;
class RelayLink;

struct RoomEvent {
  uint8_t code = 0;
  NetValues content;
  int sender = 0;  // actor number
};

// The game's side of the multiplayer service: connection, lobby, room and players. Requests are answered
// through the events, which are raised at the start of a frame. One that makes no sense in the present
// state is logged and returns false. It outlives scenes; reach it with Net(component).
class NetClient final : public System {
 public:
  explicit NetClient(App& app);
  ~NetClient() override;

  // Connection

  // Each application id is a world of its own, with its own lobbies and rooms.
  std::string applicationId;
  // Where the relay of an application id is. Asked on every Connect; unset, it is on this device.
  std::function<NetAddress(std::string_view applicationId)> locateRelay;
  int sendRate = 30;           // how often per second what is queued leaves
  int serializationRate = 10;  // how often per second the views write their state

  // Drops a connection that exists already.
  void Connect();
  // Raises `disconnected` at once, unless there was no connection.
  void Disconnect();
  bool IsConnecting() const { return phase_ == Phase::Connecting; }
  bool IsConnected() const { return phase_ > Phase::Connecting; }
  // Connected, and not on the way into or out of a room.
  bool IsReady() const { return phase_ == Phase::Outside || phase_ == Phase::InRoom; }
  // Why the last connection ended, in words for the player; empty when the player ended it.
  const std::string& DisconnectMessage() const { return disconnectMessage_; }

  // For trying the game on a poor line: from now on, on this connection and the next ones. False, with
  // the reason in the log, for a negative or endless time or a loss outside 0..1.
  bool SetSimulatedLag(const SimulatedLag& lag);
  const SimulatedLag& GetSimulatedLag() const { return lag_; }
  // Since the game started, over all its connections.
  const NetTraffic& Traffic() const { return traffic_; }

  Event<> connected;  // also after leaving a room, when lobbies and rooms can be joined again
  Event<DisconnectCause> disconnected;

  // Lobby

  // Every time, the whole room list follows; after that its changes.
  bool JoinLobby(const NetLobby& lobby = {});
  bool InLobby() const { return lobby_.has_value(); }
  std::string LobbyName() const { return lobby_ ? lobby_->name : ""; }
  // All the rooms of the application id, as of the last list.
  int RoomCount() const { return roomCount_; }

  Event<> joinedLobby;
  Event<const std::vector<RoomReport>&> roomListUpdated;

  // Room

  // With an empty name the relay makes one up.
  bool CreateRoom(std::string name, RoomOptions options = {}, NetLobby lobby = {});
  bool JoinRoom(std::string name);
  bool JoinOrCreateRoom(std::string name, RoomOptions options = {}, NetLobby lobby = {});
  // No place is kept: whoever comes back is a new actor.
  bool LeaveRoom();
  bool InRoom() const { return phase_ == Phase::InRoom; }
  // Empty outside a room.
  const NetRoom& CurrentRoom() const { return room_; }

  Event<> createdRoom;  // followed by joinedRoom
  Event<> joinedRoom;
  Event<> leftRoom;
  Event<const std::string&> createRoomFailed, joinRoomFailed;

  // Players. The pointers hold until the next frame.

  // Its user id stays with the data folder; its nickname and properties go along into every room.
  const NetPlayer& LocalPlayer() const;
  const NetPlayer* FindPlayer(int actor) const;
  const NetPlayer* MasterClient() const { return FindPlayer(room_.masterActor); }
  bool IsMasterClient() const { return InRoom() && room_.masterActor == local_.actor; }
  bool SetNickname(std::string nickname);
  // They hold here at once. In a room, playerPropertiesChanged follows on every client, this one too.
  bool SetPlayerProperties(const NetProperties& changes);
  // Changes what this client calls a player, and tells nobody.
  void RenameLocally(int actor, std::string nickname);

  Event<const NetPlayer&> playerEntered, playerLeft, masterClientChanged;
  Event<const NetPlayer&, const NetProperties&> playerPropertiesChanged;

  // Messages and objects

  // Reliable, and never buffered. The sender gets its own event by way of the relay, like the others.
  bool RaiseEvent(uint8_t code, NetValues content, Receivers receivers = Receivers::All);
  Event<const RoomEvent&> eventReceived;

  NetObjects& Objects() { return objects_; }
  // Loads a scene and holds back all messages until its components have started. Each client loads for
  // itself: nobody follows the master client.
  void LoadLevel(std::string_view scene);

  void OnReceive() override;
  void OnPresent() override;
  void OnSceneUnloading() override { objects_.templates_.clear(); }
  void OnQuit() override { Disconnect(); }

 private:
  friend class NetObjects;
  friend class NetworkView;

  enum class Phase { Offline, Connecting, Outside, Entering, InRoom, Leaving };

  bool Expect(Phase phase, std::string_view action) const;
  bool Enter(wire::EnterRoom request);
  bool Send(const wire::Request& request);
  bool SendToRoom(const wire::Request& request) { return InRoom() && Send(request); }
  void Close(DisconnectCause cause, std::string message);
  void ForgetRoom();
  NetPlayer* EditPlayer(int actor) { return const_cast<NetPlayer*>(FindPlayer(actor)); }

  void Dispatch(const wire::Notice& notice);
  void Apply(const wire::Welcome& notice);
  void Apply(const wire::LobbyJoined& notice);
  void Apply(const wire::RoomList& notice);
  void Apply(const wire::RoomEntered& notice);
  void Apply(const wire::RoomRefused& notice);
  void Apply(const wire::RoomLeft& notice);
  void Apply(const wire::PlayerEntered& notice);
  void Apply(const wire::PlayerLeft& notice);
  void Apply(const wire::SetNickname& notice);
  void Apply(const wire::SetProperties& notice);
  void Apply(const wire::RaiseEvent& notice);

  std::unique_ptr<RelayLink> link_;
  Phase phase_ = Phase::Offline;
  std::string disconnectMessage_;
  std::optional<NetLobby> lobby_;
  int roomCount_ = 0;
  NetRoom room_;
  mutable NetPlayer local_;  // its user id is made on first use
  NetObjects objects_{*this};
  SimulatedLag lag_;
  NetTraffic traffic_;
  bool holding_ = false;
  double untilSend_ = 0;
  double untilStates_ = 0;
};

NetClient& Net(const Component& component);

}  // namespace palun
