#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/net/wire/messages.h"
#include "engine/net/wire/transport.h"

namespace palun {

class Random;

// A game's connection to a relay, in whole messages: greeting, pings, timeouts, and the two queues.
class RelayLink {
 public:
  // `random` draws the simulated lag; `traffic` counts the bytes both ways.
  RelayLink(const NetAddress& address, const wire::Hello& hello, Random& random, NetTraffic& traffic);

  // Takes in what has arrived, `seconds` after the previous call. Without `keepStates` it drops the
  // states, which would be stale by the time they were read.
  void Receive(double seconds, bool keepStates);
  std::optional<wire::Notice> Next();
  // Why the connection is over, once it is.
  const std::optional<wire::Goodbye>& Ending() const { return ending_; }

  // Queues it. False for a message that the relay would not accept.
  bool Send(const wire::Request& request);
  void Flush();

  // What is on the way already keeps the lag it was given.
  void SetLag(const SimulatedLag& lag) { lag_ = lag; }

 private:
  // Something that has come in, or goes out, once the simulated lag has passed.
  struct Arrival {
    double due = 0;
    Transport::Arrival::Kind kind = Transport::Arrival::Kind::Message;
    std::optional<wire::Notice> notice;
    size_t size = 0;
  };
  struct Departure {
    double due = 0;
    std::string bytes;
    Delivery delivery = Delivery::Reliable;
  };

  void Poll();
  void Accept(Transport::Arrival::Kind kind, std::string_view bytes);
  void Release(bool keepStates);
  void Admit(Arrival& arrival, bool keepStates);
  void KeepTime(double seconds);
  void CountLine();
  // When a message of that kind, sent or taken in now, is to go on; nullopt when it is lost.
  std::optional<double> DueTime(bool isState, double& lastDue);
  void End(DisconnectCause cause, std::string message);

  NetAddress address_;
  std::unique_ptr<Transport> transport_;
  Random& random_;
  NetTraffic& traffic_;
  bool opened_ = false;
  std::optional<wire::Goodbye> ending_;
  double silence_ = 0;
  double sincePing_ = 0;
  double now_ = 0;  // seconds since the link was made
  SimulatedLag lag_;
  std::deque<Arrival> arriving_;  // in the order of arrival, each kind in the order of its due times
  size_t arrivingBytes_ = 0;
  double lastReliableIn_ = 0, lastStateIn_ = 0, lastReliableOut_ = 0, lastStateOut_ = 0;  // due times
  std::deque<wire::Notice> inbox_;
  size_t inboxBytes_ = 0;  // since it was last empty
  std::vector<Departure> outbox_;
};

}  // namespace palun
