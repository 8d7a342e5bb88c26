// A listener spread over threads, each with a socket of its own on one port. The system hands all the
// datagrams of one caller to the same socket, so each thread serves its callers alone, and only what the
// transport's user does with their messages happens in one place.
#pragma once

#include <enet/enet.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/net/wire/transport.h"

namespace palun {

class TransportShards {
 public:
  using PeerId = Transport::PeerId;

  static Result<std::unique_ptr<TransportShards>> Listen(const ENetAddress& address, int maxPeers,
                                                         int threads);
  ~TransportShards();

  std::optional<Transport::Arrival> Poll();
  void Wait(int milliseconds);
  void Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery);
  void Flush();
  void Close(PeerId peer);
  void Drop(PeerId peer);
  uint16_t Port() const { return port_; }
  ENetAddress AddressOf(PeerId peer) const;
  size_t Backlog(PeerId peer) const;
  void DropHalfOpen(uint32_t milliseconds, size_t keepFree);
  std::pair<uint64_t, uint64_t> TakeLineBytes();

 private:
  struct Shard;
  // The bytes of every message sent between two Flushes, one after another. The shards that have
  // orders from those Flushes each hold it until they have sent them, and then it is filled again.
  struct Batch {
    std::atomic<size_t> holders = 0;
    std::vector<char> bytes;
  };
  // A peer's own number in its shard, and which of the connections that have had that number it is.
  struct Local {
    int peer = 0;
    uint32_t generation = 0;
  };
  // Orders and arrivals cross between the threads packed one after another in a buffer, each a head
  // followed by its peers, and an arrival by its bytes, so that a message costs no allocation on either
  // side. The bytes of an order are in a batch, written once for every shard that sends them.
  struct Order {
    enum class Kind : uint8_t { Send, Close, Drop, DropHalfOpen, LetGo };

    Kind kind = Kind::Send;
    uint8_t channel = 0;
    uint16_t peers = 0;         // how many Locals follow
    uint32_t size = 0;          // of the bytes
    uint32_t at = 0;            // where they start in the batch
    uint32_t milliseconds = 0;  // and how many places to keep free, for DropHalfOpen
    uint32_t keepFree = 0;
    Batch* batch = nullptr;  // for Send, and for LetGo, which ends this shard's hold on it
  };
  struct Incoming {
    Transport::Arrival::Kind kind = Transport::Arrival::Kind::Closed;
    Local from;
    uint32_t version = 0;
    ENetAddress address{};
    uint32_t size = 0;  // bytes that follow
  };
  // What is known of a peer that has opened.
  struct Known {
    Local local;
    ENetAddress address{};
  };

  TransportShards() = default;
  Local LocalOf(PeerId peer) const;
  void Queue(PeerId peer, Order::Kind kind);

  std::vector<std::unique_ptr<Shard>> shards_;
  std::vector<std::vector<char>> orders_;                      // for each shard, until the next Flush
  std::vector<std::unique_ptr<Batch>> batches_;                // the first is being filled
  std::array<size_t, Transport::kMostThreads> stateOrders_{};  // how many of them are states
  // Arrivals taken from one shard at a time, in turn.
  std::vector<char> inbox_;
  size_t nextInInbox_ = 0;
  int inboxShard_ = 0;
  size_t nextShard_ = 0;
  // For each shard, by their own numbers, the peers that have opened.
  std::vector<std::vector<Known>> known_;
  uint16_t port_ = 0;
  // Set by a shard that has something for Poll.
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool ready_ = false;
};

}  // namespace palun
