/*
 * Serves one UDP port from several threads while a single user sees one stream of arrivals. Calls
 * that act on peers pack orders into a buffer for the shard concerned; Flush hands these over
 * under that shard's lock and wakes its thread. Arrivals come back in a buffer too, and Poll takes
 * over one shard's whole buffer at a time. The order buffers, the inbox and the table of opened
 * peers have no lock, so the methods that use them belong on one thread.
 */
#include "engine/net/wire/transport_shards.h"

#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "engine/net/wire/transport_shard.h"

namespace palun {

using shards::Append;
using shards::Kind;
using shards::kSparePlaces;
using shards::kStride;
using shards::Read;

Result<std::unique_ptr<TransportShards>> TransportShards::Listen(const ENetAddress& address, int maxPeers,
                                                                 int threads) {
  std::unique_ptr<TransportShards> shards(new TransportShards());
  uint16_t port = address.port;
  // The system deals callers out at random, so each thread takes twice its share and then some: a
  // thread's every turn looks at each of its places, taken or not.
  const int placesEach = std::min(maxPeers, 2 * maxPeers / threads + kSparePlaces);
  // For 1000 peers on 4 threads a shard gets 2 * 1000 / 4 + 64 = 564 places; on one thread the
  // minimum holds it to 1000.
  for (int i = 0; i < threads; ++i) {
    auto shard = std::make_unique<Shard>();
    // Unbound, so that the socket may share its port before it is bound.
    shard->host = enet_host_create(nullptr, placesEach, enet::kChannels, 0, 0);
    if (!shard->host) return Failure{std::strerror(errno)};
    const int yes = 1;
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address.host}};
    const int socket = shard->host->socket;
    // Without this option set before the bind, the second shard could not take the port that the
    // first one has.
    if (setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
      const std::string error = std::strerror(errno);
      enet_host_destroy(shard->host);
      return Failure{error};
    }
    socklen_t length = sizeof local;
    getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length);
    // When port 0 was asked for, this is the port the system picked for the first socket, and the
    // later shards bind to the same one.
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
  // The threads start last, when the fields that Serve works with are filled in and shards_ no
  // longer grows.
  for (auto& shard : shards->shards_) {
    shards->known_[&shard - shards->shards_.data()].resize(shard->host->peerCount);
    shard->thread = std::thread(&Shard::Serve, shard.get());
  }
  return shards;
}

// The shards have to end here, not with the members: shards_ is declared first and so would be
// destroyed last, while a running thread still reads the batches and locks wakeMutex_.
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
      // Cleared before the shards are looked at. A shard stores its arrivals first and sets this
      // after, so what comes in behind the look still ends the next Wait. Clearing it afterwards
      // could wipe out that signal.
      ready_ = false;
    }
    // Each shard in turn, so that a busy one does not keep the others waiting.
    for (size_t tried = 0; tried < shards_.size() && inbox_.empty(); ++tried) {
      // The loop stops at the first shard that has something, so others may still hold arrivals
      // with ready_ already false. Poll until it returns nothing before calling Wait.
      Shard& shard = *shards_[std::exchange(nextShard_, (nextShard_ + 1) % shards_.size())];
      const std::scoped_lock lock(shard.mutex);
      // The shard gets the emptied inbox back, so both buffers keep their capacity, and the zeroed
      // count lets it read its socket again.
      inbox_.swap(shard.arrivals);
      shard.arrivalCount = 0;
      inboxShard_ = shard.number;
    }
  }
  if (nextInInbox_ == inbox_.size()) return std::nullopt;
  const auto incoming = Read<Incoming>(inbox_, nextInInbox_);
  const std::string_view bytes(inbox_.data() + nextInInbox_, incoming.size);
  nextInInbox_ += incoming.size;
  // The generation noted here goes into later orders for this peer. Once the shard has given the
  // number to a newer connection, the two differ and the shard leaves the peer out.
  if (incoming.kind == Kind::Opened)
    known_[inboxShard_][incoming.from.peer] = {incoming.from, incoming.address};
  // Local peer 5 of shard 2 becomes 2 * 4096 + 5 = 8197; dividing by the stride gives the shard
  // back, and the remainder the peer.
  return Transport::Arrival{incoming.kind, inboxShard_ * kStride + incoming.from.peer, incoming.version,
                            bytes};
}

void TransportShards::Wait(int milliseconds) {
  std::unique_lock lock(wakeMutex_);
  wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return ready_; });
}

