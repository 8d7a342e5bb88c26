/*
 * Registers each scene's name with the function that builds it and, for those that have one, a
 * first frame.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/first_frames.h"
#include "engine/app.h"

namespace palun {

void AddScenes(App& app) {
  app.AddScene(kFirstScene, BuildSplashScene, kTurntableFirstFrame);
  // Scenes are loaded by these exact strings, as in LoadScene("GameShop"), so a renamed scene must
  // be renamed at its callers too.
  app.AddScene("GameShop", BuildGarageScene);
  app.AddScene("InGameOffline", BuildFreeRideScene, kTownFirstFrame);
  app.AddScene("InGameRace", BuildRaceScene, kRaceFirstFrame);
  app.AddScene("Sarvo-Launcher", BuildLauncherScene, kTurntableFirstFrame);
  app.AddScene("InGameMabar", BuildRoomScene);
  app.AddScene("InGameMabarRace", BuildOnlineRaceScene);
  // This scene and the waiting room show the same backdrop, so they share a first frame.
  app.AddScene("RankedScene", BuildRankedScene, kStripRoomFirstFrame);
  app.AddScene("TemporaryRoom", BuildTemporaryRoomScene, kStripRoomFirstFrame);
  app.AddScene("TestTrack", BuildTestTrackScene, kTestGroundFirstFrame);
  app.AddScene("TestTrackMabar", BuildOnlineTestTrackScene, kTestGroundFirstFrame);
  app.AddScene("TestSwitcher", BuildSwitcherScene, kTestGroundFirstFrame);
}

}  // namespace palun
