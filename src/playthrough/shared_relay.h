#pragma once

#include <memory>

#include "playthrough/script_line.h"
#include "relay/relay.h"

namespace palun {

// The one relay of a playthrough's games: real UDP on a free loopback port, on the playthrough's clock.
class SharedRelay {
 public:
  // The first to ask starts it.
  NetAddress Address() {
    if (address_.port == 0) Start();
    return address_;
  }
  // A new one, in place of any other.
  void Start() {
    auto started = Relay::Start({.address = {.port = 0}, .maxPlayers = kPlayers});
    if (!started) throw PlayError(started.Error());
    relay_ = std::move(*started);
    address_ = relay_->Address();
    frozen_ = false;
  }
  void Stop() {
    Address();
    relay_.reset();
  }
  // To the games this is a relay that was killed: it falls silent without a word.
  void Freeze() {
    Address();
    frozen_ = true;
  }
  void Update(double seconds) {
    if (relay_ && !frozen_) relay_->Update(seconds);
  }

 private:
  static constexpr int kPlayers = 32;

  NetAddress address_{.port = 0};
  std::unique_ptr<Relay> relay_;
  bool frozen_ = false;
};

}  // namespace palun
