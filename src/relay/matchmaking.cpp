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
  Send(from, wire::LobbyJoined{request.lobby});
  std::vector<RoomReport> reports;
  for (const auto& [name, room] : from.world->rooms) {
    if (room.IsListedIn(request.lobby)) reports.push_back(room.Report());
  }
  SendReports(from, reports);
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
  for (const auto& [peer, connection] : connections_) {
    if (!connection.lobby) continue;
    std::vector<RoomReport> reports;
    for (const auto& [lobby, report] : connection.world->news) {
      if (lobby == *connection.lobby) reports.push_back(report);
    }
    if (!reports.empty()) SendReports(connection, reports);
  }
  for (auto& [id, world] : worlds_) world.news.clear();
}

}  // namespace palun
