/*
 * Carries messages over ENet, either for a listener with many peers or for a single dialled
 * connection. A listener on several threads lives in TransportShards, and most methods begin by
 * handing over to it; otherwise they work on the one host in State, where a PeerId is an index
 * into the host's peers. Poll drives that host: it starts a dialled connection once the name is
 * resolved, sends and receives, and returns one arrival at a time. The bytes of a message stay
 * valid only until the next Poll.
 */
#include "engine/net/wire/transport.h"

#include <fmt/format.h>

#include "engine/net/wire/enet_peers.h"
#include "engine/net/wire/transport_shards.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace palun {
namespace {

using namespace enet;

// Blocks while the name server answers, so only Listen calls it directly on the caller's thread.
std::optional<uint32_t> Resolve(const std::string& host) {
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  return address.host;
}

// A name server can take many seconds, and nobody should have to wait for it, not even to quit.
std::future<std::optional<uint32_t>> ResolveInBackground(const std::string& host) {
  // The task owns a copy of the name, because the detached thread may outlive the caller and the
  // transport. The future of a packaged_task does not wait when it is destroyed, so giving up on a
  // dial is immediate.
  std::packaged_task<std::optional<uint32_t>()> task([host] { return Resolve(host); });
  auto result = task.get_future();
  ENetAddress numeric{};
  // A numeric address needs no name server, so it is resolved on the spot and the first Poll can
  // already connect.
  if (enet_address_set_host_ip(&numeric, host.c_str()) == 0) {
    task();
  } else {
    std::thread(std::move(task)).detach();
  }
  return result;
}

}  // namespace

// Without a colon the whole text is the host and the port keeps its default. With one, everything
// after the first colon must be the number: "host:80" passes, while "host:", "host:80x",
// "host:65536" and ":80" all fail.
Result<NetAddress> NetAddress::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  NetAddress address{std::string(text.substr(0, colon))};
  bool valid = !address.host.empty();
  if (colon != std::string_view::npos) {
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), address.port);
    valid = valid && error == std::errc() && end == text.end() && address.port != 0;
  }
  if (!valid) return Failure{fmt::format("'{}' is not HOST or HOST:PORT with a port of 1 to 65535.", text)};
  return address;
}

std::string NetAddress::ToString() const { return fmt::format("{}:{}", host, port); }

// Holds either a host or shards, never both. The host has to be destroyed before ENet is shut
// down.
struct Transport::State {
  State() { enet_initialize(); }
  ~State() {
    if (packet) enet_packet_destroy(packet);
    if (host) enet_host_destroy(host);
    enet_deinitialize();
  }

