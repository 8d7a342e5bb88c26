#include "engine/net/wire/transport_shards.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/net/wire/enet_peers.h"

namespace palun {
namespace {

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
      for (int i = 0; waiting + heardCount < kMostWaiting && i < kMaxEventsPerTurn &&
                      enet_host_service(host, &event, 0) > 0;
           ++i) {
        Take(event, heard);
        ++heardCount;
      }
      enet_host_flush(host);
      sent += std::exchange(host->totalSentData, 0);
      received += std::exchange(host->totalReceivedData, 0);
      if (enet_time_get() - lastCount >= kBacklogInterval) {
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
    if (sinceTurn < kLeastTurn) {
      pollfd wake{ordered, POLLIN, 0};
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(kLeastTurn - sinceTurn);
      if (poll(&wake, 1, static_cast<int>(left.count())) > 0) TakeWake();
      return;
    }
    std::array<pollfd, 2> waits{{{host->socket, POLLIN, 0}, {ordered, POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), kTurnMilliseconds) > 0 && waits[1].revents) TakeWake();
  }

  // A thread that has fallen behind drops the oldest of `states`, which the later ones replace.
  void CarryAll(const std::vector<char>& taken, size_t states) {
    size_t toSkip = states > kMostWaiting ? states - kMostWaiting : 0;
    for (size_t at = 0; at < taken.size();) {
      const auto order = Read<Order>(taken, at);
      peers.clear();
      for (int i = 0; i < order.peers; ++i) {
        const auto local = Read<Local>(taken, at);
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
      incoming.kind = Kind::Opened;
      incoming.from.generation = ++generations[peer];
      incoming.version = event.data;
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      incoming.kind = event.data == enet::kQuitReason ? Kind::Quit : Kind::Closed;
    } else {
      incoming.kind = Kind::Message;
      bytes = {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength};
    }
    incoming.size = static_cast<uint32_t>(bytes.size());
    Append(heard, incoming);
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

Result<std::unique_ptr<TransportShards>> TransportShards::Listen(const ENetAddress& address, int maxPeers,
                                                                 int threads) {
  std::unique_ptr<TransportShards> shards(new TransportShards());
  uint16_t port = address.port;
  // The system deals callers out at random, so each thread takes twice its share and then some: a
  // thread's every turn looks at each of its places, taken or not.
  const int placesEach = std::min(maxPeers, 2 * maxPeers / threads + kSparePlaces);
  for (int i = 0; i < threads; ++i) {
    auto shard = std::make_unique<Shard>();
    // Unbound, so that the socket may share its port before it is bound.
    shard->host = enet_host_create(nullptr, placesEach, enet::kChannels, 0, 0);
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
  shards->batches_.push_back(std::make_unique<Batch>());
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
    // Each shard in turn, so that a busy one does not keep the others waiting.
    for (size_t tried = 0; tried < shards_.size() && inbox_.empty(); ++tried) {
      Shard& shard = *shards_[std::exchange(nextShard_, (nextShard_ + 1) % shards_.size())];
      const std::scoped_lock lock(shard.mutex);
      inbox_.swap(shard.arrivals);
      shard.arrivalCount = 0;
      inboxShard_ = shard.number;
    }
  }
  if (nextInInbox_ == inbox_.size()) return std::nullopt;
  const auto incoming = Read<Incoming>(inbox_, nextInInbox_);
  const std::string_view bytes(inbox_.data() + nextInInbox_, incoming.size);
  nextInInbox_ += incoming.size;
  if (incoming.kind == Kind::Opened)
    known_[inboxShard_][incoming.from.peer] = {incoming.from, incoming.address};
  return Transport::Arrival{incoming.kind, inboxShard_ * kStride + incoming.from.peer, incoming.version,
                            bytes};
}

void TransportShards::Wait(int milliseconds) {
  std::unique_lock lock(wakeMutex_);
  wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return ready_; });
}

void TransportShards::Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery) {
  // One order for each shard that has any of the peers, and the bytes once for all of them.
  std::array<uint16_t, Transport::kMostThreads> counts{};
  for (const PeerId peer : peers) ++counts[peer / kStride];
  if (peers.empty()) return;
  Batch& batch = *batches_.front();
  const auto at = static_cast<uint32_t>(batch.bytes.size());
  batch.bytes.insert(batch.bytes.end(), bytes.begin(), bytes.end());
  for (size_t shard = 0; shard < shards_.size(); ++shard) {
    if (counts[shard] == 0) continue;
    std::vector<char>& orders = orders_[shard];
    Append(orders, Order{.kind = Order::Kind::Send,
                         .channel = static_cast<uint8_t>(delivery),
                         .peers = counts[shard],
                         .size = static_cast<uint32_t>(bytes.size()),
                         .at = at,
                         .batch = &batch});
    for (const PeerId peer : peers) {
      if (static_cast<size_t>(peer / kStride) == shard) Append(orders, LocalOf(peer));
    }
    stateOrders_[shard] += delivery == Delivery::Sequenced;
  }
}

void TransportShards::Flush() {
  Batch& batch = *batches_.front();
  for (size_t i = 0; i < shards_.size(); ++i) {
    if (orders_[i].empty()) continue;
    // The shard holds the batch until it has carried out these orders.
    batch.holders.fetch_add(1, std::memory_order_relaxed);
    Append(orders_[i], Order{.kind = Order::Kind::LetGo, .batch = &batch});
    Shard& shard = *shards_[i];
    {
      const std::scoped_lock lock(shard.mutex);
      if (shard.orders.empty()) {
        shard.orders.swap(orders_[i]);
      } else {
        shard.orders.insert(shard.orders.end(), orders_[i].begin(), orders_[i].end());
      }
      shard.stateOrders += std::exchange(stateOrders_[i], 0);
    }
    orders_[i].clear();
    shard.Wake();
  }
  // The next batch is one that no shard holds any longer, or a new one.
  auto free = std::ranges::find_if(batches_, [](const std::unique_ptr<Batch>& candidate) {
    return candidate->holders.load(std::memory_order_acquire) == 0;
  });
  if (free == batches_.end()) free = batches_.insert(batches_.end(), std::make_unique<Batch>());
  std::swap(batches_.front(), *free);
  batches_.front()->bytes.clear();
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
  for (std::vector<char>& orders : orders_) {
    Append(orders, Order{.kind = Order::Kind::DropHalfOpen,
                         .milliseconds = milliseconds,
                         .keepFree = static_cast<uint32_t>(keepFree)});
  }
}

std::pair<uint64_t, uint64_t> TransportShards::TakeLineBytes() {
  std::pair<uint64_t, uint64_t> bytes;
  for (auto& shard : shards_)
    bytes.first += shard->sent.exchange(0), bytes.second += shard->received.exchange(0);
  return bytes;
}

TransportShards::Local TransportShards::LocalOf(PeerId peer) const {
  return known_[peer / kStride][peer % kStride].local;
}

void TransportShards::Queue(PeerId peer, Order::Kind kind) {
  std::vector<char>& orders = orders_[peer / kStride];
  Append(orders, Order{.kind = kind, .peers = 1});
  Append(orders, LocalOf(peer));
}

}  // namespace palun
