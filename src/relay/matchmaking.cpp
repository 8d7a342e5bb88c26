// The relay's lobbies and rooms.
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "relay/relay.h"

namespace palun {
namespace {

// Tried on an empty set, as the merge reports whether the result keeps to the limits.
bool FitsLimits(const NetProperties& properties) {
  NetProperties empty;
  return wire::MergeProperties(empty, properties);
}

}  // namespace

void Relay::Answer(Connection& from, const wire::JoinLobby& request) {
  // Charged before the checks, so refused requests use up the allowance too.
  from.messages.spent += wire::kMatchmakingCost;
  if (from.room || !wire::IsValidName(request.lobby.name)) return;
  from.lobby = request.lobby;
  from.wantsList = true;
  SendListIfDue(from);
}

// A whole list is the largest answer there is, so asking again and again only gets the next one later.
void Relay::SendListIfDue(Connection& to) {
  // wantsList stays set when this returns early, and KeepHouse tries again until the list is due.
  if (!to.wantsList || !to.lobby || now_ < to.nextList || to.backlog > kMostBehind ||
      !to.listBytes.IsWithin(wire::kListInterval)) {
    return;
  }
  to.wantsList = false;
  to.nextList = now_ + wire::kListInterval;
  Send(to, wire::LobbyJoined{*to.lobby});
  std::vector<const RelayRoom*> listed;
  for (const auto& [name, room] : to.world->rooms) {
    if (room.IsListedIn(*to.lobby)) listed.push_back(&room);
  }
  const auto shown = std::min(listed.size(), wire::kMaxRoomsPerList);
  // Rooms that can be joined go first, so the cut at `shown` leaves out the others before them.
  std::stable_partition(listed.begin(), listed.end(), std::mem_fn(&RelayRoom::CanBeJoined));
  std::vector<RoomReport> reports;
  reports.reserve(shown);
  for (size_t i = 0; i < shown; ++i) reports.push_back(listed[i]->Report());
  // The bytes count against the same allowance as the changes from PublishNews.
  to.listBytes.spent += static_cast<double>(SendReports({&to.peer, 1}, *to.world, reports));
}

void Relay::Answer(Connection& from, const wire::EnterRoom& request) {
  from.messages.spent += wire::kMatchmakingCost;
  // JoinOrCreate is settled here, by whether the room exists, so Enter knows just two cases.
  const bool creating =
      request.mode == wire::EnterMode::Create ||
      (request.mode == wire::EnterMode::JoinOrCreate && !from.world->rooms.contains(request.name));
  if (const Result<> entered = Enter(from, request, creating); !entered) {
    Send(from, wire::RoomRefused{creating, entered.Error()});
    Note(from, fmt::format("was refused a room: {}", entered.Error()));
  }
}

void Relay::Answer(Connection& from, const wire::LeaveRoom&) {
  if (!from.room) return;
  LeaveRoom(from);
  Send(from, wire::RoomLeft{});
}

Result<> Relay::Enter(Connection& from, const wire::EnterRoom& request, bool creating) {
  if (from.room) return Failure{"Already in a room"};
  if (!wire::IsValidName(request.name) || !wire::IsValidName(request.lobby.name)) {
    return Failure{"Room name is too long or not valid"};
  }
  if (!wire::IsValidNickname(request.nickname)) return Failure{"Nickname is too long or not valid"};
  if (!FitsLimits(request.options.properties) || !FitsLimits(request.playerProperties)) {
    return Failure{"Too many properties"};
  }

  World& world = *from.world;
  // Only a creator may leave the name empty. A join with an empty name finds no room.
  const std::string name = creating && request.name.empty() ? NameNewRoom(world) : request.name;
  // One test for both cases: creating fails if the name is taken (true == true), joining if it is
  // not (false == false).
  if (world.rooms.contains(name) == creating) {
    return Failure{creating ? "A room with this name already exists" : "Room does not exist"};
  }
  RelayRoom& room =
      world.rooms.try_emplace(name, *transport_, name, request.options, request.lobby).first->second;
  // A new room always takes its creator, so none is ever left empty.
  const Result<int> actor =
      room.Enter(from.peer, {0, from.identity.userId, request.nickname, request.playerProperties});
  if (!actor) return Failure{actor.Error()};

  // Points into world.rooms, so the entry must stay while it has members; LeaveRoom erases it
  // after the last.
  from.room = &room;
  from.actor = *actor;
  // In a room there is no lobby and no room news; after leaving, the game must ask for a lobby
  // again.
  from.lobby.reset();
  NoteChange(world, room);
  // An unlisted room's name is its key, so it stays out of the log.
  Note(from,
       fmt::format("{} {} as '{}'", creating ? "created" : "joined",
                   room.IsListedIn(room.Lobby()) ? "'" + name + "'" : "a private room", request.nickname));
  return {};
}

void Relay::LeaveRoom(Connection& connection) {
  // Cleared first, so a second call, as from Release after the player has left, does nothing.
  RelayRoom* room = std::exchange(connection.room, nullptr);
  if (!room) return;
  room->Leave(connection.actor);
  // Must come before the erase below, since it reports the room from its present state, be it
  // empty.
  NoteChange(*connection.world, *room);
  Note(connection, "left their room");
  if (room->IsEmpty()) connection.world->rooms.erase(std::string(room->Name()));
}

std::string Relay::NameNewRoom(const World& world) {
  for (;;) {
    // Tries again if the name is taken. The result is 16 hexadecimal digits, with leading zeros.
    std::string name = fmt::format("{:016x}", random_.Next());
    if (!world.rooms.contains(name)) return name;
  }
}

void Relay::NoteChange(World& world, const RelayRoom& room) {
  if (!room.IsListedIn(room.Lobby())) return;
  // Leaves one report for each room, its latest: three joins between two notices become one entry.
  std::erase_if(world.news, [&](const auto& item) {
    return item.first == room.Lobby() && item.second.name == room.Name();
  });
  world.news.emplace_back(room.Lobby(), room.Report());
}

size_t Relay::SendReports(std::span<const PeerId> to, const World& world,
                          const std::vector<RoomReport>& reports) {
  // Counts unlisted rooms as well.
  const auto roomCount = static_cast<int>(world.rooms.size());
  size_t bytes = 0;
  auto next = reports.begin();
  // Runs once even without reports, so a lobby with no rooms still gets an answer. The sum is what
  // one receiver is sent, whatever the number of peers.
  do {
    const auto end = next + std::min<ptrdiff_t>(wire::kMaxReportsPerNotice, reports.end() - next);
    const std::string notice = wire::EncodeNotice(wire::RoomList{roomCount, {next, end}});
    transport_->Send(to, notice, Delivery::Reliable);
    bytes += notice.size();
    next = end;
  } while (next != reports.end());
  return bytes;
}

void Relay::PublishNews() {
  // Everybody in one lobby of one world hears the same changes, so they are written once for all of them.
  struct Audience {
    const World* world = nullptr;
    const NetLobby* lobby = nullptr;
    std::vector<Connection*> members;
  };
  std::vector<Audience> audiences;
  for (const std::unique_ptr<Connection>& slot : connections_) {
    if (!slot) continue;
    Connection& connection = *slot;
    // A lobby is set only after the greeting gave the connection a world, and Release clears both,
    // so world is not null here.
    if (!connection.lobby || connection.wantsList || connection.world->news.empty()) continue;
    // Whoever is behind, or has had their share, gets the whole list later instead of every change.
    if (connection.backlog > kMostBehind || !connection.listBytes.IsWithin(wire::kListInterval)) {
      connection.wantsList = true;
      continue;
    }
    auto audience = std::ranges::find_if(audiences, [&](const Audience& a) {
      return a.world == connection.world && *a.lobby == *connection.lobby;
    });
    // `lobby` points into the first member's connection, which this function leaves as it is.
    if (audience == audiences.end())
      audience = audiences.insert(audiences.end(), {connection.world, &*connection.lobby});
    audience->members.push_back(&connection);
  }
  for (const Audience& audience : audiences) {
    std::vector<RoomReport> reports;
    for (const auto& [lobby, report] : audience.world->news) {
      if (lobby == *audience.lobby) reports.push_back(report);
    }
    if (reports.empty()) continue;
    // So many changes say more than the whole list, which is shorter and comes at its own pace.
    if (reports.size() > wire::kMaxRoomsPerList) {
      for (Connection* member : audience.members) member->wantsList = true;
      continue;
    }
    std::vector<PeerId> peers;
    for (const Connection* member : audience.members) peers.push_back(member->peer);
    const auto bytes = static_cast<double>(SendReports(peers, *audience.world, reports));
    // Each member is charged in full, though the notices were written once.
    for (Connection* member : audience.members) member->listBytes.spent += bytes;
  }
  // Cleared even where nobody listened; whoever joins a lobby later gets the whole list.
  for (auto& [id, world] : worlds_) world.news.clear();
}

}  // namespace palun
