#include "engine/net/wire/transport_shards.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>

#include "engine/net/wire/enet_peers.h"

namespace palun {
namespace {

// The peer numbers of one shard are its own; the transport's user sees them apart by this stride.
constexpr int kStride = Transport::kMaxPeers + 1;
constexpr int kMaxEventsPerTurn = 4096;
// Arrivals that the transport's user has yet to take, and states yet to send, for one thread.
constexpr size_t kMostWaiting = 2048;
// A shard waits this long at most for its socket or its orders, so that the library's own timers still run.
constexpr int kTurnMilliseconds = 10;
constexpr uint32_t kBacklogInterval = 50;  // milliseconds between counts of each peer's backlog

using Kind = Transport::Arrival::Kind;

}  // namespace

// One socket, and the thread that serves it. Orders and arrivals cross under the lock.
struct TransportShards::Shard {
  Shard() : ordered(eventfd(0, EFD_NONBLOCK)) {}
  ~Shard() {
    stopping = true;
    Wake();
    if (thread.joinable()) thread.join();
    close(ordered);
    for (ENetPeer& peer : enet::Peers(host)) enet_peer_disconnect_now(&peer, enet::kQuitReason);
    for (const Order& order : orders) {
      if (order.packet && order.packet->referenceCount == 0) enet_packet_destroy(order.packet);
    }
    enet_host_destroy(host);
  }

  void Serve() {
    std::vector<Order> taken;
    std::vector<Incoming> heard;
    uint32_t lastCount = 0;
    while (!stopping) {
      size_t waiting = 0;
      {
        const std::scoped_lock lock(mutex);
        taken.swap(orders);
        waiting = arrivals.size();
      }
      // A thread that has fallen behind drops the oldest states, which the later ones replace.
      const auto isState = [](const Order& order) {
        return order.packet && order.channel == static_cast<uint8_t>(Delivery::Sequenced);
      };
      auto states = static_cast<size_t>(std::ranges::count_if(taken, isState));
      for (Order& order : taken) {
        if (isState(order) && states-- > kMostWaiting) {
          enet_packet_destroy(order.packet);
        } else {
          Carry(order);
        }
      }
      taken.clear();
      // Whatever the transport's user has not taken yet waits in the socket, where the system bounds it.
      ENetEvent event;
      for (int i = 0;
           waiting < kMostWaiting && i < kMaxEventsPerTurn && enet_host_service(host, &event, 0) > 0; ++i) {
        heard.push_back(Take(event));
      }
      enet_host_flush(host);
      sent += std::exchange(host->totalSentData, 0);
      received += std::exchange(host->totalReceivedData, 0);
      if (enet_time_get() - lastCount >= kBacklogInterval) {
        lastCount = enet_time_get();
        for (ENetPeer& peer : enet::Peers(host)) {
          backlogs[&peer - host->peers] = peer.state == ENET_PEER_STATE_CONNECTED ? enet::Backlog(peer) : 0;
        }
      }
      if (!heard.empty()) {
        {
          const std::scoped_lock lock(mutex);
          arrivals.insert(arrivals.end(), std::make_move_iterator(heard.begin()),
                          std::make_move_iterator(heard.end()));
        }
        heard.clear();
        {
          const std::scoped_lock lock(owner->wakeMutex_);
          owner->ready_ = true;
        }
        owner->wake_.notify_one();
      }
      std::array<pollfd, 2> waits{{{host->socket, POLLIN, 0}, {ordered, POLLIN, 0}}};
      if (poll(waits.data(), waits.size(), kTurnMilliseconds) > 0 && waits[1].revents) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(ordered, &count, sizeof count);
      }
    }
  }

  void Carry(Order& order) {
    const auto current = [&](const Local& local) { return generations[local.peer] == local.generation; };
    if (order.kind == Order::Kind::Send) {
      std::vector<ENetPeer*> peers;
      for (const Local& local : order.peers) {
        if (current(local)) peers.push_back(&host->peers[local.peer]);
      }
      enet::Send(host, peers, order.packet, order.channel);
      if (order.packet->referenceCount == 0) enet_packet_destroy(order.packet);
    } else if (order.kind == Order::Kind::DropHalfOpen) {
      enet::DropHalfOpen(host, halfOpenSince, order.milliseconds, order.keepFree);
    } else if (current(order.peers.at(0))) {
      ENetPeer* peer = &host->peers[order.peers[0].peer];
      order.kind == Order::Kind::Close ? enet_peer_disconnect_later(peer, 0)
                                       : enet_peer_disconnect_now(peer, 0);
    }
  }

