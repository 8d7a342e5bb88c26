// One network thread of a TransportShards: its socket, and the turns in which it carries out the
// orders it was handed and passes on what it heard. Only transport_shards.cpp includes this.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/net/wire/enet_peers.h"
#include "engine/net/wire/transport_shards.h"

namespace palun {
namespace shards {

// The peer numbers of one shard are its own; the transport's user sees them apart by this stride.
constexpr int kStride = Transport::kMaxPeers + 1;
constexpr int kMaxEventsPerTurn = 4096;
// Arrivals that the transport's user has yet to take, and states yet to send, for one thread.
constexpr size_t kMostWaiting = 4096;
// A shard waits this long at most for its socket or its orders, so that the library's own timers still run.
constexpr int kTurnMilliseconds = 10;
constexpr std::chrono::microseconds kLeastTurn{1000};  // between two looks at the socket
constexpr uint32_t kBacklogInterval = 50;              // milliseconds between counts of each peer's backlog
constexpr int kSparePlaces = 64;

using Kind = Transport::Arrival::Kind;

template <class T>
void Append(std::vector<char>& buffer, const T& value) {
  const auto* bytes = reinterpret_cast<const char*>(&value);
  buffer.insert(buffer.end(), bytes, bytes + sizeof value);
}

template <class T>
T Read(const std::vector<char>& buffer, size_t& at) {
  T value;
  std::memcpy(&value, buffer.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

}  // namespace shards

// One socket, and the thread that serves it. Orders and arrivals cross under the lock.
struct TransportShards::Shard {
  Shard() : ordered(eventfd(0, EFD_NONBLOCK)) {}
  ~Shard() {
    stopping = true;
    Wake();
    if (thread.joinable()) thread.join();
    close(ordered);
    for (ENetPeer& peer : enet::Peers(host)) enet_peer_disconnect_now(&peer, enet::kQuitReason);
    enet_host_destroy(host);
  }

  void Serve() {
    std::vector<char> taken;
    std::vector<char> heard;
    size_t heardCount = 0;
    uint32_t lastCount = 0;
    while (!stopping) {
      const auto turnStart = std::chrono::steady_clock::now();
      size_t waiting = 0;
      size_t states = 0;
      {
        const std::scoped_lock lock(mutex);
        taken.swap(orders);
        states = std::exchange(stateOrders, 0);
        waiting = arrivalCount;
      }
      CarryAll(taken, states);
      taken.clear();
      // Whatever the transport's user has not taken yet waits in the socket, where the system bounds it.
      ENetEvent event;
      for (int i = 0; waiting + heardCount < shards::kMostWaiting && i < shards::kMaxEventsPerTurn &&
                      enet_host_service(host, &event, 0) > 0;
           ++i) {
        Take(event, heard);
        ++heardCount;
      }
      enet_host_flush(host);
      sent += std::exchange(host->totalSentData, 0);
      received += std::exchange(host->totalReceivedData, 0);
      if (enet_time_get() - lastCount >= shards::kBacklogInterval) {
        lastCount = enet_time_get();
        CountBacklogs();
      }
      if (heardCount > 0) Publish(heard, std::exchange(heardCount, 0));
      WaitAfter(turnStart);
    }
  }

  void CountBacklogs() {
    for (ENetPeer& peer : enet::Peers(host)) {
      backlogs[&peer - host->peers] = peer.state == ENET_PEER_STATE_CONNECTED ? enet::Backlog(peer) : 0;
    }
  }

  // Hands what was heard to the transport's user, and leaves `heard` empty.
  void Publish(std::vector<char>& heard, size_t count) {
    {
      const std::scoped_lock lock(mutex);
      if (arrivals.empty()) {
        arrivals.swap(heard);
      } else {
        arrivals.insert(arrivals.end(), heard.begin(), heard.end());
      }
      arrivalCount += count;
    }
    heard.clear();
    {
      const std::scoped_lock lock(owner->wakeMutex_);
      owner->ready_ = true;
    }
    owner->wake_.notify_one();
  }

  // Orders wake the thread at once, but what comes in may gather for a moment, since the transport's user
  // only takes it every few milliseconds.
  void WaitAfter(std::chrono::steady_clock::time_point turnStart) const {
    const auto sinceTurn = std::chrono::steady_clock::now() - turnStart;
    if (sinceTurn < shards::kLeastTurn) {
      pollfd wake{ordered, POLLIN, 0};
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(shards::kLeastTurn - sinceTurn);
      if (poll(&wake, 1, static_cast<int>(left.count())) > 0) TakeWake();
      return;
    }
    std::array<pollfd, 2> waits{{{host->socket, POLLIN, 0}, {ordered, POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), shards::kTurnMilliseconds) > 0 && waits[1].revents) TakeWake();
  }

  // A thread that has fallen behind drops the oldest of `states`, which the later ones replace.
  void CarryAll(const std::vector<char>& taken, size_t states) {
    size_t toSkip = states > shards::kMostWaiting ? states - shards::kMostWaiting : 0;
    for (size_t at = 0; at < taken.size();) {
      const auto order = shards::Read<Order>(taken, at);
      peers.clear();
      for (int i = 0; i < order.peers; ++i) {
        const auto local = shards::Read<Local>(taken, at);
        if (generations[local.peer] == local.generation) peers.push_back(&host->peers[local.peer]);
      }
      const std::string_view bytes(order.batch ? order.batch->bytes.data() + order.at : nullptr, order.size);
      const bool isState =
          order.kind == Order::Kind::Send && order.channel == static_cast<uint8_t>(Delivery::Sequenced);
      if (isState && toSkip > 0) {
        --toSkip;
        continue;
      }
      Carry(order, bytes);
    }
  }

  void Carry(const Order& order, std::string_view bytes) {
    if (order.kind == Order::Kind::Send) {
      if (peers.empty()) return;
      ENetPacket* packet = enet::MakePacket(bytes, static_cast<Delivery>(order.channel));
      if (!packet) return;
      enet::Send(host, peers, packet, order.channel);
      if (packet->referenceCount == 0) enet_packet_destroy(packet);
    } else if (order.kind == Order::Kind::LetGo) {
      order.batch->holders.fetch_sub(1, std::memory_order_release);
    } else if (order.kind == Order::Kind::DropHalfOpen) {
      enet::DropHalfOpen(host, halfOpenSince, order.milliseconds, order.keepFree);
    } else if (!peers.empty()) {
      order.kind == Order::Kind::Close ? enet_peer_disconnect_later(peers[0], 0)
                                       : enet_peer_disconnect_now(peers[0], 0);
    }
  }

  void Take(const ENetEvent& event, std::vector<char>& heard) {
    const int peer = static_cast<int>(event.peer - host->peers);
    Incoming incoming{.from = {peer, generations[peer]}, .address = event.peer->address};
    std::string_view bytes;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      enet::PrepareConnected(event.peer);
      incoming.kind = shards::Kind::Opened;
      incoming.from.generation = ++generations[peer];
      incoming.version = event.data;
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      incoming.kind = event.data == enet::kQuitReason ? shards::Kind::Quit : shards::Kind::Closed;
    } else {
      incoming.kind = shards::Kind::Message;
      bytes = {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength};
    }
    incoming.size = static_cast<uint32_t>(bytes.size());
    shards::Append(heard, incoming);
    heard.insert(heard.end(), bytes.begin(), bytes.end());
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  }

  void TakeWake() const {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(ordered, &count, sizeof count);
  }

  void Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(ordered, &one, sizeof one);
  }

  TransportShards* owner = nullptr;
  int ordered = -1;  // an event that orders are waiting
  int number = 0;
  ENetHost* host = nullptr;
  std::thread thread;
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  // Under the lock.
  std::vector<char> orders;
  size_t stateOrders = 0;  // of the orders
  std::vector<char> arrivals;
  size_t arrivalCount = 0;
  // The thread's own.
  std::vector<uint32_t> generations;
  std::vector<std::optional<uint32_t>> halfOpenSince;
  std::vector<ENetPeer*> peers;  // of the order at hand
  // Written by the thread, read by anyone.
  std::unique_ptr<std::atomic<size_t>[]> backlogs;
  std::atomic<uint64_t> sent = 0;
  std::atomic<uint64_t> received = 0;
};

}  // namespace palun
