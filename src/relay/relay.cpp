// The relay's connections: greeting, limits and timeouts. Lobbies and rooms are in matchmaking.cpp.
#include "relay/relay.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace palun {
namespace {

constexpr double kHousekeepingInterval = 0.1;  // seconds; also the pace of room lists
constexpr double kGoodbyeTime = 2;             // seconds for a dismissed player to learn why
// A flood must not keep Update from returning.
constexpr int kMaxArrivalsPerUpdate = 20'000;

// A game greets in the datagram that completes its handshake, so anybody who is slow to is not one. Few
// may wait at once, and fewer from one address, so that no flood of them can take every place.
constexpr double kGreetingTime = 0.5;  // seconds
constexpr size_t kMostGreetings = Relay::kSpareConnections / 4;
constexpr size_t kMostGreetingsPerHost = 4;
// Half a handshake is a datagram that anybody can send. Its answer may be lost once.
constexpr uint32_t kHalfOpenMilliseconds = 1500;
constexpr size_t kPlacesKeptFree = Relay::kSpareConnections / 2;

// Bytes queued for one connection. Twice what it takes to tell a newcomer about the fullest room: a
// connection that has more to take cannot keep up.
constexpr size_t kMaxBacklog =
    2 * (wire::kMaxNoticeSize +
         wire::kMaxRoomPlayers * (wire::kMaxBufferedCallsPerPlayer * wire::kMaxBufferedCallSize +
                                  wire::kMaxObjectsPerPlayer * wire::kMaxRequestSize));
// Memory freed by a drained backlog goes back to the system this often.
constexpr double kTrimInterval = 2;  // seconds

// What comes in within this long goes out together, several messages in a datagram where traffic is
// dense. Each millisecond of it is one of every state's delay: docs/multiplayer.md has what 1, 2 and 4 ms
// cost and gave.
constexpr std::chrono::milliseconds kTick{2};
constexpr int kIdleWaitMilliseconds = 50;
// A stall of the relay itself is not the players' silence.
constexpr double kLongestUpdate = 2;

}  // namespace

Result<std::unique_ptr<Relay>> Relay::Start(RelayOptions options) {
  auto transport =
      Transport::Listen(options.address, options.maxPlayers + kSpareConnections, options.threads);
  if (!transport) return Failure{transport.Error()};
  return std::unique_ptr<Relay>(new Relay(std::move(options), std::move(*transport)));
}

Relay::Relay(RelayOptions options, std::unique_ptr<Transport> transport)
    : options_(std::move(options)), transport_(std::move(transport)), random_(std::random_device()()) {}

void Relay::Run(const std::function<bool()>& keepRunning) {
  auto last = std::chrono::steady_clock::now();
  while (keepRunning()) {
    const auto now = std::chrono::steady_clock::now();
    Update(std::min(std::chrono::duration<double>(now - last).count(), kLongestUpdate));
    last = now;
    std::this_thread::sleep_until(now + kTick);
    transport_->Wait(kIdleWaitMilliseconds);
  }
}

void Relay::Update(double seconds) {
  now_ += seconds;
  if (now_ - lastHousekeeping_ >= kHousekeepingInterval) {
    KeepHouse(now_ - std::exchange(lastHousekeeping_, now_));
    PublishNews();
  }
  for (int i = 0; i < kMaxArrivalsPerUpdate; ++i) {
    const std::optional<Transport::Arrival> arrival = transport_->Poll();
    if (!arrival) break;
    Connection* known = Find(arrival->peer);
    if (arrival->kind == Transport::Arrival::Kind::Message) {
      if (known) Receive(*known, arrival->bytes);
      continue;
    }
    if (known) {
      Release(*known);
      connections_[arrival->peer].reset();
    }
    if (arrival->kind == Transport::Arrival::Kind::Opened) Open(arrival->peer, arrival->version);
  }
  transport_->Flush();
}

Relay::Connection* Relay::Find(PeerId peer) const {
  return static_cast<size_t>(peer) < connections_.size() ? connections_[peer].get() : nullptr;
}

void Relay::Open(PeerId peer, uint32_t version) {
  const uint32_t host = transport_->HostOf(peer);
  MakeRoomToGreet(host);
  if (static_cast<size_t>(peer) >= connections_.size()) connections_.resize(peer + 1);
  connections_[peer] = std::make_unique<Connection>(Connection{peer, ++opened_, now_ + kGreetingTime});
  Connection& connection = *connections_[peer];
  greetings_.push_back({peer, connection.serial, host});
  if (version != wire::kVersion) {
    Dismiss(
        connection, DisconnectCause::WrongVersion,
        fmt::format("The server speaks protocol version {} and the game version {}: update the older one.",
                    wire::kVersion, version));
  }
}

// Drops the connections that have waited longest without a greeting, from `host` and from anywhere.
void Relay::MakeRoomToGreet(uint32_t host) {
  std::erase_if(greetings_, [&](const Greeting& greeting) {
    const Connection* known = Find(greeting.peer);
    return !known || known->serial != greeting.serial || known->world;
  });
  const auto fromHost = [&](const Greeting& greeting) { return greeting.host == host; };
  if (static_cast<size_t>(std::ranges::count_if(greetings_, fromHost)) >= kMostGreetingsPerHost) {
    const auto oldest = std::ranges::find_if(greetings_, fromHost);
    Drop(oldest->peer);
    greetings_.erase(oldest);
  }
  if (greetings_.size() >= kMostGreetings) {
    Drop(greetings_.front().peer);
    greetings_.pop_front();
  }
}

