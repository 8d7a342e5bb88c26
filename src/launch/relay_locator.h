#pragma once

#include <memory>
#include <vector>

#include "engine/system.h"
#include "relay/relay.h"

namespace palun {

// Tells the network client where the relay of each server is. The hosts are dealt out to the launcher's
// servers in turn. With none it is on this device: another window's, or failing that one that runs here.
class RelayLocator final : public System {
 public:
  RelayLocator(App& app, std::vector<NetAddress> hosts, uint16_t localPort);

  NetAddress Locate(std::string_view applicationId);

  void OnPresent() override;

 private:
  std::vector<NetAddress> hosts_;
  NetAddress local_;
  std::unique_ptr<Relay> builtIn_;
};

}  // namespace palun
