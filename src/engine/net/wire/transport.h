#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/result.h"
#include "engine/net/wire/limits.h"

namespace palun {

struct NetAddress {
  std::string host = "127.0.0.1";
  uint16_t port = wire::kDefaultPort;

  // "HOST" or "HOST:PORT", with an IPv4 address or a name.
  static Result<NetAddress> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const NetAddress&) const = default;
};

enum class Delivery {
  Reliable,   // once and in order
  Sequenced,  // may be lost, but never overtakes a later one
};

// Messages over UDP, to one listener or from many callers. Only Wait blocks. It leaves the judging of
// silent peers to its user, whose clock may be a virtual one.
class Transport {
 public:
  using PeerId = int;  // reused after the peer's Closed or Drop

  struct Arrival {
    // Quit is a Closed for which the other side destroyed its Transport.
    enum class Kind { Opened, Message, Closed, Quit };

    Kind kind = Kind::Closed;
    PeerId peer = 0;
    uint32_t version = 0;    // what a caller opened with
    std::string_view bytes;  // valid until the next Poll
  };

  static constexpr int kMaxPeers = 4095;

  // Port 0 takes any free one. With more than one thread, each serves its own share of the peers, as the
  // system deals them out, of up to twice an even share of `maxPeers` and 64 more; the peers may be told
  // apart by their numbers alone.
  static Result<std::unique_ptr<Transport>> Listen(const NetAddress& address, int maxPeers, int threads = 1);
  static constexpr int kMostThreads = 16;
  // The listener is peer 0. A name is looked up in the background; an unknown one gives Closed.
  static Result<std::unique_ptr<Transport>> Dial(const NetAddress& address,
                                                 uint32_t version = wire::kVersion);
  // Tells the peers without waiting for an answer; the last messages may not reach them.
  ~Transport();

  std::optional<Arrival> Poll();
  // Until something may have arrived, or for at most that long.
  void Wait(int milliseconds);

  // Queued until the next Flush or Poll.
  void Send(std::span<const PeerId> peers, std::string_view bytes, Delivery delivery);
  void Send(PeerId peer, std::string_view bytes, Delivery delivery) { Send({&peer, 1}, bytes, delivery); }
  void Flush();
  // Closed arrives once the peer has everything that was sent.
  void Close(PeerId peer);
  // Forgets the peer at once; no Closed follows.
  void Drop(PeerId peer);

  uint16_t Port() const;
  // A caller's socket, for a program that waits for many callers at once; -1 for a listener on threads.
  int Socket() const;
  std::string AddressOf(PeerId peer) const;
  // The peer's IPv4 address alone, which all its connections share.
  uint32_t HostOf(PeerId peer) const;
  // Bytes of messages that the peer has not taken yet: queued, or sent and not acknowledged.
  size_t Backlog(PeerId peer) const;
  // Forgets every caller that has been halfway through its handshake for longer than `milliseconds`, and
  // the longest waiting of the others while fewer than `keepFree` places are free for newcomers.
  void DropHalfOpen(uint32_t milliseconds, size_t keepFree);
  // Bytes of datagrams sent and received since the last call: messages with their headers, and the
  // acknowledgements, pings and resends of the transport itself.
  std::pair<uint64_t, uint64_t> TakeLineBytes();

 private:
  struct State;
  explicit Transport(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace palun
