/*
 * Keeps one room's membership and relays its traffic. Enter seats a player, and from then on the
 * Pass overloads check each message against limits and ownership, encode it once and hand the
 * bytes to Broadcast. Spawns and buffered calls are also stored under one shared running order,
 * which ReplayTo uses to bring a newcomer up to date. Seats and members are parallel arrays: a
 * place found in one indexes the other, so both must change together.
 */
#include "relay/relay_room.h"

#include <algorithm>
#include <array>
#include <limits>

namespace palun {

RelayRoom::RelayRoom(Transport& transport, std::string name, RoomOptions options, NetLobby lobby)
    : transport_(transport), name_(std::move(name)), options_(std::move(options)), lobby_(std::move(lobby)) {
  // Zero, a negative number or one above the limit all become the limit. Broadcast fills a fixed
  // array of that size, so Enter must never be able to seat more.
  if (options_.maxPlayers <= 0 || options_.maxPlayers > wire::kMaxRoomPlayers) {
    options_.maxPlayers = wire::kMaxRoomPlayers;
  }
}

bool RelayRoom::CanBeJoined() const { return options_.open && std::ssize(members_) < options_.maxPlayers; }

// A sender without a seat is not subtracted: with four seats a member reaches three others, an
// outsider all four.
int RelayRoom::Receivers(int sender) const {
  return static_cast<int>(seats_.size()) - (PlaceOf(sender) ? 1 : 0);
}

void RelayRoom::SetBehind(int actor, bool behind) {
  if (const std::optional<size_t> place = PlaceOf(actor)) seats_[*place].behind = behind;
}

bool RelayRoom::IsListedIn(const NetLobby& lobby) const {
  return options_.visible && lobby_.kind == LobbyKind::Listed && lobby_ == lobby;
}

RoomReport RelayRoom::Report() const {
  RoomReport report{.name = name_,
                    .removed = IsEmpty(),
                    .open = options_.open,
                    .visible = options_.visible,
                    .playerCount = static_cast<int>(members_.size()),
                    .maxPlayers = options_.maxPlayers};
  // Every lobby member gets each report, so the room's creator does not get to make them large.
  for (const std::string& key : options_.listedProperties) {
    // A listed key that the room has no property for is skipped. One that would push the set over
    // the size limit is taken out again and the loop goes on, so a smaller property later in the
    // list may still fit.
    const auto found = options_.properties.find(key);
    if (found == options_.properties.end()) continue;
    report.properties.insert(*found);
    if (wire::SizeOf(report.properties) > wire::kMaxListedPropertiesSize) report.properties.erase(key);
  }
  return report;
}

Result<int> RelayRoom::Enter(PeerId peer, NetPlayer player) {
  // Actor numbers start at 1 and are never reused, so zero here means that nobody has entered yet.
  // The first to enter gets in even when the options say closed, and is told that they created the
  // room.
  const bool created = lastActor_ == 0;
  if ((!options_.open && !created) || lastActor_ == std::numeric_limits<int>::max()) {
    return Failure{"Room is closed"};
  }
  if (std::ssize(members_) >= options_.maxPlayers) return Failure{"Room is full"};
  for (const Member& member : members_) {
    if (member.player.userId == player.userId) return Failure{"Your user id is already in this room"};
  }

  // The number is taken only after every refusal has been ruled out, so a failed entry changes
  // nothing.
  const int actor = player.actor = ++lastActor_;
  // Sent before the newcomer has a seat, so only those already here get it. The newcomer learns of
  // everyone, themselves included, from RoomEntered below.
  Broadcast(wire::EncodeNotice(wire::PlayerEntered{player}), kNobody);
  seats_.push_back({actor, peer});
  members_.push_back({std::move(player)});

  NetRoom room{name_, options_.maxPlayers, options_.properties, MasterActor()};
  for (const Member& member : members_) room.players.push_back(member.player);
  transport_.Send(peer, wire::EncodeNotice(wire::RoomEntered{created, actor, room}), Delivery::Reliable);
  // Must follow RoomEntered, so that the newcomer knows the room and its players before any of
  // their objects and calls arrive.
  ReplayTo(peer);
  return actor;
}

void RelayRoom::Leave(int actor) {
  if (const std::optional<size_t> place = PlaceOf(actor)) {
    seats_.erase(seats_.begin() + static_cast<ptrdiff_t>(*place));
    members_.erase(members_.begin() + static_cast<ptrdiff_t>(*place));
  }
  // The leaver's own calls went with their member entry. This removes what the others had buffered
  // on the leaver's objects, which a newcomer could no longer place.
  ForgetCallsTo(actor, std::nullopt);
  // By now the seat is gone, so MasterActor names the successor: if 1 leaves a room of 1, 3 and 4,
  // the message says 3. In an emptied room it is kNobody.
  Broadcast(wire::EncodeNotice(wire::PlayerLeft{actor, MasterActor()}), kNobody);
}

Result<> RelayRoom::Pass(const wire::SetNickname& message) {
  if (!wire::IsValidNickname(message.nickname)) return Failure{"invalid nickname"};
  SenderOf(message.sender).player.nickname = message.nickname;
  Broadcast(wire::EncodeNotice(message), message.sender);
  return {};
}

Result<> RelayRoom::Pass(const wire::SetProperties& message) {
  if (!wire::MergeProperties(SenderOf(message.sender).player.properties, message.changes)) {
    return Failure{"too many properties"};
  }
  // Unlike a nickname, the change goes back to its sender too. kNobody is 0, which no actor has,
  // so nobody is left out.
  Broadcast(wire::EncodeNotice(message), kNobody);
  return {};
}

Result<> RelayRoom::Pass(const wire::RaiseEvent& message) {
  if (!std::in_range<uint8_t>(message.code)) return Failure{"invalid event code"};
  Broadcast(wire::EncodeNotice(message), message.toSender ? kNobody : message.sender);
  return {};
}

Result<> RelayRoom::Pass(const wire::Spawn& message) {
  std::map<int, Kept>& objects = SenderOf(message.sender).objects;
  // Object numbers are unique per sender, not per room. Reusing one that is still spawned is a
  // failure, while one that was despawned is free again.
  if (!wire::IsValidName(message.templateName) || objects.contains(message.object)) {
    return Failure{"invalid object"};
  }
  if (objects.size() >= wire::kMaxObjectsPerPlayer) return Failure{"too many objects"};
  const Kept& kept = objects[message.object] = {nextOrder_++, wire::EncodeNotice(message)};
  Broadcast(kept.bytes, message.sender);
  return {};
}

Result<> RelayRoom::Pass(const wire::Despawn& message) {
  // Despawning an object that is not there counts as success and is not passed on.
  if (SenderOf(message.sender).objects.erase(message.object) == 0) return {};
  ForgetCallsTo(message.sender, message.object);
  Broadcast(wire::EncodeNotice(message), message.sender);
  return {};
}

Result<> RelayRoom::Pass(const wire::Call& message) {
  if (!wire::IsValidName(message.method)) return Failure{"invalid method name"};
  // The object or the receiver may have gone while the call was on its way.
  if (!Exists(message.view)) return {};
  const std::string bytes = wire::EncodeNotice(message);
  // A call to one receiver is never kept for newcomers, even if it is marked as buffered.
  if (message.receiver != wire::Call::kOthers) {
    if (const std::optional<size_t> place = PlaceOf(message.receiver))
      transport_.Send(seats_[*place].peer, bytes, Delivery::Reliable);
    return {};
  }
  if (message.buffered) {
    if (bytes.size() > wire::kMaxBufferedCallSize) return Failure{"buffered call too large"};
    std::vector<BufferedCall>& calls = SenderOf(message.sender).calls;
    // Added before the limit is checked, so that the new call itself counts as a repeat and can
    // supersede an older one. If every kept call has a different view or method, nothing can go
    // and the sender fails.
    calls.push_back({{nextOrder_++, bytes}, message.view, message.method});
    if (calls.size() > wire::kMaxBufferedCallsPerPlayer && !DropSupersededCall(calls)) {
      return Failure{"too many buffered calls"};
    }
  }
  Broadcast(bytes, message.sender);
  return {};
}

Result<> RelayRoom::Pass(const wire::State& message) {
  // Views of the scene belong to whoever is master at the moment, so the right to send their state
  // moves on when the master leaves. A state from anyone but the owner is dropped without a
  // failure.
  const int owner = message.view.owner == wire::kSceneOwner ? MasterActor() : message.view.owner;
  if (owner == message.sender && Exists(message.view)) {
    Broadcast(wire::EncodeNotice(message), message.sender, Delivery::Sequenced);
  }
  return {};
}

std::optional<size_t> RelayRoom::PlaceOf(int actor) const {
  for (size_t place = 0; place < seats_.size(); ++place) {
    if (seats_[place].actor == actor) return place;
  }
  return std::nullopt;
}

bool RelayRoom::Exists(const wire::ViewId& view) const {
  if (view.owner == wire::kSceneOwner) return true;
  const std::optional<size_t> owner = PlaceOf(view.owner);
  return owner && members_[*owner].objects.contains(view.object);
}

void RelayRoom::Broadcast(std::string_view bytes, int except, Delivery delivery) {
  std::array<PeerId, wire::kMaxRoomPlayers> peers;
  size_t count = 0;
  for (const Seat& seat : seats_) {
    // A state for whoever is behind would only wait behind the rest, and the next one replaces it.
    if (seat.actor != except && !(seat.behind && delivery == Delivery::Sequenced)) peers[count++] = seat.peer;
  }
  transport_.Send({peers.data(), count}, bytes, delivery);
}

// Spawns and calls of all members are merged by order number, so a spawn arrives before the calls
// made on it, whoever made them. The numbers are unique, so there are no ties. The pointers hold
// because nothing is added or removed before the sending ends.
void RelayRoom::ReplayTo(PeerId peer) {
  std::vector<const Kept*> history;
  for (const Member& member : members_) {
    for (const auto& [object, spawn] : member.objects) history.push_back(&spawn);
    for (const BufferedCall& call : member.calls) history.push_back(&call);
  }
  std::ranges::sort(history, {}, &Kept::order);
  for (const Kept* kept : history) transport_.Send(peer, kept->bytes, Delivery::Reliable);
}

void RelayRoom::ForgetCallsTo(int owner, std::optional<int> object) {
  for (Member& member : members_) {
    std::erase_if(member.calls, [&](const BufferedCall& call) {
      return call.view.owner == owner && (!object || call.view.object == *object);
    });
  }
}

// Makes room by dropping the oldest call of the method that was repeated most. So the last call of every
// method on every view always stays, and a busy method does not eat the history of the quiet ones.
bool RelayRoom::DropSupersededCall(std::vector<BufferedCall>& calls) {
  // Walks from newest to oldest, counting for each call how many later ones share its view and
  // method. For A A B the counts from the end are 0, 0, 1, so the first A goes. Only a higher
  // count replaces the choice, so A B A B loses its first B.
  std::map<std::pair<wire::ViewId, std::string_view>, int> laterCalls;
  int most = 0;
  auto oldest = calls.end();
  for (auto call = calls.end(); call != calls.begin();) {
    --call;
    const int later = laterCalls[{call->view, call->method}]++;
    if (later > most) most = later, oldest = call;
  }
  if (oldest == calls.end()) return false;
  calls.erase(oldest);
  return true;
}

}  // namespace palun
