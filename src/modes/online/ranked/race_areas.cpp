/*
 * Two trigger areas feed the race state kept in RaceManagerMabar. The start area counts bike
 * entries, and the manager's own update begins the countdown from that count. Once the race is on,
 * the finish area hands the manager a winner, either from a trigger entry or from a box query run
 * each physics step. A finished race is reset from here, which makes the start area ready for the
 * next one.
 */
#include "modes/online/ranked/race_areas.h"

#include "engine/app.h"
#include "engine/net/net_client.h"
#include "engine/physics/physics.h"
#include "modes/online/ranked/race_manager_mabar.h"

namespace palun {
namespace {

constexpr std::string_view kBikeTag = "PlayerMotor";

RaceManagerMabar* FindRaceManager(Component& area) {
  auto* manager = area.GetScene().FindOfType<RaceManagerMabar>();
  if (!manager) area.GetLog().Error("RaceManagerMabar tidak ditemukan di scene!");
  return manager;
}

// The player who rides the bike that the collider belongs to; null for a collider of no network object,
// and once its owner has left.
const NetPlayer* RiderOf(const Collider& collider) {
  const auto* view = collider.Self().GetInParents<NetworkView>();
  return view ? view->Owner() : nullptr;
}

// The walker shares the bikes' layer; only a bike finishes.
bool IsOnBike(const Collider& collider) {
  for (const Object* object = &collider.Self(); object; object = object->Parent()) {
    if (object->Tag() == kBikeTag) return true;
  }
  return false;
}

// ResetRace leaves motorCount alone, so it is zeroed here too; a count still above 1 would make
// the manager begin a new countdown on its next update.
void Reset(RaceManagerMabar& race, Log& log) {
  race.ResetRace();
  race.motorCount = 0;
  log.Info("Race reset. Motor count: {}", race.motorCount);
}

}  // namespace

void StartTriggerHandler::OnStart() {
  raceManager = FindRaceManager(*this);
  SetActive(TombolGas, false);
  SetActive(TombolRem, false);
}

void StartTriggerHandler::OnTriggerEnter(Collider& other) {
  if (!raceManager || other.Self().Tag() != kBikeTag) return;
  RaceManagerMabar& race = *raceManager;
  ++race.motorCount;
  GetLog().Info("Motor masuk startTrigger. Count: {}", race.motorCount);
  if (race.motorCount > 1) {
    SetActive(TombolGas, true);
    SetActive(TombolRem, true);
  }
  // The reset also drops the entry counted just above, so counting starts again from 0.
  if (race.raceFinished) Reset(race, GetLog());
}

void FinishTriggerHandler::OnStart() { raceManager = FindRaceManager(*this); }

void FinishTriggerHandler::OnPhysicsStep(float /*dt*/) {
  if (!raceManager) return;
  if (raceManager->raceStarted) SearchBox();
  // DeclareWinner sets raceFinished at once, so a bike found by the box is reset in this same
  // step, and one found by the trigger in the next.
  if (raceManager->raceFinished) Reset(*raceManager, GetLog());
}

void FinishTriggerHandler::SearchBox() {
  const QueryFilter bikes{.layers = MaskOf(Layer::PlayerMotor)};
  // The query takes half sizes: the default 5 x 2 x 5 goes in as 2.5, 1, 2.5.
  for (const Collider* collider :
       GetApp().Service<Physics>().OverlapBox(Self().WorldPose(), detectionSize / 2.0f, bikes)) {
    const NetPlayer* rider = RiderOf(*collider);
    if (!rider || !IsOnBike(*collider) || raceManager->raceFinished) continue;
    raceManager->DeclareWinner(rider->userId);
    GetLog().Info("Finish detected: {}", rider->nickname);
  }
}

void FinishTriggerHandler::OnTriggerEnter(Collider& other) {
  if (!raceManager || !raceManager->raceStarted || other.Self().Tag() != kBikeTag) return;
  const NetPlayer* rider = RiderOf(other);
  if (!rider) return;
  const std::string winner = rider->userId;  // the pointer holds only until the next frame
  raceManager->DeclareWinner(winner);
  GetLog().Info("Finish Trigger: {} menang!", winner);
}

}  // namespace palun
