// What the transport's single listener and its threaded one both do to the library's peers.
#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/net/wire/transport.h"

namespace palun::enet {

// A channel for each Delivery, so that a resent message never holds up the streams.
inline constexpr size_t kChannels = 2;
inline constexpr uint32_t kQuitReason = 1;
inline constexpr size_t kMaxWaitingBytes = 1 << 20;  // received out of order, per peer
inline constexpr int kListenerBufferBytes = 4 << 20;

inline std::span<ENetPeer> Peers(ENetHost* host) { return {host->peers, host->peerCount}; }
// Sets up a listener's host once its socket is bound.
void PrepareListener(ENetHost* host);
// Sets up a peer whose connection has just opened.
void PrepareConnected(ENetPeer* peer);
ENetPacket* MakePacket(std::string_view bytes, Delivery delivery);
// Queues a message for each peer, whatever the host's limit on incoming ones.
void Send(ENetHost* host, std::span<ENetPeer* const> peers, ENetPacket* packet, uint8_t channel);
size_t Backlog(const ENetPeer& peer);
// `since` keeps, for each peer, when it was first seen halfway through its handshake.
void DropHalfOpen(ENetHost* host, std::vector<std::optional<uint32_t>>& since, uint32_t milliseconds,
                  size_t keepFree);

}  // namespace palun::enet
