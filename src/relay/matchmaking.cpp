// The relay's lobbies and rooms.
#include <fmt/format.h>

#include <algorithm>

#include "relay/relay.h"

namespace palun {
namespace {

bool FitsLimits(const NetProperties& properties) {
  NetProperties empty;
  return wire::MergeProperties(empty, properties);
}

}  // namespace

void Relay::Answer(Connection& from, const wire::JoinLobby& request) {
  from.messages.spent += wire::kMatchmakingCost;
  if (from.room || !wire::IsValidName(request.lobby.name)) return;
  from.lobby = request.lobby;
  from.wantsList = true;
  SendListIfDue(from);
}

// A whole list is the largest answer there is, so asking again and again only gets the next one later.
void Relay::SendListIfDue(Connection& to) {
  if (!to.wantsList || !to.lobby || now_ < to.nextList || to.backlog > kMostBehind) return;
  to.wantsList = false;
  to.nextList = now_ + wire::kListInterval;
  Send(to, wire::LobbyJoined{*to.lobby});
  std::vector<const RelayRoom*> listed;
  for (const auto& [name, room] : to.world->rooms) {
    if (room.IsListedIn(*to.lobby)) listed.push_back(&room);
  }
  const auto shown = std::min(listed.size(), wire::kMaxRoomsPerList);
  std::ranges::stable_partition(listed, &RelayRoom::CanBeJoined);
  std::vector<RoomReport> reports;
  reports.reserve(shown);
  for (size_t i = 0; i < shown; ++i) reports.push_back(listed[i]->Report());
  SendReports(to, reports);
}

void Relay::Answer(Connection& from, const wire::EnterRoom& request) {
  from.messages.spent += wire::kMatchmakingCost;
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
  const std::string name = creating && request.name.empty() ? NameNewRoom(world) : request.name;
  if (world.rooms.contains(name) == creating) {
    return Failure{creating ? "A room with this name already exists" : "Room does not exist"};
  }
  RelayRoom& room =
      world.rooms.try_emplace(name, *transport_, name, request.options, request.lobby).first->second;
  // A new room always takes its creator, so none is ever left empty.
  const Result<int> actor =
      room.Enter(from.peer, {0, from.identity.userId, request.nickname, request.playerProperties});
  if (!actor) return Failure{actor.Error()};

  from.room = &room;
  from.actor = *actor;
  from.lobby.reset();
  NoteChange(world, room);
  // An unlisted room's name is its key, so it stays out of the log.
  Note(from,
       fmt::format("{} {} as '{}'", creating ? "created" : "joined",
                   room.IsListedIn(room.Lobby()) ? "'" + name + "'" : "a private room", request.nickname));
  return {};
}

void Relay::LeaveRoom(Connection& connection) {
  RelayRoom* room = std::exchange(connection.room, nullptr);
  if (!room) return;
  room->Leave(connection.actor);
  NoteChange(*connection.world, *room);
  Note(connection, "left their room");
  if (room->IsEmpty()) connection.world->rooms.erase(std::string(room->Name()));
}

std::string Relay::NameNewRoom(const World& world) {
  for (;;) {
    std::string name = fmt::format("{:016x}", random_.Next());
    if (!world.rooms.contains(name)) return name;
  }
}

void Relay::NoteChange(World& world, const RelayRoom& room) {
  if (!room.IsListedIn(room.Lobby())) return;
  std::erase_if(world.news, [&](const auto& item) {
    return item.first == room.Lobby() && item.second.name == room.Name();
  });
  world.news.emplace_back(room.Lobby(), room.Report());
}

void Relay::SendReports(const Connection& to, const std::vector<RoomReport>& reports) {
  const auto roomCount = static_cast<int>(to.world->rooms.size());
  auto next = reports.begin();
  do {
    const auto end = next + std::min<ptrdiff_t>(wire::kMaxReportsPerNotice, reports.end() - next);
    Send(to, wire::RoomList{roomCount, {next, end}});
    next = end;
  } while (next != reports.end());
}

void Relay::PublishNews() {
  for (auto& [peer, connection] : connections_) {
    if (!connection.lobby || connection.wantsList) continue;
    // Whoever is behind gets the whole list once they have caught up, instead of every change.
    if (connection.backlog > kMostBehind) {
      connection.wantsList = true;
      continue;
    }
    std::vector<RoomReport> reports;
    for (const auto& [lobby, report] : connection.world->news) {
      if (lobby == *connection.lobby) reports.push_back(report);
    }
    if (!reports.empty()) SendReports(connection, reports);
  }
  for (auto& [id, world] : worlds_) world.news.clear();
}

}  // namespace palun
