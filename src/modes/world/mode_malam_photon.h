#pragma once

#include "engine/net/network_view.h"
#include "modes/world/day_night_cycle.h"

namespace palun {

// The world's clock in an online room. The owner of its network object streams the time of day and the
// copies take it over, so everybody rides under one sky. Only the local player's own bike gets its lights
// switched, the daytime sun is dimmer, and there is no ghost.
class ModeMalamPhoton : public DayNightCycle, public Networked {
 public:
  void TurnOnBiledLights();
  void TurnOffBiledLights();
  void ToggleLampuJauh() override;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void WriteStream(NetStream& stream) override { stream.Write(timeOfDay); }
  void ReadStream(const NetStream& stream) override;

 protected:
  float DaytimeIntensity() const override { return 0.5f; }
  void SwitchBikeLights(bool on) override { on ? TurnOnBiledLights() : TurnOffBiledLights(); }
  void UpdateGhost(bool /*night*/) override {}

 private:
  Handle<NetworkView> playerMotorView_;
};

}  // namespace palun
