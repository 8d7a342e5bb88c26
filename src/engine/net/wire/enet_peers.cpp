#include "engine/net/wire/enet_peers.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace palun::enet {
namespace {

// A backstop in real milliseconds, well after the protocol's own timeouts.
constexpr uint32_t kAbandonAfter = 120'000;

}  // namespace

void PrepareListener(ENetHost* host) {
  host->maximumPacketSize = wire::kMaxRequestSize;
  host->maximumWaitingData = kMaxWaitingBytes;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kListenerBufferBytes);
}

void PrepareConnected(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, kAbandonAfter, kAbandonAfter);
  // The throttle takes uneven frame times for congestion, and would drop states on a clear line.
  peer->packetThrottleDeceleration = 0;
}

ENetPacket* MakePacket(std::string_view bytes, Delivery delivery) {
  const uint32_t flags =
      delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
  return enet_packet_create(bytes.data(), bytes.size(), flags);
}

void Send(ENetHost* host, std::span<ENetPeer* const> peers, ENetPacket* packet, uint8_t channel) {
  // The size limit is meant for what comes in, but the library applies it both ways.
  const size_t incomingLimit = std::exchange(host->maximumPacketSize, packet->dataLength);
  for (ENetPeer* peer : peers) enet_peer_send(peer, channel, packet);
  host->maximumPacketSize = incomingLimit;
}

size_t Backlog(const ENetPeer& peer) {
  size_t bytes = 0;
  for (const ENetList* list : {&peer.outgoingCommands, &peer.sentReliableCommands}) {
    for (auto node = list->sentinel.next; node != &list->sentinel; node = node->next) {
      bytes += reinterpret_cast<const ENetOutgoingCommand*>(node)->fragmentLength;
    }
  }
  return bytes;
}

void DropHalfOpen(ENetHost* host, std::vector<std::optional<uint32_t>>& since, uint32_t milliseconds,
                  size_t keepFree) {
  const uint32_t now = enet_time_get();
  since.resize(host->peerCount);
  std::vector<std::pair<uint32_t, ENetPeer*>> waiting;  // how long for, and who
  size_t free = 0;
  for (ENetPeer& peer : Peers(host)) {
    std::optional<uint32_t>& start = since[&peer - host->peers];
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
    since[peer - host->peers].reset();
    ++free;
  }
}

}  // namespace palun::enet
