/*
 * Declares the builders that each fill an empty scene with its objects, and AddScenes, which
 * registers them with the app under the names used to load them.
 */
#pragma once

namespace palun {

class App;
class Scene;

// Kept here so that the registration and other users share one spelling.
inline constexpr const char* kFirstScene = "Splash";

void AddScenes(App& app);

void BuildSplashScene(Scene& scene);
void BuildGarageScene(Scene& scene);
void BuildFreeRideScene(Scene& scene);
void BuildRaceScene(Scene& scene);
void BuildLauncherScene(Scene& scene);
void BuildRoomScene(Scene& scene);
void BuildOnlineRaceScene(Scene& scene);
void BuildRankedScene(Scene& scene);
void BuildTemporaryRoomScene(Scene& scene);
// The test grounds, which only --scene opens.
void BuildTestTrackScene(Scene& scene);
void BuildOnlineTestTrackScene(Scene& scene);
void BuildSwitcherScene(Scene& scene);

}  // namespace palun
