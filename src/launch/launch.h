#pragma once

#include "engine/app.h"
#include "engine/net/net_types.h"
#include "engine/net/wire/transport.h"

namespace palun {

struct LaunchOptions {
  AppOptions app;
  std::string scene;                  // empty: the first scene
  std::filesystem::path cloudFolder;  // empty: "cloud" in the data folder
  std::vector<NetAddress> servers;    // of online play; none: a relay on this device
  SimulatedLag lag;                   // put on every message to and from the relay, to try a poor line
  // Called before the first scene is built, to replace services or fill the store.
  std::function<void(App&)> prepare;
};

// Puts a whole game together. Its first frame builds the scene.
Result<std::unique_ptr<App>> LaunchGame(const LaunchOptions& options);

}  // namespace palun
