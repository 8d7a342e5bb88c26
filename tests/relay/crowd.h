// Callers of a real relay on loopback, driven by hand, for the tests that crowd it.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "engine/net/wire/messages.h"
#include "engine/net/wire/transport.h"

namespace palun::crowd {

using namespace wire;
using Clock = std::chrono::steady_clock;

constexpr double kPollInterval = 0.001;  // seconds, for the loops that drive the callers

// One connection of a crowd, driven by hand.
struct Caller {
  Caller(const NetAddress& relay, std::vector<Request> greeting)
      : transport(std::move(*Transport::Dial(relay))), greeting(std::move(greeting)) {}

  void Send(const Request& request, Delivery delivery = Delivery::Reliable) {
    transport->Send(0, EncodeRequest(request), delivery);
  }
  // Takes whatever has arrived. A flooder's own traffic is not worth reading once it is in its room.
  void Poll(bool readAll = true) {
    while (const auto arrival = transport->Poll()) {
      if (arrival->kind == Transport::Arrival::Kind::Opened) {
        for (const Request& request : greeting) Send(request);
      } else if (arrival->kind != Transport::Arrival::Kind::Message) {
        gone = true;
      } else if (readAll || !inRoom) {
        if (const std::optional<Notice> notice = DecodeNotice(arrival->bytes)) Read(*notice);
      }
    }
    transport->Flush();
  }
  void Read(const Notice& notice) {
    welcomed = welcomed || std::holds_alternative<Welcome>(notice);
    gone = gone || std::holds_alternative<Goodbye>(notice);
    if (const auto* entered = std::get_if<RoomEntered>(&notice)) inRoom = true, actor = entered->actor;
    if (std::holds_alternative<RoomLeft>(notice)) inRoom = false;
    if (heard) heard(notice);
  }

  std::unique_ptr<Transport> transport;
  std::vector<Request> greeting;  // sent as soon as the line is open
  std::function<void(const Notice&)> heard;
  bool welcomed = false;
  bool inRoom = false;
  bool gone = false;
  int actor = 0;
};

inline double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Calls `step` with the seconds since the start until it says that it is done, or `most` have passed.
inline void RunFor(double most, const std::function<bool(double)>& step) {
  const Clock::time_point start = Clock::now();
  for (double now = 0; now < most && !step(now); now = SecondsSince(start)) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kPollInterval));
  }
}

inline bool AllIn(std::deque<Caller>& callers, bool(Caller::*flag)) {
  for (Caller& caller : callers) caller.Poll();
  return std::ranges::all_of(callers, [&](const Caller& caller) { return caller.*flag; });
}

}  // namespace palun::crowd
