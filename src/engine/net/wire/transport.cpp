#include "engine/net/wire/transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace palun {
namespace {

// A channel for each Delivery, so that a resent message never holds up the streams.
constexpr size_t kChannels = 2;
// A backstop in real milliseconds, well after the protocol's own timeouts.
constexpr uint32_t kAbandonAfter = 120'000;
constexpr size_t kMaxWaitingBytes = 1 << 20;  // received out of order, per peer
constexpr uint32_t kQuitReason = 1;
constexpr int kListenerBufferBytes = 4 << 20;

std::optional<uint32_t> Resolve(const std::string& host) {
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  return address.host;
}

// A name server can take many seconds, and nobody should have to wait for it, not even to quit.
std::future<std::optional<uint32_t>> ResolveInBackground(const std::string& host) {
  std::packaged_task<std::optional<uint32_t>()> task([host] { return Resolve(host); });
  auto result = task.get_future();
  ENetAddress numeric{};
  if (enet_address_set_host_ip(&numeric, host.c_str()) == 0) {
    task();
  } else {
    std::thread(std::move(task)).detach();
  }
  return result;
}

}  // namespace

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

struct Transport::State {
  State() { enet_initialize(); }
  ~State() {
    if (packet) enet_packet_destroy(packet);
    if (host) enet_host_destroy(host);
    enet_deinitialize();
  }

