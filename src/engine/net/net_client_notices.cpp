// What the client does with the relay's messages. It does not count on the relay being honest either: a
// message that does not fit the present state is ignored.
#include "engine/net/net_client.h"

namespace palun {
namespace {

// However many players the relay says are in a room, no more than fit are believed.
int Capacity(const NetRoom& room) {
  // A limit of 0 or less means that the room sets none, and the wire's own limit applies.
  return room.maxPlayers > 0 ? std::min(room.maxPlayers, wire::kMaxRoomPlayers) : wire::kMaxRoomPlayers;
}

}  // namespace

// Sorts messages by their shape at compile time. One with a sender must come from a player in the
// current room, so the handlers may look that player up without a check. What NetObjects can apply
// goes there, except this client's own, which took effect when it was sent; the rest, own events
// included, goes to the Apply functions here.
void NetClient::Dispatch(const wire::Notice& notice) {
  const auto handle = [&](const auto& message) {
    if constexpr (requires { message.sender; }) {
      if (!InRoom() || !FindPlayer(message.sender)) return;
    }
    if constexpr (requires { objects_.Apply(message); }) {
      if (message.sender != local_.actor) objects_.Apply(message);
    } else if constexpr (requires { Apply(message); }) {
      Apply(message);
    }
  };
  std::visit(handle, notice);
}

void NetClient::Apply(const wire::Welcome& notice) {
  if (phase_ != Phase::Connecting) return;
  phase_ = Phase::Outside;
  roomCount_ = notice.roomCount;
  connected.Raise();
}

void NetClient::Apply(const wire::LobbyJoined& notice) {
  // The answer may arrive after the player has already asked to enter a room, hence Entering.
  if (phase_ != Phase::Outside && phase_ != Phase::Entering) return;
  lobby_ = notice.lobby;
  joinedLobby.Raise();
}

void NetClient::Apply(const wire::RoomList& notice) {
  if (!InLobby()) return;
  roomCount_ = notice.roomCount;
  roomListUpdated.Raise(notice.reports);
}

void NetClient::Apply(const wire::RoomEntered& notice) {
  const std::vector<NetPlayer>& players = notice.room.players;
  // The list must hold this client's actor exactly once, or the lookup that writes local_ into it
  // could find nothing.
  if (phase_ != Phase::Entering || notice.actor <= 0 || std::ssize(players) > Capacity(notice.room) ||
      std::ranges::count(players, notice.actor, &NetPlayer::actor) != 1) {
    return;
  }
  phase_ = Phase::InRoom;
  lobby_.reset();
  room_ = notice.room;
  local_.actor = notice.actor;
  *EditPlayer(local_.actor) = local_;
  if (notice.created) createdRoom.Raise();
  // A handler of createdRoom may have left again or disconnected.
  if (InRoom()) joinedRoom.Raise();
}

void NetClient::Apply(const wire::RoomRefused& notice) {
  if (phase_ != Phase::Entering) return;
  phase_ = Phase::Outside;
  (notice.creating ? createRoomFailed : joinRoomFailed).Raise(notice.message);
}

void NetClient::Apply(const wire::RoomLeft&) {
  if (phase_ != Phase::Leaving) return;
  phase_ = Phase::Outside;
  leftRoom.Raise();
  // A handler of leftRoom may already be on its way into another room.
  if (phase_ == Phase::Outside) connected.Raise();
}

void NetClient::Apply(const wire::PlayerEntered& notice) {
  const NetPlayer& player = notice.player;
  if (!InRoom() || player.actor <= 0 || FindPlayer(player.actor) ||
      std::ssize(room_.players) >= Capacity(room_)) {
    return;
  }
  room_.players.push_back(player);
  // Passes the notice's player, not the list's, because a handler that leaves the room empties the
  // list.
  playerEntered.Raise(player);
}

void NetClient::Apply(const wire::PlayerLeft& notice) {
  if (!FindPlayer(notice.actor) || notice.actor == local_.actor) return;
  // A copy, as the entry is erased before playerLeft is raised. Handlers thus see the room without
  // the leaver and with its new master.
  const NetPlayer leaver = *FindPlayer(notice.actor);
  objects_.Release([&](wire::ViewId id) { return id.owner == leaver.actor; });
  std::erase_if(room_.players, [&](const NetPlayer& player) { return player.actor == leaver.actor; });
  // If actor 1 was master and the notice names 2, exchange returns 1 and the room was handed over;
  // if it names 1 again, nothing changed.
  const bool handedOver = std::exchange(room_.masterActor, notice.masterActor) != notice.masterActor;
  playerLeft.Raise(leaver);
  if (handedOver && MasterClient()) masterClientChanged.Raise(NetPlayer(*MasterClient()));
}

void NetClient::Apply(const wire::SetNickname& notice) {
  // The own name was set when it was sent, and an echo could undo a newer one.
  if (notice.sender != local_.actor) RenameLocally(notice.sender, notice.nickname);
}

void NetClient::Apply(const wire::SetProperties& notice) {
  NetPlayer& player = *EditPlayer(notice.sender);
  // The local player's hold already, and may have changed again since.
  if (player.actor != local_.actor && !wire::MergeProperties(player.properties, notice.changes)) return;
  playerPropertiesChanged.Raise(NetPlayer(player), notice.changes);
}

void NetClient::Apply(const wire::RaiseEvent& notice) {
  // A code of 256 would otherwise wrap round to 0 and pass for another event.
  if (!std::in_range<uint8_t>(notice.code)) return;
  eventReceived.Raise({static_cast<uint8_t>(notice.code), notice.content, notice.sender});
}

}  // namespace palun
