#include "content/scenes/scenes.h"

#include "engine/app.h"

namespace palun {

void AddScenes(App& app) {
  app.AddScene(kFirstScene, BuildSplashScene);
  app.AddScene("GameShop", BuildGarageScene);
  app.AddScene("InGameOffline", BuildFreeRideScene);
  app.AddScene("InGameRace", BuildRaceScene);
  app.AddScene("Sarvo-Launcher", BuildLauncherScene);
  app.AddScene("InGameMabar", BuildRoomScene);
  app.AddScene("InGameMabarRace", BuildOnlineRaceScene);
  app.AddScene("RankedScene", BuildRankedScene);
  app.AddScene("TemporaryRoom", BuildTemporaryRoomScene);
  app.AddScene("TestTrack", BuildTestTrackScene);
  app.AddScene("TestTrackMabar", BuildOnlineTestTrackScene);
  app.AddScene("TestSwitcher", BuildSwitcherScene);
}

}  // namespace palun
