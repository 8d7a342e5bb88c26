#pragma once

#include <optional>

#include "engine/render/lighting.h"
#include "engine/scene/scene.h"

namespace palun {

class Button;
class Text;

// The world's clock: a day in a minute. It turns the sun, swaps the sky, works the bike's lights, and
// lets the ghost out at night.
class DayNightCycle : public Component {
 public:
  static constexpr int kDayStart = 7, kDayEnd = 19;  // of the sky; the bike's lights have their own hours

  virtual void ToggleLampuJauh();

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Light> directionalLight;
  Handle<Environment> environment;
  Handle<Text> timeText;
  Sky daySkybox, nightSkybox;
  Handle<Button> lampuJauhButton;
  std::vector<Handle<Object>> weatherIcons;  // day, then night
  Template pocongPrefab;
  Handle<Object> pocongSpawnPoint;
  float timeOfDay = 0;  // hours
  float dayDuration = 60;
  float intensityMultiplier = 1;
  int nightStartHour = 19, nightEndHour = 7;

 protected:
  // What differs online.
  virtual float DaytimeIntensity() const { return 1.5f; }
  virtual void SwitchBikeLights(bool on);
  virtual void UpdateGhost(bool night);

  // The lights of the first "Biled" in the scene, and its high beam; the button is bound to it.
  void FindBikeLights();

  std::vector<Handle<Light>> motorLights;
  Handle<Object> lampuJauh_;

 private:
  void ShowSky(bool daytime);

  Handle<Object> pocongInstance;
  std::optional<bool> skyIsDay_;  // as last shown
};

}  // namespace palun