  // Only for a transport with a host of its own, and only for an index below its peerCount.
  ENetPeer& Peer(PeerId peer) const { return host->peers[peer]; }
  // False when the name turned out to be unknown.
  bool ConnectOnceResolved() {
    // Looks without waiting. Taking the result makes the future invalid, so the connection is
    // started once and later calls return true, as they do for a listener, which has no lookup.
    if (!lookup.valid() || lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    const std::optional<uint32_t> found = lookup.get();
    const ENetAddress address{found.value_or(0), remotePort};
    // The version travels as the connection's data, and the listener's Poll hands it over with
    // Opened. A connection that ENet cannot start also gives false.
    return found && enet_host_connect(host, &address, kChannels, version);
  }

  ENetHost* host = nullptr;
  std::unique_ptr<TransportShards> shards;  // instead of the host, for a listener on several threads
  // Kept because the arrival's bytes point into it.
  ENetPacket* packet = nullptr;             // the last one handed out
  std::future<std::optional<uint32_t>> lookup;
  uint16_t remotePort = 0;
  uint32_t version = 0;
  std::vector<std::optional<uint32_t>> halfOpenSince;
};

Transport::Transport(std::unique_ptr<State> state) : state_(std::move(state)) {}

Result<std::unique_ptr<Transport>> Transport::Listen(const NetAddress& address, int maxPeers, int threads) {
  auto state = std::make_unique<State>();
  const std::optional<uint32_t> host = Resolve(address.host);
  if (!host) return Failure{fmt::format("Cannot listen on {}: unknown host.", address.ToString())};
  const ENetAddress local{*host, address.port};
  // Brings the count into 1 to kMaxPeers, for the single host and the shards alike.
  maxPeers = std::clamp(maxPeers, 1, kMaxPeers);
  if (threads > 1) {
    auto shards = TransportShards::Listen(local, maxPeers, std::min(threads, kMostThreads));
    if (!shards) return Failure{fmt::format("Cannot listen on {}: {}.", address.ToString(), shards.Error())};
    state->shards = std::move(*shards);
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
  }
  state->host = enet_host_create(&local, maxPeers, kChannels, 0, 0);
  if (!state->host) {
    return Failure{fmt::format("Cannot listen on {}: {}.", address.ToString(), std::strerror(errno))};
  }
  PrepareListener(state->host);
  return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

// Returns before anything is connected. Only a missing socket fails here; an unknown name shows up
// later, as a Closed from Poll.
Result<std::unique_ptr<Transport>> Transport::Dial(const NetAddress& address, uint32_t version) {
  auto state = std::make_unique<State>();
  state->host = enet_host_create(nullptr, 1, kChannels, 0, 0);
  if (!state->host) return Failure{fmt::format("Cannot open a socket: {}.", std::strerror(errno))};
  // A listener takes in requests, but this end takes in notices, which may be far larger.
  state->host->maximumPacketSize = wire::kMaxNoticeSize;
  state->host->maximumWaitingData = kMaxWaitingBytes;
  state->lookup = ResolveInBackground(address.host);
  state->remotePort = address.port;
  state->version = version;
  return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

// Runs while the state is still whole, so the host can tell each peer goodbye before it is
// destroyed. The reason makes the other end's Poll report Quit instead of Closed. Slots without a
// connection are skipped by ENet.
Transport::~Transport() {
  if (!state_->host) return;
  for (ENetPeer& peer : Peers(state_->host)) enet_peer_disconnect_now(&peer, kQuitReason);
}

std::optional<Transport::Arrival> Transport::Poll() {
  if (state_->shards) return state_->shards->Poll();
  if (state_->packet) enet_packet_destroy(std::exchange(state_->packet, nullptr));
  if (!state_->ConnectOnceResolved()) return Arrival{Arrival::Kind::Closed};

  ENetEvent event;
  // Gives one event at most, so a caller has to go on until the result is empty to take in all
  // that has come. An error counts as no event.
  if (enet_host_service(state_->host, &event, 0) <= 0) return std::nullopt;
  const auto peer = static_cast<PeerId>(event.peer - state_->host->peers);
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    PrepareConnected(event.peer);
    return Arrival{Arrival::Kind::Opened, peer, event.data};
  }
  if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
    // Close and Drop send 0 as their reason, and a timeout carries 0 as well, so all three arrive
    // as Closed.
    return Arrival{event.data == kQuitReason ? Arrival::Kind::Quit : Arrival::Kind::Closed, peer};
  }
  // The packet now belongs to this transport, which frees it at the next Poll or with the state.
  state_->packet = event.packet;
  const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
  return Arrival{Arrival::Kind::Message, peer, 0, bytes};
}

// Wakes for incoming data but not for a finished name lookup, and ENet's resends and timeouts do
// not run meanwhile, so long waits hold all of these up.
void Transport::Wait(int milliseconds) {
  if (state_->shards) return state_->shards->Wait(milliseconds);
  uint32_t condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
  enet_socket_wait(state_->host->socket, &condition, milliseconds);
}

// Only queues the message; it leaves with the next Flush or Poll. All peers share one packet, and
// their pointers are gathered on the stack in batches: 150 peers go as 64, 64 and 22. The
// delivery's value doubles as the channel number, so it must stay below kChannels.
void Transport::Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery) {
  if (state_->shards) return state_->shards->Send(peers, bytes, delivery);
  ENetPacket* packet = MakePacket(bytes, delivery);
  if (!packet) return;
  std::array<ENetPeer*, 64> some;
  for (size_t done = 0; done < peers.size();) {
    const size_t count = std::min(some.size(), peers.size() - done);
    for (size_t i = 0; i < count; ++i) some[i] = &state_->Peer(peers[done + i]);
    enet::Send(state_->host, {some.data(), count}, packet, static_cast<uint8_t>(delivery));
    done += count;
  }
  // ENet frees a packet when the last peer is done with it. If none took it, as with an empty
  // list, it has to be freed here.
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void Transport::Flush() {
  if (state_->shards) return state_->shards->Flush();
  enet_host_flush(state_->host);
}

// Lets everything already queued go out first, so a last message sent just before still gets its
// chance.
void Transport::Close(PeerId peer) {
  if (state_->shards) return state_->shards->Close(peer);
  enet_peer_disconnect_later(&state_->Peer(peer), 0);
}

// Throws away what is queued and frees the slot at once. With a single host, no Closed follows
// from Poll.
void Transport::Drop(PeerId peer) {
  if (state_->shards) return state_->shards->Drop(peer);
  enet_peer_disconnect_now(&state_->Peer(peer), 0);
}

uint16_t Transport::Port() const {
  return state_->shards ? state_->shards->Port() : state_->host->address.port;
}

// There is no single socket to give when shards are listening, hence the -1.
int Transport::Socket() const { return state_->host ? state_->host->socket : -1; }

std::string Transport::AddressOf(PeerId peer) const {
  const ENetAddress address = state_->shards ? state_->shards->AddressOf(peer) : state_->Peer(peer).address;
  char host[INET_ADDRSTRLEN] = "";
  enet_address_get_host_ip(&address, host, sizeof host);
  return NetAddress{host, address.port}.ToString();
}

uint32_t Transport::HostOf(PeerId peer) const {
  return state_->shards ? state_->shards->AddressOf(peer).host : state_->Peer(peer).address.host;
}

size_t Transport::Backlog(PeerId peer) const {
  return state_->shards ? state_->shards->Backlog(peer) : enet::Backlog(state_->Peer(peer));
}

// A peer's age counts from the first call that found it halfway, so this has to be called
// regularly for the limit to mean much.
void Transport::DropHalfOpen(uint32_t milliseconds, size_t keepFree) {
  if (state_->shards) return state_->shards->DropHalfOpen(milliseconds, keepFree);
  enet::DropHalfOpen(state_->host, state_->halfOpenSince, milliseconds, keepFree);
}

// Gives the bytes sent and then those received since the last call. A host's counter wraps after 4
// GiB, so calls must come more often than that much traffic.
std::pair<uint64_t, uint64_t> Transport::TakeLineBytes() {
  if (state_->shards) return state_->shards->TakeLineBytes();
  // The counters are only 32 bits wide, and are there to be reset.
  ENetHost& host = *state_->host;
  return {std::exchange(host.totalSentData, 0), std::exchange(host.totalReceivedData, 0)};
}

}  // namespace palun
