#include "engine/net/relay_link.h"

#include <fmt/format.h>

#include "engine/math/random.h"

namespace palun {
namespace {

using Kind = Transport::Arrival::Kind;

constexpr Transport::PeerId kRelay = 0;
constexpr int kMaxArrivalsPerFrame = 4096;
// Several times what the fullest room tells a newcomer. Each message also counts its place in the queue.
constexpr size_t kMaxInboxBytes = 16 << 20;

}  // namespace

RelayLink::RelayLink(const NetAddress& address, const wire::Hello& hello, Random& random, NetTraffic& traffic)
    : address_(address), random_(random), traffic_(traffic) {
  auto transport = Transport::Dial(address);
  if (!transport) {
    End(DisconnectCause::Unreachable, transport.Error());
    return;
  }
  transport_ = std::move(*transport);
  Send(hello);
}

void RelayLink::Receive(double seconds, bool keepStates) {
  now_ += seconds;
  silence_ += seconds;
  if (transport_) {
    Poll();
    CountLine();
  }
  Release(keepStates);
  KeepTime(seconds);
}

void RelayLink::Poll() {
  for (int i = 0; i < kMaxArrivalsPerFrame && !ending_; ++i) {
    const std::optional<Transport::Arrival> arrival = transport_->Poll();
    if (!arrival) break;
    silence_ = 0;
    Accept(arrival->kind, arrival->bytes);
  }
}

// Decoded at once, because the bytes go with the next poll, and because a state may be lost on the way.
void RelayLink::Accept(Kind kind, std::string_view bytes) {
  Arrival arrival{.kind = kind, .size = bytes.size()};
  if (kind == Kind::Message) {
    arrival.notice = wire::DecodeNotice(bytes);
    if (!arrival.notice) return;
  }
  const bool isState = arrival.notice && std::holds_alternative<wire::State>(*arrival.notice);
  const std::optional<double> due = DueTime(isState, isState ? lastStateIn_ : lastReliableIn_);
  if (!due) return;
  (isState ? traffic_.received.unreliable : traffic_.received.reliable) += bytes.size();
  if (arrival.notice && std::holds_alternative<wire::Ping>(*arrival.notice)) return;

  arrival.due = *due;
  arrivingBytes_ += bytes.size() + sizeof(Arrival);
  if (arrivingBytes_ > kMaxInboxBytes)
    return End(DisconnectCause::ConnectionLost, "The server sent too much.");
  arriving_.push_back(std::move(arrival));
}

void RelayLink::Release(bool keepStates) {
  // A held message of one kind does not hold up the other kind, as on the real channels.
  for (auto it = arriving_.begin(); it != arriving_.end() && !ending_;) {
    if (it->due > now_) {
      ++it;
      continue;
    }
    arrivingBytes_ -= it->size + sizeof(Arrival);
    Admit(*it, keepStates);
    it = arriving_.erase(it);
  }
}

void RelayLink::Admit(Arrival& arrival, bool keepStates) {
  if (arrival.kind == Kind::Opened) {
    opened_ = true;
  } else if (arrival.kind == Kind::Quit) {
    End(DisconnectCause::ServerStopped, "The server was stopped.");
  } else if (arrival.kind == Kind::Closed && opened_) {
    End(DisconnectCause::ConnectionLost, "The server closed the connection.");
  } else if (arrival.kind == Kind::Closed) {
    End(DisconnectCause::Unreachable, fmt::format("There is no server at {}.", address_.ToString()));
  } else if (auto* goodbye = std::get_if<wire::Goodbye>(&*arrival.notice)) {
    End(goodbye->cause, goodbye->message);
  } else if (keepStates || !std::holds_alternative<wire::State>(*arrival.notice)) {
    inboxBytes_ = (inbox_.empty() ? 0 : inboxBytes_) + arrival.size + sizeof(wire::Notice);
    if (inboxBytes_ > kMaxInboxBytes)
      return End(DisconnectCause::ConnectionLost, "The server sent too much.");
    inbox_.push_back(std::move(*arrival.notice));
  }
}

void RelayLink::KeepTime(double seconds) {
  if (!opened_ && silence_ > wire::kConnectTimeout) {
    End(DisconnectCause::Unreachable, fmt::format("No server answers at {}.", address_.ToString()));
  } else if (silence_ > wire::kRelaySilenceTimeout) {
    End(DisconnectCause::TimedOut, "The server stopped answering.");
  } else if ((sincePing_ += seconds) >= wire::kPingInterval) {
    sincePing_ = 0;
    Send(wire::Ping{});
  }
}

std::optional<double> RelayLink::DueTime(bool isState, double& lastDue) {
  // Without lag nothing is drawn, so that the game's own random numbers stay as they were.
  if (lag_.IsOff()) return lastDue = std::max(lastDue, now_);
  if (isState && random_.Chance(static_cast<float>(lag_.loss))) return std::nullopt;
  const double jitter = random_.Float(static_cast<float>(-lag_.jitter), static_cast<float>(lag_.jitter));
  // One that would overtake the last of its kind is held back behind it.
  return lastDue = std::max(lastDue, now_ + std::max(0.0, lag_.delay + jitter));
}

std::optional<wire::Notice> RelayLink::Next() {
  if (inbox_.empty()) return std::nullopt;
  wire::Notice notice = std::move(inbox_.front());
  inbox_.pop_front();
  return notice;
}

bool RelayLink::Send(const wire::Request& request) {
  std::string bytes = wire::EncodeRequest(request);
  // The relay ends the connection over a message that it cannot read, and one NaN is not worth that.
  if (!wire::DecodeRequest(bytes)) return false;
  const bool isState = std::holds_alternative<wire::State>(request);
  const std::optional<double> due = DueTime(isState, isState ? lastStateOut_ : lastReliableOut_);
  if (due) outbox_.push_back({*due, std::move(bytes), isState ? Delivery::Sequenced : Delivery::Reliable});
  return true;
}

void RelayLink::Flush() {
  if (!opened_ || ending_) return;
  std::erase_if(outbox_, [this](const Departure& message) {
    if (message.due > now_) return false;
    transport_->Send(kRelay, message.bytes, message.delivery);
    const bool isState = message.delivery == Delivery::Sequenced;
    (isState ? traffic_.sent.unreliable : traffic_.sent.reliable) += message.bytes.size();
    return true;
  });
  transport_->Flush();
  CountLine();
}

void RelayLink::CountLine() {
  const auto [sent, received] = transport_->TakeLineBytes();
  traffic_.lineSent += sent;
  traffic_.lineReceived += received;
}

void RelayLink::End(DisconnectCause cause, std::string message) {
  if (!ending_) ending_ = wire::Goodbye{cause, std::move(message)};
}

}  // namespace palun
