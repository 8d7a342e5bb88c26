/*
 * Drives a looping day from one number, timeOfDay. OnStart collects the bike's lights and binds
 * the high-beam button; OnUpdate then moves the time on and derives the clock text, lights, sky
 * and ghost from it, in that order. Lights and ghost go by nightStartHour and nightEndHour, the
 * sky by its own fixed hours.
 */
#include "modes/world/day_night_cycle.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {

void DayNightCycle::OnStart() { FindBikeLights(); }

void DayNightCycle::FindBikeLights() {
  if (Object* headlight = GetScene().Find("Biled")) {
    for (Light* light : headlight->GetAllInChildren<Light>(Include::Hidden)) motorLights.emplace_back(light);
    lampuJauh_ = headlight->FindChild("LampuJauh");
    SetActive(lampuJauh_, false);
  }
  if (lampuJauhButton) lampuJauhButton->onClick.Add(*this, &DayNightCycle::ToggleLampuJauh);
}

void DayNightCycle::OnUpdate(float dt) {
  // At 60 s a day, one second adds 24 / 60 = 0.4 hours; dayDuration must not be 0.
  timeOfDay += dt / dayDuration * 24;
  if (timeOfDay >= 24) timeOfDay = 0;
  const int hour = static_cast<int>(timeOfDay);
  if (timeText)
    timeText->SetText(fmt::format("{:02}:{:02}", hour, static_cast<int>((timeOfDay - float(hour)) * 60)));

  // An or, because the night spans midnight: with 19 and 7, hours 23 and 3 are on and 12 is off. A
  // night from 1 to 5 would be on at every hour.
  const bool lightsOn = hour >= nightStartHour || hour < nightEndHour;
  SwitchBikeLights(lightsOn);
  ShowSky(hour >= kDayStart && hour < kDayEnd);
  UpdateGhost(lightsOn);
}

void DayNightCycle::SwitchBikeLights(bool on) {
  for (Light* light : motorLights) {
    if (light) light->SetEnabled(on);
  }
}

void DayNightCycle::ShowSky(bool daytime) {
  const float turn = timeOfDay / 24 * 360;
  directionalLight->Self().SetRotation(Euler(turn - 90, 170, 0));
  // Peaks at midnight, when turn is 0, and is 0 at noon, so the night light goes from 0.3 at
  // midnight down to the floor of 0.1 at 19:00.
  intensityMultiplier = Clamp01(CosDeg(turn));
  directionalLight->intensity = daytime ? DaytimeIntensity() : std::max(0.3f * intensityMultiplier, 0.1f);
  environment->sky = daytime ? daySkybox : nightSkybox;
  environment->ambientIntensity = daytime ? 1 : 0.2f;
  if (weatherIcons.size() >= 2) {
    SetActive(weatherIcons[0], daytime);
    SetActive(weatherIcons[1], !daytime);
  }
  // Only as night falls and ends, so that the layout editor's pause can show it by day to be placed.
  if (std::exchange(skyIsDay_, daytime) != daytime) SetActive(lampuJauhButton, !daytime);
}

void DayNightCycle::UpdateGhost(bool night) {
  // Runs every frame; the handle to the ghost is what keeps it to one at a time.
  if (night && !pocongInstance && pocongSpawnPoint) {
    pocongInstance = GetScene().Instantiate(pocongPrefab, pocongSpawnPoint->WorldPose());
    const Vec3 at = pocongInstance->Position();
    GetLog().Info("Pocong spawned at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
  } else if (!night && pocongInstance) {
    pocongInstance->Destroy();
    GetLog().Info("Pocong destroyed.");
  }
}

void DayNightCycle::ToggleLampuJauh() {
  if (!lampuJauh_)
    return GetLog().Error("Referensi lampuJauh kosong. Pastikan sudah diatur sebagai anak dari Biled.");
  lampuJauh_->SetActive(!lampuJauh_->IsActiveSelf());
  GetLog().Info("LampuJauh sekarang {}", lampuJauh_->IsActiveSelf() ? "nyala" : "mati");
}

}  // namespace palun
