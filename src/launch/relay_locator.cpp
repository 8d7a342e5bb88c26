/*
 * Tells the net client which relay to use for an application ID: one of the given hosts, or else a
 * relay on this device. The local one is started at the first request and advanced from OnPresent.
 */
#include "launch/relay_locator.h"

#include "content/online/servers.h"
#include "engine/app.h"
#include "engine/net/net_client.h"

namespace palun {
namespace {

constexpr int kLocalPlayers = 32;

}  // namespace

RelayLocator::RelayLocator(App& app, std::vector<NetAddress> hosts, uint16_t localPort)
    : System(app), hosts_(std::move(hosts)), local_{.port = localPort} {
  app.Service<NetClient>().locateRelay = [this](std::string_view id) { return Locate(id); };
}

NetAddress RelayLocator::Locate(std::string_view applicationId) {
  if (!hosts_.empty()) {
    // The same host list sends an ID to the same host everywhere. With 3 hosts, position 4 gives
    // host 1; an unknown ID counts as the position after the last.
    const auto slot = static_cast<size_t>(std::ranges::find(kServerIds, applicationId) - kServerIds.begin());
    return hosts_[slot % hosts_.size()];
  }
  if (builtIn_) return builtIn_->Address();
  Log& log = GetApp().GetLog();
  auto started =
      Relay::Start({local_, kLocalPlayers, [&log](std::string_view line) { log.Info("Relay: {}", line); }});
  if (!started) {
    log.Info("{} Using the relay that is there.", started.Error());
    // builtIn_ stays empty here, so the next request tries to start a relay again.
    return local_;
  }
  builtIn_ = std::move(*started);
  log.Info("Started a relay on {}.", builtIn_->Address().ToString());
  return builtIn_->Address();
}

void RelayLocator::OnPresent() {
  if (builtIn_) builtIn_->Update(GetApp().GetClock().realFrameTime);
}

}  // namespace palun
