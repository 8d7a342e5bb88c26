#include "engine/net/relay_link.h"

#include <fmt/format.h>

namespace palun {
namespace {

constexpr Transport::PeerId kRelay = 0;
constexpr int kMaxArrivalsPerFrame = 4096;
// Several times what the fullest room tells a newcomer. Each message also counts its place in the queue.
constexpr size_t kMaxInboxBytes = 16 << 20;

}  // namespace

RelayLink::RelayLink(const NetAddress& address, const wire::Hello& hello) : address_(address) {
  auto transport = Transport::Dial(address);
  if (!transport) {
    End(DisconnectCause::Unreachable, transport.Error());
    return;
  }
  transport_ = std::move(*transport);
  Send(hello);
}

void RelayLink::Receive(double seconds, bool keepStates) {
  silence_ += seconds;
  for (int i = 0; i < kMaxArrivalsPerFrame && !ending_; ++i) {
    const std::optional<Transport::Arrival> arrival = transport_->Poll();
    if (!arrival) break;
    silence_ = 0;
    if (arrival->kind == Transport::Arrival::Kind::Opened) {
      opened_ = true;
    } else if (arrival->kind == Transport::Arrival::Kind::Message) {
      Accept(arrival->bytes, keepStates);
    } else if (arrival->kind == Transport::Arrival::Kind::Quit) {
      End(DisconnectCause::ServerStopped, "The server was stopped.");
    } else if (opened_) {
      End(DisconnectCause::ConnectionLost, "The server closed the connection.");
    } else {
      End(DisconnectCause::Unreachable, fmt::format("There is no server at {}.", address_.ToString()));
    }
  }

  if (!opened_ && silence_ > wire::kConnectTimeout) {
    End(DisconnectCause::Unreachable, fmt::format("No server answers at {}.", address_.ToString()));
  } else if (silence_ > wire::kRelaySilenceTimeout) {
    End(DisconnectCause::TimedOut, "The server stopped answering.");
  } else if ((sincePing_ += seconds) >= wire::kPingInterval) {
    sincePing_ = 0;
    Send(wire::Ping{});
  }
}

void RelayLink::Accept(std::string_view bytes, bool keepStates) {
  std::optional<wire::Notice> notice = wire::DecodeNotice(bytes);
  if (!notice || std::holds_alternative<wire::Ping>(*notice)) return;
  if (!keepStates && std::holds_alternative<wire::State>(*notice)) return;
  if (auto* goodbye = std::get_if<wire::Goodbye>(&*notice)) return End(goodbye->cause, goodbye->message);

  inboxBytes_ = (inbox_.empty() ? 0 : inboxBytes_) + bytes.size() + sizeof(wire::Notice);
  if (inboxBytes_ > kMaxInboxBytes) return End(DisconnectCause::ConnectionLost, "The server sent too much.");
  inbox_.push_back(std::move(*notice));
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
  outbox_.emplace_back(std::move(bytes), isState ? Delivery::Sequenced : Delivery::Reliable);
  return true;
}

void RelayLink::Flush() {
  if (!opened_ || ending_) return;
  for (const auto& [bytes, delivery] : outbox_) transport_->Send(kRelay, bytes, delivery);
  outbox_.clear();
  transport_->Flush();
}

void RelayLink::End(DisconnectCause cause, std::string message) {
  if (!ending_) ending_ = wire::Goodbye{cause, std::move(message)};
}

}  // namespace palun