void TransportShards::Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery) {
  // One order for each shard that has any of the peers, and the bytes once for all of them.
  if (peers.empty()) return;
  std::array<uint16_t, Transport::kMostThreads> counts{};
  for (const PeerId peer : peers) ++counts[peer / kStride];
  Batch& batch = *batches_.front();
  // An offset and not a pointer, since later messages can make the batch's buffer move.
  const auto at = static_cast<uint32_t>(batch.bytes.size());
  batch.bytes.insert(batch.bytes.end(), bytes.begin(), bytes.end());
  // Where the next of each shard's peers goes in its order.
  std::array<size_t, Transport::kMostThreads> next{};
  for (size_t shard = 0; shard < shards_.size(); ++shard) {
    if (counts[shard] == 0) continue;
    std::vector<char>& orders = orders_[shard];
    Append(orders, Order{.kind = Order::Kind::Send,
                         .channel = static_cast<uint8_t>(delivery),
                         .peers = counts[shard],
                         .size = static_cast<uint32_t>(bytes.size()),
                         .at = at,
                         .batch = &batch});
    // Room for the peers is made now and filled in below. Peers 5, 4097 and 9 give shard 0 one
    // order with two Locals, for 5 and 9, and shard 1 one order with one.
    next[shard] = orders.size();
    orders.resize(orders.size() + counts[shard] * sizeof(Local));
    stateOrders_[shard] += delivery == Delivery::Sequenced;
  }
  for (const PeerId peer : peers) {
    const size_t shard = peer / kStride;
    const Local local = LocalOf(peer);
    std::memcpy(orders_[shard].data() + next[shard], &local, sizeof local);
    next[shard] += sizeof local;
  }
}

void TransportShards::Flush() {
  Batch& batch = *batches_.front();
  for (size_t i = 0; i < shards_.size(); ++i) {
    if (orders_[i].empty()) continue;
    // The shard holds the batch until it has carried out these orders.
    batch.holders.fetch_add(1, std::memory_order_relaxed);
    // LetGo goes in last, so the shard gives up the batch only after the sends that read from it.
    // Relaxed counting is enough above, as the lock below passes the count on with the orders.
    Append(orders_[i], Order{.kind = Order::Kind::LetGo, .batch = &batch});
    Shard& shard = *shards_[i];
    {
      const std::scoped_lock lock(shard.mutex);
      if (shard.orders.empty()) {
        shard.orders.swap(orders_[i]);
      } else {
        shard.orders.insert(shard.orders.end(), orders_[i].begin(), orders_[i].end());
      }
      // Moved under the same lock as the orders, because the shard uses this count to decide how
      // many old states to skip.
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
  // Acquire above pairs with the release in LetGo: the shard's reads are over before the bytes are
  // cleared. When nothing was queued, the front batch is itself free and stays in place.
  batches_.front()->bytes.clear();
}

void TransportShards::Close(PeerId peer) { Queue(peer, Order::Kind::Close); }
void TransportShards::Drop(PeerId peer) { Queue(peer, Order::Kind::Drop); }

ENetAddress TransportShards::AddressOf(PeerId peer) const {
  return known_[peer / kStride][peer % kStride].address;
}

// The shard's last count, taken about every 50 ms, so messages queued since then are not in it.
size_t TransportShards::Backlog(PeerId peer) const {
  return shards_[peer / kStride]->backlogs[peer % kStride];
}

// Each shard gets the whole of keepFree, not a part: 10 on 4 threads asks for 40 free places in
// all.
void TransportShards::DropHalfOpen(uint32_t milliseconds, size_t keepFree) {
  for (std::vector<char>& orders : orders_) {
    Append(orders, Order{.kind = Order::Kind::DropHalfOpen,
                         .milliseconds = milliseconds,
                         .keepFree = static_cast<uint32_t>(keepFree)});
  }
}

std::pair<uint64_t, uint64_t> TransportShards::TakeLineBytes() {
  std::pair<uint64_t, uint64_t> bytes;
  // Exchanging with zero loses nothing: bytes that a thread adds meanwhile go to the next call.
  for (auto& shard : shards_)
    bytes.first += shard->sent.exchange(0), bytes.second += shard->received.exchange(0);
  return bytes;
}

TransportShards::Local TransportShards::LocalOf(PeerId peer) const {
  return known_[peer / kStride][peer % kStride].local;
}

// Shares the buffer with Send, so a Close stays behind the messages queued before it. The single
// Local must follow the head, where CarryAll reads it.
void TransportShards::Queue(PeerId peer, Order::Kind kind) {
  std::vector<char>& orders = orders_[peer / kStride];
  Append(orders, Order{.kind = kind, .peers = 1});
  Append(orders, LocalOf(peer));
}

}  // namespace palun
