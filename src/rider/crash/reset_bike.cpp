#include "rider/crash/reset_bike.h"

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "rider/crash/ragdoll_activator.h"

namespace palun {
namespace {

constexpr float kDropHeight = 1;
constexpr float kCarClearance = 3, kCarHeight = 2;

}  // namespace

void ResetBike::OnStart() {
  KameraUtama = GetScene().FindWithTag("MainCamera");
  bikeObject = GetScene().FindWithTag("PlayerMotor");
  GetScene().SetInstance(this);
  if (UnRagdollBikeButton) UnRagdollBikeButton->onClick.Add(*this, &ResetBike::UnRagdoll);
  if (resetBikeButton) resetBikeButton->onClick.Add(*this, &ResetBike::ResetCurrentBike);
}

CrashDetector* ResetBike::Detector() const { return bikeObject ? bikeObject->Get<CrashDetector>() : nullptr; }

void ResetBike::OnUpdate(float /*dt*/) {
  if (!bikeObject) bikeObject = GetScene().FindWithTag("PlayerMotor");
  const CrashDetector* detector = Detector();
  if (!detector) return;
  if (detector->HasCrashed()) {
    RememberFall();
    if (TombolReset && !TombolReset->IsActiveSelf()) GetLog().Info("Showing reset button.");
  }
  SetActive(TombolReset, detector->HasCrashed());
}

void ResetBike::RememberFall() {
  SetActive(KameraUtama, true);
  lastFallPosition = bikeObject->Position();
  lastFallRotation = bikeObject->Rotation();
}

void ResetBike::ResetCurrentBike() {
  if (!bikeObject) return;
  // Without a crash there is no fall to go back to, only the last one or the world's origin.
  if (CrashDetector* detector = Detector(); detector && detector->HasCrashed()) {
    detector->ReEnableBike();
    PlaceBike();
  }
  if (auto* sound = bikeObject->Get<AudioSource>(); sound && sound->IsPlaying()) {
    GetLog().Warning("Audio terdeteksi sedang bermain pada bikeObject setelah reset.");
    sound->Stop();
  }
}

void ResetBike::PlaceBike() {
  Vec3 position = lastFallPosition + kUp * kDropHeight;
  const auto nearby =
      GetApp().Service<Physics>().OverlapSphere(lastFallPosition, kCarClearance, {.triggers = true});
  if (std::ranges::any_of(nearby,
                          [](const Collider* collider) { return collider->Self().Tag() == "mobil"; })) {
    GetLog().Info("Spawn position adjusted to avoid overlapping with 'mobil'.");
    position.y += kCarHeight;
  }
  bikeObject->SetWorldPose({position, Euler(0, ToEuler(lastFallRotation).y, 0)});
}

void ResetBike::UnRagdoll() {
  if (CrashDetector* detector = Detector()) detector->ReEnableBike();
}

}  // namespace palun
