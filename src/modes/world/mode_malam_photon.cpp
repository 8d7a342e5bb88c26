#include "modes/world/mode_malam_photon.h"

#include "engine/render/lighting.h"

namespace palun {

void ModeMalamPhoton::OnStart() {
  const Object* bike = GetScene().FindWithTag("PlayerMotor");
  if (!bike) GetLog().Error("Tidak ada objek dengan tag PlayerMotor.");
  playerMotorView_ = bike ? bike->GetInParents<NetworkView>() : nullptr;
  // Another player's bike keeps the lights that its owner's clock gives it.
  if (!playerMotorView_ || !playerMotorView_->IsMine()) return;
  FindBikeLights();
}

void ModeMalamPhoton::OnUpdate(float dt) {
  DayNightCycle::OnUpdate(dt);
  if (!lampuJauhButton) GetLog().Error("lampuJauhButton tidak diinisialisasi.");
}

void ModeMalamPhoton::ReadStream(const NetStream& stream) {
  float owners = 0;
  // A time off the clock's face would stop it or run it backwards.
  if (stream.Read(owners) && owners >= 0 && owners < 24) timeOfDay = owners;
}

void ModeMalamPhoton::TurnOnBiledLights() {
  for (Light* light : motorLights) {
    if (light) light->SetEnabled(true);
  }
  GetLog().Info("Biled lights turned ON.");
}

void ModeMalamPhoton::TurnOffBiledLights() {
  for (Light* light : motorLights) {
    if (light) light->SetEnabled(false);
  }
  GetLog().Info("Biled lights turned OFF.");
}

void ModeMalamPhoton::ToggleLampuJauh() {
  if (lampuJauh_) lampuJauh_->SetActive(!lampuJauh_->IsActiveSelf());
}

}  // namespace palun
