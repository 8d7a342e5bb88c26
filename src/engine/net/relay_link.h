#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/net/wire/messages.h"
#include "engine/net/wire/transport.h"

namespace palun {

// A game's connection to a relay, in whole messages: greeting, pings, timeouts, and the two queues.
class RelayLink {
 public:
  RelayLink(const NetAddress& address, const wire::Hello& hello);

  // Takes in what has arrived, `seconds` after the previous call. Without `keepStates` it drops the
  // states, which would be stale by the time they were read.
  void Receive(double seconds, bool keepStates);
  std::optional<wire::Notice> Next();
  // Why the connection is over, once it is.
  const std::optional<wire::Goodbye>& Ending() const { return ending_; }

  // Queues it. False for a message that the relay would not accept.
  bool Send(const wire::Request& request);
  void Flush();

 private:
  void Accept(std::string_view bytes, bool keepStates);
  void End(DisconnectCause cause, std::string message);

  NetAddress address_;
  std::unique_ptr<Transport> transport_;
  bool opened_ = false;
  std::optional<wire::Goodbye> ending_;
  double silence_ = 0;
  double sincePing_ = 0;
  std::deque<wire::Notice> inbox_;
  size_t inboxBytes_ = 0;  // since it was last empty
  std::vector<std::pair<std::string, Delivery>> outbox_;
};

}  // namespace palun
