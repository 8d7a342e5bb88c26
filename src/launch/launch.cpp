/*
 * Assembles a game from its launch options: creates the app, registers the scenes, provides the
 * services and loads the starting scene. A failure to create the app or an unknown scene name is
 * returned as an error before any service is provided.
 */
#include "launch/launch.h"

#include <fmt/ranges.h>

#include "content/scenes/scenes.h"
#include "engine/net/net_client.h"
#include "launch/relay_locator.h"
#include "services/device.h"
#include "services/file_picker.h"
#include "services/house_ads.h"
#include "services/local_game_services.h"
#include "shell/graphics_quality.h"
#include "shell/saves/save_watch.h"

namespace palun {
namespace {

void ProvideServices(App& app, const LaunchOptions& options) {
  // With neither a cloud folder nor a data folder, the empty path is passed on as it is. Appending
  // "cloud" to it would name a folder relative to the working directory.
  const bool hasOwnFolder = !options.cloudFolder.empty() || app.DataFolder().empty();
  app.Provide<GameServices>(std::make_shared<LocalGameServices>(
      app, hasOwnFolder ? options.cloudFolder : app.DataFolder() / "cloud"));
  app.Provide<Ads>(std::make_shared<HouseAds>(app));
  app.Provide<Reachability>(std::make_shared<InterfaceReachability>());
  app.Provide<FilePicker>(std::make_shared<FileBrowser>(UserHomeFolder()));
  app.Provide<Browser>(std::make_shared<SystemBrowser>());
  app.Provide(std::make_shared<RelayLocator>(app, options.servers, wire::kDefaultPort));
  app.Service<NetClient>().SetSimulatedLag(options.lag);
  app.Service<UnsavedProgressWatch>();
}

}  // namespace

Result<std::unique_ptr<App>> LaunchGame(const LaunchOptions& options) {
  Result<std::unique_ptr<App>> made = App::Create(options.app);
  if (!made) return made;
  App& app = **made;
  AddScenes(app);
  const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
  if (!app.HasScene(scene)) {
    return Failure{
        fmt::format("There is no scene '{}'. Choose one of: {}.", scene, fmt::join(app.SceneNames(), ", "))};
  }
  ProvideServices(app, options);
  // Runs after the default services are provided, so that it can replace them, and before the
  // scene is loaded.
  if (options.prepare) options.prepare(app);
  RestoreGraphicsQuality(app);
  app.LoadScene(scene);
  return made;
}

}  // namespace palun
