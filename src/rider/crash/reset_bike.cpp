/*
 * Keeps watch on the player's bike and, on a button press, puts it back near where it crashed.
 * OnStart links the scene objects and buttons; OnUpdate stores the pose of the fall, which
 * PlaceBike later reads. Offline that pose is refreshed for as long as the crash lasts, while
 * online it is taken once, when the crash is first seen. The online class acts only on a bike
 * whose NetworkView belongs to the local player.
 */
#include "rider/crash/reset_bike.h"

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network_view.h"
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
  WireButtons();
}

void ResetBike::WireButtons() {
  // The pointer names a virtual method, so in the online class a press reaches that class's
  // UnRagdoll, with its ownership check.
  if (UnRagdollBikeButton) UnRagdollBikeButton->onClick.Add(*this, &ResetBike::UnRagdoll);
  if (resetBikeButton) resetBikeButton->onClick.Add(*this, &ResetBike::ResetCurrentBike);
}

CrashDetector* ResetBike::Detector() const { return bikeObject ? bikeObject->Get<CrashDetector>() : nullptr; }

void ResetBike::OnUpdate(float /*dt*/) {
  // An empty link is looked up again, so a bike that appears after OnStart is still found.
  if (!bikeObject) bikeObject = GetScene().FindWithTag("PlayerMotor");
  const CrashDetector* detector = Detector();
  if (!detector) return;
  if (detector->HasCrashed()) {
    // Overwritten on every crashed frame, so a bike that slides on is put back where it was last
    // seen, not where it first hit.
    RememberFall();
    // Tested before the SetActive below, so the message comes once per showing and not on every
    // frame.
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
    // The pose is set after ReEnableBike, so it replaces whatever pose that call leaves.
    PlaceBike();
  }
  SilenceBike("Audio terdeteksi sedang bermain pada bikeObject setelah reset.");
}

void ResetBike::SilenceBike(std::string_view warning) {
  if (auto* sound = bikeObject->Get<AudioSource>(); sound && sound->IsPlaying()) {
    GetLog().Warning("{}", warning);
    sound->Stop();
  }
}

void ResetBike::PlaceBike() {
  // A fall at height 5 gives a drop from 6, or from 8 with a car near. The sphere is centred on
  // the fall itself, not on the raised point.
  Vec3 position = lastFallPosition + kUp * kDropHeight;
  const auto nearby =
      GetApp().Service<Physics>().OverlapSphere(lastFallPosition, kCarClearance, {.triggers = true});
  if (std::ranges::any_of(nearby,
                          [](const Collider* collider) { return collider->Self().Tag() == "mobil"; })) {
    GetLog().Info("Spawn position adjusted to avoid overlapping with 'mobil'.");
    position.y += kCarHeight;
  }
  // Only the heading of the fall is kept; pitch and roll become zero, which stands the bike up.
  bikeObject->SetWorldPose({position, Euler(0, ToEuler(lastFallRotation).y, 0)});
}

void ResetBike::UnRagdoll() {
  if (CrashDetector* detector = Detector()) detector->ReEnableBike();
}

void ResetBikePhoton::OnStart() {
  ButtonKamera = GetScene().Find("Switch_Camera");
  KameraUtama = GetScene().FindWithTag("MainCamera");
  bikeObject = GetScene().FindWithTag("PlayerMotor");
  if (!bikeObject) return GetLog().Error("No bike object tagged 'PlayerMotor' was found.");
  if (!bikeObject->Get<NetworkView>()) GetLog().Error("The bike object has no NetworkView.");
  GetScene().SetInstance(this);
  WireButtons();
  SetActive(TombolReset, false);
}

bool ResetBikePhoton::IsLocalBike() const {
  const auto* view = bikeObject ? bikeObject->Get<NetworkView>() : nullptr;
  return view && view->IsMine();
}

void ResetBikePhoton::OnUpdate(float /*dt*/) {
  if (!bikeObject) bikeObject = GetScene().FindWithTag("PlayerMotor");
  const auto* detector = bikeObject ? bikeObject->Get<RagdollActivatorPhoton>() : nullptr;
  if (!IsLocalBike() || !detector) return;
  // The flag makes both branches run on a change only, so the pose stays that of the first crashed
  // frame however far the bike slides afterwards.
  if (detector->HasCrashed() && !isResetButtonVisible) {
    RememberFall();
    SetActive(TombolReset, true);
    isResetButtonVisible = true;
    SetActive(ButtonKamera, false);
  } else if (!detector->HasCrashed() && isResetButtonVisible) {
    SetActive(TombolReset, false);
    isResetButtonVisible = false;
    SetActive(ButtonKamera, true);
  }
}

void ResetBikePhoton::ResetCurrentBike() {
  if (!bikeObject) return GetLog().Error("ResetCurrentBike: bikeObject is null. Cannot reset bike.");
  if (!IsLocalBike()) return GetLog().Error("ResetCurrentBike: the bike is not the local player's.");
  auto* detector = bikeObject->Get<RagdollActivatorPhoton>();
  if (!detector)
    return GetLog().Error("ResetCurrentBike: RagdollActivatorPhoton component is missing on bikeObject.");
  // Without a crash there is no fall to go back to, only the last one or the world's origin.
  if (!detector->HasCrashed()) return;
  detector->ReEnableBike();
  auto* body = bikeObject->Get<RigidBody>();
  if (!body) return GetLog().Error("ResetCurrentBike: Rigidbody component is missing on bikeObject.");
  body->Stop();
  PlaceBike();
  SilenceBike("Audio detected playing on bikeObject after reset.");
}

void ResetBikePhoton::UnRagdoll() {
  if (IsLocalBike()) ResetBike::UnRagdoll();
}

}  // namespace palun