void Relay::Drop(PeerId peer) {
  Release(*connections_[peer]);
  transport_->Drop(peer);
  connections_[peer].reset();
}

void Relay::Receive(Connection& from, std::string_view bytes) {
  if (from.dismissed) return;
  std::optional<wire::Request> request = wire::DecodeRequest(bytes);
  if (!request) return Dismiss(from, DisconnectCause::BrokeLimits, "Malformed message.");
  if (std::holds_alternative<wire::Hello>(*request) == (from.world != nullptr)) {
    return Dismiss(from, DisconnectCause::BrokeLimits, "A connection starts with one greeting.");
  }
  from.deadline = now_ + wire::kPlayerSilenceTimeout;

  // States give way first, at half the burst, since the next one replaces a lost one. Nothing reliable
  // may go missing, so whoever sends too much of that has to go.
  const auto within = [&](double burst) {
    return from.messages.IsWithin(burst) && from.bytes.IsWithin(burst);
  };
  if (std::holds_alternative<wire::State>(*request) && !within(wire::kBurstSeconds / 2)) return;
  from.messages.spent += std::holds_alternative<wire::Spawn>(*request) ? wire::kSpawnCost : 1;
  from.bytes.spent += static_cast<double>(bytes.size());
  if (!within(wire::kBurstSeconds)) return Dismiss(from, DisconnectCause::BrokeLimits, "Too many messages.");

  const auto handle = [&](auto& message) {
    if constexpr (requires { message.sender; }) {
      if (!from.room) return;
      // Whatever goes to the whole room costs once for each member, and states give way first again.
      const bool isState = std::is_same_v<std::decay_t<decltype(message)>, wire::State>;
      if (isState && !from.roomBytes.IsWithin(wire::kRoomBurstSeconds / 2)) return;
      from.roomBytes.spent += static_cast<double>(bytes.size() * from.room->Receivers(from.actor));
      if (!from.roomBytes.IsWithin(wire::kRoomBurstSeconds)) {
        return Dismiss(from, DisconnectCause::BrokeLimits, "Too many messages for the room.");
      }
      message.sender = from.actor;
      if (const Result<> passed = from.room->Pass(message); !passed) {
        Dismiss(from, DisconnectCause::BrokeLimits, fmt::format("Refused: {}.", passed.Error()));
      }
    } else {
      Answer(from, message);
    }
  };
  std::visit(handle, *request);
}

void Relay::Answer(Connection& from, const wire::Hello& hello) {
  if (hello.applicationId.empty() || !wire::IsValidName(hello.applicationId)) {
    return Dismiss(from, DisconnectCause::InvalidApplicationId, "Invalid application id.");
  }
  if (hello.userId.empty() || !wire::IsValidName(hello.userId)) {
    return Dismiss(from, DisconnectCause::BrokeLimits, "Invalid user id.");
  }
  from.identity = hello;
  if (playerCount_ >= options_.maxPlayers) {
    return Dismiss(from, DisconnectCause::ServerFull, "The server is full.");
  }
  from.world = &worlds_[hello.applicationId];
  ++from.world->players;
  ++playerCount_;
  Send(from, wire::Welcome{static_cast<int>(from.world->rooms.size())});
  Note(from, fmt::format("connected to '{}'", hello.applicationId));
}

void Relay::Answer(Connection& from, const wire::Ping& ping) { Send(from, ping); }

void Relay::Dismiss(Connection& connection, DisconnectCause cause, const std::string& message) {
  Note(connection, fmt::format("was refused: {}", message));
  Release(connection);
  Send(connection, wire::Goodbye{cause, message});
  transport_->Close(connection.peer);
  connection.dismissed = true;
  connection.deadline = now_ + kGoodbyeTime;
}

void Relay::Release(Connection& connection) {
  if (!connection.world) return;
  LeaveRoom(connection);
  Note(connection, "disconnected");
  if (--connection.world->players == 0) worlds_.erase(connection.identity.applicationId);
  connection.world = nullptr;
  connection.lobby.reset();
  --playerCount_;
}

void Relay::KeepHouse(double seconds) {
  transport_->DropHalfOpen(kHalfOpenMilliseconds, kPlacesKeptFree);
  for (const std::unique_ptr<Connection>& slot : connections_) {
    if (!slot) continue;
    Connection& connection = *slot;
    connection.messages.Refill(seconds);
    connection.bytes.Refill(seconds);
    connection.roomBytes.Refill(seconds);
    connection.listBytes.Refill(seconds);
    connection.backlog = transport_->Backlog(connection.peer);
    const bool silent = now_ > connection.deadline;
    if (!silent && connection.backlog <= kMaxBacklog) {
      if (connection.room) connection.room->SetBehind(connection.actor, connection.backlog > kMostBehind);
      SendListIfDue(connection);
      continue;
    }
    if (!connection.dismissed) Note(connection, silent ? "timed out" : "cannot keep up");
    Drop(connection.peer);
  }
  if (now_ - lastTrim_ >= kTrimInterval) {
    lastTrim_ = now_;
    malloc_trim(0);
  }
}

void Relay::Send(const Connection& to, const wire::Notice& notice) {
  transport_->Send(to.peer, wire::EncodeNotice(notice), Delivery::Reliable);
}

void Relay::Note(const Connection& about, std::string_view what) const {
  if (!options_.log) return;
  const std::string& user = about.identity.userId;
  options_.log(
      fmt::format("{} at {} {}", user.empty() ? "Somebody" : user, transport_->AddressOf(about.peer), what));
}

}  // namespace palun