  std::span<ENetPeer> Peers() const { return {host->peers, host->peerCount}; }
  // False when the name turned out to be unknown.
  bool ConnectOnceResolved() {
    if (!lookup.valid() || lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    const std::optional<uint32_t> found = lookup.get();
    const ENetAddress address{found.value_or(0), remotePort};
    return found && enet_host_connect(host, &address, kChannels, version);
  }

  ENetHost* host = nullptr;
  ENetPacket* packet = nullptr;  // the last one handed out
  std::future<std::optional<uint32_t>> lookup;
  uint16_t remotePort = 0;
  uint32_t version = 0;
  // When each peer was first seen halfway through its handshake, by the library's clock.
  std::vector<std::optional<uint32_t>> halfOpenSince;
};

Transport::Transport(std::unique_ptr<State> state) : state_(std::move(state)) {
  state_->host->maximumWaitingData = kMaxWaitingBytes;
}

Result<std::unique_ptr<Transport>> Transport::Listen(const NetAddress& address, int maxPeers) {
  auto state = std::make_unique<State>();
  const std::optional<uint32_t> host = Resolve(address.host);
  if (!host) return Failure{fmt::format("Cannot listen on {}: unknown host.", address.ToString())};
  const ENetAddress local{*host, address.port};
  state->host = enet_host_create(&local, std::clamp(maxPeers, 1, kMaxPeers), kChannels, 0, 0);
  if (!state->host) {
    return Failure{fmt::format("Cannot listen on {}: {}.", address.ToString(), std::strerror(errno))};
  }
  state->host->maximumPacketSize = wire::kMaxRequestSize;
  enet_socket_set_option(state->host->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
  enet_socket_set_option(state->host->socket, ENET_SOCKOPT_SNDBUF, kListenerBufferBytes);
  return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

Result<std::unique_ptr<Transport>> Transport::Dial(const NetAddress& address, uint32_t version) {
  auto state = std::make_unique<State>();
  state->host = enet_host_create(nullptr, 1, kChannels, 0, 0);
  if (!state->host) return Failure{fmt::format("Cannot open a socket: {}.", std::strerror(errno))};
  state->host->maximumPacketSize = wire::kMaxNoticeSize;
  state->lookup = ResolveInBackground(address.host);
  state->remotePort = address.port;
  state->version = version;
  return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

Transport::~Transport() {
  for (ENetPeer& peer : state_->Peers()) enet_peer_disconnect_now(&peer, kQuitReason);
}

std::optional<Transport::Arrival> Transport::Poll() {
  if (state_->packet) enet_packet_destroy(std::exchange(state_->packet, nullptr));
  if (!state_->ConnectOnceResolved()) return Arrival{Arrival::Kind::Closed};

  ENetEvent event;
  if (enet_host_service(state_->host, &event, 0) <= 0) return std::nullopt;
  const auto peer = static_cast<PeerId>(event.peer - state_->host->peers);
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    enet_peer_timeout(event.peer, 0, kAbandonAfter, kAbandonAfter);
    // The throttle takes uneven frame times for congestion, and would drop states on a clear line.
    event.peer->packetThrottleDeceleration = 0;
    return Arrival{Arrival::Kind::Opened, peer, event.data};
  }
  if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
    return Arrival{event.data == kQuitReason ? Arrival::Kind::Quit : Arrival::Kind::Closed, peer};
  }
  state_->packet = event.packet;
  const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
  return Arrival{Arrival::Kind::Message, peer, 0, bytes};
}

void Transport::Wait(int milliseconds) {
  uint32_t condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
  enet_socket_wait(state_->host->socket, &condition, milliseconds);
}

void Transport::Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery) {
  const uint32_t flags =
      delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  if (!packet) return;
  // The size limit is meant for what comes in, but the library applies it both ways.
  const size_t incomingLimit = std::exchange(state_->host->maximumPacketSize, bytes.size());
  for (const PeerId peer : peers) {
    enet_peer_send(&state_->Peers()[peer], static_cast<uint8_t>(delivery), packet);
  }
  state_->host->maximumPacketSize = incomingLimit;
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void Transport::Flush() { enet_host_flush(state_->host); }
void Transport::Close(PeerId peer) { enet_peer_disconnect_later(&state_->Peers()[peer], 0); }
void Transport::Drop(PeerId peer) { enet_peer_disconnect_now(&state_->Peers()[peer], 0); }

uint16_t Transport::Port() const { return state_->host->address.port; }

std::string Transport::AddressOf(PeerId peer) const {
  const ENetAddress& address = state_->Peers()[peer].address;
  char host[INET_ADDRSTRLEN] = "";
  enet_address_get_host_ip(&address, host, sizeof host);
  return NetAddress{host, address.port}.ToString();
}

uint32_t Transport::HostOf(PeerId peer) const { return state_->Peers()[peer].address.host; }

size_t Transport::Backlog(PeerId peer) const {
  size_t bytes = 0;
  ENetPeer& enetPeer = state_->Peers()[peer];
  for (ENetList* list : {&enetPeer.outgoingCommands, &enetPeer.sentReliableCommands}) {
    for (ENetListIterator node = enet_list_begin(list); node != enet_list_end(list);
         node = enet_list_next(node)) {
      bytes += reinterpret_cast<const ENetOutgoingCommand*>(node)->fragmentLength;
    }
  }
  return bytes;
}

void Transport::DropHalfOpen(uint32_t milliseconds, size_t keepFree) {
  const uint32_t now = enet_time_get();
  std::vector<std::optional<uint32_t>>& since = state_->halfOpenSince;
  since.resize(state_->host->peerCount);
  std::vector<std::pair<uint32_t, ENetPeer*>> waiting;  // how long for, and who
  size_t free = 0;
  for (ENetPeer& peer : state_->Peers()) {
    std::optional<uint32_t>& start = since[&peer - state_->host->peers];
    free += peer.state == ENET_PEER_STATE_DISCONNECTED;
    if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
      start.reset();
      continue;
    }
    if (!start) start = now;
    waiting.emplace_back(now - *start, &peer);
  }
  std::ranges::sort(waiting, std::greater());
  for (const auto& [age, peer] : waiting) {
    if (age <= milliseconds && free >= keepFree) break;
    enet_peer_reset(peer);
    since[peer - state_->host->peers].reset();
    ++free;
  }
}

std::pair<uint64_t, uint64_t> Transport::TakeLineBytes() {
  // The counters are only 32 bits wide, and are there to be reset.
  ENetHost& host = *state_->host;
  return {std::exchange(host.totalSentData, 0), std::exchange(host.totalReceivedData, 0)};
}

}  // namespace palun