  Incoming Take(const ENetEvent& event) {
    const int peer = static_cast<int>(event.peer - host->peers);
    Incoming incoming{.shard = number, .from = {peer, generations[peer]}, .address = event.peer->address};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      enet::PrepareConnected(event.peer);
      incoming.kind = Kind::Opened;
      incoming.from.generation = ++generations[peer];
      incoming.version = event.data;
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      incoming.kind = event.data == enet::kQuitReason ? Kind::Quit : Kind::Closed;
    } else {
      incoming.kind = Kind::Message;
      incoming.bytes.assign(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
      enet_packet_destroy(event.packet);
    }
    return incoming;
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
  std::vector<Order> orders;       // under the lock
  std::vector<Incoming> arrivals;  // under the lock
  // The thread's own.
  std::vector<uint32_t> generations;
  std::vector<std::optional<uint32_t>> halfOpenSince;
  // Written by the thread, read by anyone.
  std::unique_ptr<std::atomic<size_t>[]> backlogs;
  std::atomic<uint64_t> sent = 0;
  std::atomic<uint64_t> received = 0;
};

Result<std::unique_ptr<TransportShards>> TransportShards::Listen(const ENetAddress& address, int maxPeers,
                                                                 int threads) {
  std::unique_ptr<TransportShards> shards(new TransportShards());
  uint16_t port = address.port;
  for (int i = 0; i < threads; ++i) {
    auto shard = std::make_unique<Shard>();
    // Unbound, so that the socket may share its port before it is bound.
    shard->host = enet_host_create(nullptr, maxPeers, enet::kChannels, 0, 0);
    if (!shard->host) return Failure{std::strerror(errno)};
    const int yes = 1;
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address.host}};
    const int socket = shard->host->socket;
    if (setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
      const std::string error = std::strerror(errno);
      enet_host_destroy(shard->host);
      return Failure{error};
    }
    socklen_t length = sizeof local;
    getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
    shard->host->address = {address.host, port};
    enet::PrepareListener(shard->host);
    shard->owner = shards.get();
    shard->number = i;
    shard->generations.resize(shard->host->peerCount);
    shard->backlogs = std::make_unique<std::atomic<size_t>[]>(shard->host->peerCount);
    shards->shards_.push_back(std::move(shard));
  }
  shards->port_ = port;
  shards->orders_.resize(shards->shards_.size());
  shards->known_.resize(shards->shards_.size());
  for (auto& shard : shards->shards_) {
    shards->known_[&shard - shards->shards_.data()].resize(shard->host->peerCount);
    shard->thread = std::thread(&Shard::Serve, shard.get());
  }
  return shards;
}

TransportShards::~TransportShards() {
  Flush();
  shards_.clear();
}

std::optional<Transport::Arrival> TransportShards::Poll() {
  if (nextInInbox_ == inbox_.size()) {
    inbox_.clear();
    nextInInbox_ = 0;
    {
      const std::scoped_lock lock(wakeMutex_);
      ready_ = false;
    }
    for (auto& shard : shards_) {
      const std::scoped_lock lock(shard->mutex);
      inbox_.insert(inbox_.end(), std::make_move_iterator(shard->arrivals.begin()),
                    std::make_move_iterator(shard->arrivals.end()));
      shard->arrivals.clear();
    }
  }
  if (nextInInbox_ == inbox_.size()) return std::nullopt;
  const Incoming& incoming = inbox_[nextInInbox_++];
  if (incoming.kind == Kind::Opened) known_[incoming.shard][incoming.from.peer] = incoming;
  return Transport::Arrival{incoming.kind, incoming.shard * kStride + incoming.from.peer, incoming.version,
                            incoming.bytes};
}

void TransportShards::Wait(int milliseconds) {
  std::unique_lock lock(wakeMutex_);
  wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return ready_; });
}

void TransportShards::Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery) {
  // One order for each shard that has any of the peers, in the order of the shards' first peers.
  std::array<Order*, Transport::kMostThreads> toShard{};
  for (const PeerId peer : peers) {
    const Local local = LocalOf(peer);
    const auto shard = static_cast<size_t>(peer / kStride);
    if (!toShard[shard]) {
      ENetPacket* packet = enet::MakePacket(bytes, delivery);
      if (!packet) return;
      toShard[shard] = &orders_[shard].emplace_back(
          Order{.kind = Order::Kind::Send, .packet = packet, .channel = static_cast<uint8_t>(delivery)});
    }
    toShard[shard]->peers.push_back(local);
  }
}

void TransportShards::Flush() {
  for (size_t i = 0; i < shards_.size(); ++i) {
    if (orders_[i].empty()) continue;
    {
      const std::scoped_lock lock(shards_[i]->mutex);
      std::vector<Order>& orders = shards_[i]->orders;
      orders.insert(orders.end(), std::make_move_iterator(orders_[i].begin()),
                    std::make_move_iterator(orders_[i].end()));
    }
    orders_[i].clear();
    shards_[i]->Wake();
  }
}

void TransportShards::Close(PeerId peer) { Queue(peer, Order::Kind::Close); }
void TransportShards::Drop(PeerId peer) { Queue(peer, Order::Kind::Drop); }

ENetAddress TransportShards::AddressOf(PeerId peer) const {
  return known_[peer / kStride][peer % kStride].address;
}

size_t TransportShards::Backlog(PeerId peer) const {
  return shards_[peer / kStride]->backlogs[peer % kStride];
}

void TransportShards::DropHalfOpen(uint32_t milliseconds, size_t keepFree) {
  for (std::vector<Order>& orders : orders_) {
    orders.push_back({.kind = Order::Kind::DropHalfOpen, .milliseconds = milliseconds, .keepFree = keepFree});
  }
}

std::pair<uint64_t, uint64_t> TransportShards::TakeLineBytes() {
  std::pair<uint64_t, uint64_t> bytes;
  for (auto& shard : shards_)
    bytes.first += shard->sent.exchange(0), bytes.second += shard->received.exchange(0);
  return bytes;
}

TransportShards::Local TransportShards::LocalOf(PeerId peer) const {
  return known_[peer / kStride][peer % kStride].from;
}

void TransportShards::Queue(PeerId peer, Order::Kind kind) {
  orders_[peer / kStride].push_back({.kind = kind, .peers = {LocalOf(peer)}});
}

}  // namespace palun
