#pragma once

namespace palun {

class App;
class Scene;

inline constexpr const char* kFirstScene = "Splash";

void AddScenes(App& app);

void BuildSplashScene(Scene& scene);
void BuildGarageScene(Scene& scene);
void BuildFreeRideScene(Scene& scene);
void BuildRaceScene(Scene& scene);
void BuildLauncherScene(Scene& scene);
void BuildRoomScene(Scene& scene);

}  // namespace palun
