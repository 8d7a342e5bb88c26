/*
 * Reacts when the player's collider enters or leaves a trigger: a gate opens or closes, a house is
 * offered, a bike is lowered, a route moves on. The sale of the house keeps its state in the store
 * under one key, and both the gate's collider and the sale marker are derived from that key at
 * start and after a purchase. Destination points reach their chain through the scene's instance,
 * so the controller must have registered itself before a point's OnStart looks it up.
 */
#include "modes/world/places_to_visit.h"

#include "catalogue/money.h"
#include "engine/animation/animator.h"
#include "modes/world/minimap.h"
#include "riding/arcade/player_bike.h"
#include "riding/riding_hud.h"
#include "shell/notifications.h"

namespace palun {
namespace {

bool IsPlayer(const std::string& tag) {
  return tag == "PlayerMotor" || tag == "PlayerWalk" || tag == "PlayerMobil";
}

}  // namespace

void PagerTrigger::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.Self().Tag()) || isPagerOpen) return;
  GetLog().Info("Trigger activated by: {}", other.Self().Tag());
  OpenPager();
}

void PagerTrigger::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other.Self().Tag()) || !isPagerOpen) return;
  GetLog().Info("Trigger exited by: {}", other.Self().Tag());
  ClosePager();
}

// Without an animator the flag stays false, so a later entry tries again and an exit does nothing.
void PagerTrigger::OpenPager() {
  if (!pagerAnimator) return;
  pagerAnimator->SetParameter("BukaPager", 1);
  isPagerOpen = true;
}

void PagerTrigger::ClosePager() {
  if (!pagerAnimator) return;
  pagerAnimator->SetParameter("BukaPager", 0);
  pagerAnimator->SetParameter("TutupPagar", 1);
  isPagerOpen = false;
}

void BeliRumahTrigger::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Self().Tag();
  if (!IsPlayer(tag)) return;
  GetLog().Info("Trigger activated by: {}", tag);
  if (auto* notifications = GetScene().Instance<Tamro_CanvasNotif>())
    notifications->NotifCustomNotif(notice::kHouseOffer);
  GetLog().Info("{} detected", tag);
}

bool RumahManager::IsBought() const { return Store().GetInt(rumahKey) == 1; }

// The two are opposites: an unowned house shows its circle and keeps the gate's trigger off.
// TriggerPager must be set and carry a Collider, since neither is checked.
void RumahManager::ShowOwnership() {
  TriggerPager->Get<Collider>()->SetEnabled(IsBought());
  SetActive(circleRumah, !IsBought());
}

void RumahManager::BeliRumah() {
  if (auto* notifications = GetScene().Instance<Tamro_CanvasNotif>())
    notifications->NotifCustomTutup(notice::kHouseOffer);
  // Comes before TryPay, so that buying an owned house again takes no money.
  if (IsBought()) return;
  if (!TryPay(Store(), hargaRumah)) {
    Notify(GetScene(), notice::kHouseOffer);
    return GetLog().Info("Uang tidak cukup untuk membeli rumah.");
  }
  // The key has to be set before ShowOwnership, which reads it back from the store.
  Store().SetInt(rumahKey, 1);
  Store().Save();
  ShowOwnership();
  GetLog().Info("Rumah berhasil dibeli!");
}

void CeperMotor::OnTriggerEnter(Collider& other) {
  // Narrower than IsPlayer: the other two player tags are ignored.
  if (other.Self().Tag() != "PlayerMotor") return;
  auto* bike = other.Self().Get<ArcadeBikeControllerPro>();
  if (!bike) return GetLog().Warning("Komponen ArcadeBikeControllerPro tidak ditemukan!");
  bike->bikeGeometry.FrontWheelRadius = bike->bikeGeometry.RearWheelRadius = kLoweredRadius;
  Notify(GetScene(), notice::kBikeLowered);
  // The line names the radius that was set; it once named a different one.
  GetLog().Info("Wheel radius telah diubah menjadi {}!", kLoweredRadius);
}

void DestinationController::OnCreate() { GetScene().SetInstance(this); }

void DestinationController::OnStart() {
  if (!destinations.empty()) SetDestinationPoint(destinations.front());
}

void DestinationController::SetDestinationPoint(Object* newDestination) {
  if (newDestination) UpdateMinimapRoutesDestinationPoint(newDestination);
}

void DestinationController::UpdateMinimapRoutesDestinationPoint(Object* newDestination) {
  if (minimapRoutes) minimapRoutes->SetDestination(newDestination);
}

// With three destinations and index 0, object 0 is hidden, the index becomes 1, and object 1 is
// shown and routed to. At index 2 the next would be 3, which is out of range, so the last one
// stays shown.
void DestinationController::MoveToNextDestination() {
  if (!InRange(currentDestinationIndex + 1, destinations)) return;
  SetActive(destinations[currentDestinationIndex++], false);
  SetActive(destinations[currentDestinationIndex], true);
  SetDestinationPoint(destinations[currentDestinationIndex]);
}

void DestinationPointTriggers::OnStart() {
  destinationController = GetScene().Instance<DestinationController>();
  if (!destinationController) GetLog().Error("DestinationController instance is not set.");
}

void DestinationPointTriggers::OnTriggerEnter(Collider& other) {
  if (other.Self().layer != Layer::Player) return;
  Notify(GetScene(), notice::kDestination);
  if (auto* hud = GetScene().Instance<FungsiMobileMotor>()) hud->AddMoney(0);
  GetLog().Info("Player entered trigger at: {}", Self().Name());
  if (!destinationController) return;
  // This lasts only at the end of the chain, where MoveToNextDestination returns early and leaves
  // the route on this point.
  destinationController->SetDestinationPoint(&Self());
  destinationController->MoveToNextDestination();
}

}  // namespace palun
