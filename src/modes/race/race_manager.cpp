/*
 * Runs the offline race from the grid to the payout, and sets the scene up for one of two modes.
 * RaceManager gathers the bikes, holds them through a countdown, then on each physics step updates
 * progress, ranks the bikes and checks for a finisher. A finish comes from that check or straight
 * from a WaypointTrigger; both meet in ProcessFinish, where raceEnded lets only the first through.
 * playerFinalPosition carries the ranking to the reward and the presentation.
 */
#include "modes/race/race_manager.h"

#include "catalogue/money.h"
#include "engine/app.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "shell/saves/play_games_manager.h"

namespace palun {
namespace {

bool IsRival(const Object& object) { return object.Tag() == "AIMotor"; }
// The player goes by two tags: LineUpPlayer finds the bike as PlayerMotor, while for the player
// WaypointTrigger passes on only Motor.
bool IsPlayer(const Object& object) { return object.Tag() == "PlayerMotor" || object.Tag() == "Motor"; }

}  // namespace

// Every other place pays 500, including 0, which is what the player holds if a finish comes before
// the first ranking.
int RaceManager::RewardFor(int place) {
  return place == 1 ? 3500 : place == 2 ? 2000 : place == 3 ? 1000 : 500;
}

void RaceManager::OnStart() {
  // Puts the last ad one full gap before time zero. ShowFinishAd then gets 120 - (t + 120) = -t
  // seconds to wait, so the first ad is not held back.
  lastAdShowTime = -minTimeBetweenAds;
  GetApp().Service<Ads>().Initialize();
  for (const Object* rival : GetScene().FindAllWithTag("AIMotor")) {
    if (auto* bike = rival->Get<ArcadeBike>()) allBikes.emplace_back(bike);
  }
  GetLog().Info("Total Bikes in scene: {}", allBikes.size());
  GetScene().SetInstance(this);
  HideResults();
  SetActive(tombolGas, false);
  // Must come before the next loop: it adds the player to allBikes, and CheckForFinish turns away
  // a bike with no entry in hasFinished_.
  if (!LineUpPlayer(Store().GetInt(keys::kRaceMode))) return;
  for (const ArcadeBike* bike : allBikes) hasFinished_[bike] = false;
  HoldBikes(true);
  StartRoutine(StartRaceCountdown());
}

// Returns whether the race can go ahead.
bool RaceManager::LineUpPlayer(int mode) {
  playerController = GetScene().FindWithTag("PlayerMotor");
  playerBikeController = playerController ? playerController->Get<ArcadeBike>() : nullptr;
  if (!playerBikeController) {
    GetLog().Error("Player dengan tag 'Motor' tidak ditemukan!");
    return true;
  }
  playerBikeController->SetEnabled(true);
  playerBikeController->bikeReferences.BikeRb->isKinematic = true;
  if (!InRange(mode, initialPlayerPosition)) {
    GetLog().Error("Index modeBalap tidak valid!");
    return false;
  }
  if (const Object* start = initialPlayerPosition[mode]) playerController->SetWorldPose(start->WorldPose());
  allBikes.push_back(playerBikeController);
  return true;
}

// Holding only makes the bodies kinematic; letting go also enables the bikes, so a rival disabled
// until then starts here.
void RaceManager::HoldBikes(bool held) {
  for (ArcadeBike* bike : allBikes) {
    if (!bike) continue;
    if (!held) bike->SetEnabled(true);
    if (RigidBody* body = bike->bikeReferences.BikeRb) body->isKinematic = held;
  }
}

// With countdownTime 5 it shows 5, 4, 3, 2, 1 for a second each; at 0 or less it goes straight to
// GO!.
Routine RaceManager::StartRaceCountdown() {
  for (int count = countdownTime; count > 0; --count) {
    countdownText->SetText(std::to_string(count));
    co_await Seconds(1);
  }
  countdownText->SetText("GO!");
  raceStarted = true;
  HoldBikes(false);
  SetActive(tombolGas, true);
  co_await Seconds(1);
  countdownText->SetText("");
}

void RaceManager::OnPhysicsStep(float /*dt*/) {
  if (!raceStarted || !playerBikeController || raceEnded) return;
  Store().GetInt(keys::kRaceMode) == 0 ? UpdateProgressFor1vs1() : UpdateProgressForAllBikes();
  UpdatePlayerProgress(*playerBikeController);
  DisplayRacePositions();
  // The loop may outlast the race: a finish makes EndRace destroy the rivals, hence the null test,
  // and raceEnded turns away a later finisher.
  for (const ArcadeBike* bike : allBikes) {
    if (bike) CheckForFinish(bike->Self());
  }
}

void RaceManager::UpdateProgressFor1vs1() {
  for (ArcadeBike* bike : allBikes) {
    if (bike && bike->Self().IsActive() && IsRival(bike->Self())) bike->UpdateProgress(waypoints);
  }
  UpdateProgressForAllBikes();
}

void RaceManager::UpdateProgressForAllBikes() {
  for (ArcadeBike* bike : allBikes) {
    if (bike) bike->UpdateProgress(waypoints);
  }
}

// Ranked by the counter the bikes advance themselves: the waypoint number they report stays 0 through a
// race, which would put the leader last.
float RaceManager::GetProgress(const ArcadeBike& controller) const {
  const int next = controller.currentWaypointIndex;
  if (!InRange(next + 1, waypoints)) return static_cast<float>(next);
  const Vec3 point = waypoints[next]->Position();
  // The leg after the waypoint is the yardstick. At index 2, 25 m from waypoint 2, with 100 m from
  // there to waypoint 3, the result is 3 - 0.25 = 2.75. Neighbouring waypoints must not coincide,
  // since leg is a divisor.
  const float leg = Distance(point, waypoints[next + 1]->Position());
  return static_cast<float>(next + 1) - Distance(controller.Self().Position(), point) / leg;
}

int RaceManager::GetCurrentWaypoint(const Component& controller) {
  const auto* bike = dynamic_cast<const ArcadeBike*>(&controller);
  return bike ? bike->GetCurrentWaypoint() : -1;
}

std::vector<ArcadeBike*> RaceManager::SortByPosition() const {
  std::vector<ArcadeBike*> order(allBikes.begin(), allBikes.end());
  std::erase(order, nullptr);
  // Stable, so bikes level on progress keep the order of allBikes, in which the rivals stand
  // before the player.
  std::ranges::stable_sort(order, std::greater(),
                           [this](const ArcadeBike* bike) { return GetProgress(*bike); });
  return order;
}

void RaceManager::DisplayRacePositions() {
  const std::vector<ArcadeBike*> order = SortByPosition();
  playerFinalPosition =
      static_cast<int>(std::ranges::find(order, playerBikeController.Get()) - order.begin()) + 1;
  UpdatePositionUI(playerFinalPosition);
}

void RaceManager::UpdateProgressForParticipant(Object& participant, int waypointIndex) {
  if (auto* bike = participant.Get<ArcadeBike>()) bike->SetCurrentWaypoint(waypointIndex);
  CheckForFinish(participant);
}

void RaceManager::CheckForFinish(Object& participant) {
  const auto entry = hasFinished_.find(participant.Get<ArcadeBike>());
  if (entry == hasFinished_.end()) {
    return GetLog().Warning("ParticipantController tidak ditemukan atau tidak ada di hasFinished.");
  }
  if (entry->second) return GetLog().Info("{} sudah finish.", participant.Name());
  // On a route of ten waypoints a reported 9 is a finish. This is the number
  // UpdateProgressForParticipant sets, not the counter GetProgress ranks by.
  if (GetCurrentWaypoint(*entry->first) < std::ssize(waypoints) - 1) return;
  entry->second = true;
  ProcessFinish(participant);
}

void RaceManager::ProcessFinish(Object& participant) {
  if (raceEnded || !(IsPlayer(participant) || IsRival(participant))) return;
  raceEnded = true;
  // The ranking is a step old, and at full speed a step is nine metres.
  if (raceStarted && playerBikeController) DisplayRacePositions();
  // The place is fixed from here on, since raceEnded stops the ranking, so the finish text names
  // the same sum as is paid here.
  ChangeMoney(Store(), RewardFor(playerFinalPosition));
  Store().Save();
  if (auto* cloud = GetScene().Instance<PlayGamesManager>()) cloud->SaveGame();
  EndRace();
  IsPlayer(participant) ? PresentPlayerFinish() : PresentRivalFinish(participant);
}

void RaceManager::EndRace() {
  GetLog().Info("Menghancurkan semua AI...");
  for (const ArcadeBike* bike : allBikes) {
    if (!bike || !IsRival(bike->Self())) continue;
    bike->Self().Destroy();
    GetLog().Info("AI {} dihancurkan.", bike->Self().Name());
  }
  // Off the podium, FinishSequence stops before it reaches the after-race canvas, so that canvas
  // is turned on here.
  if (playerFinalPosition > 3) {
    SetActive(canvasMobile[1], true);
    GetLog().Info("Activating canvasMobile[1] after race ended.");
  }
  GetLog().Info("Balapan selesai. Semua AI dihancurkan.");
}

void RaceManagersOptions::OnCreate() {
  const bool allRivals = Store().GetInt(keys::kRaceMode) == 1;
  if (!allRivals) ActivateRandomAIMotor();
  const std::vector<Handle<Object>>& unused = allRivals ? modeBalap0 : modeBalap1;
  for (Object* object : allRivals ? modeBalap1 : modeBalap0) SetActive(object, true);
  // Comes second, so an object in both lists ends up off.
  for (Object* object : unused) SetActive(object, false);

  RaceManager* idle = unused.size() > 1 && unused[1] ? unused[1]->Get<RaceManager>() : nullptr;
  if (!idle) return GetLog().Info("RaceManager in modeBalap1 not found");
  idle->SetEnabled(false);
  GetLog().Info("RaceManager in modeBalap1 disabled{}", allRivals ? "" : " when modeBalap is 0");
}

void RaceManagersOptions::ActivateRandomAIMotor() {
  if (AIMotor.empty()) return GetLog().Warning("AIMotor array is empty!");
  // Indexes the list directly, so Int must leave out its upper bound. The other candidates are not
  // turned off here.
  const int chosen = GetApp().GetRandom().Int(0, static_cast<int>(AIMotor.size()));
  SetActive(AIMotor[chosen], true);
  GetLog().Info("AIMotor {} activated.", chosen);
}

void WaypointTrigger::OnTriggerEnter(Collider& other) {
  Object& bike = other.Self();
  if (bike.Tag() != "Motor" && !IsRival(bike)) return;
  GetLog().Info("{} mencapai Waypoint", bike.Name());
  if (!isFinalWaypoint) return;
  GetLog().Info("{} mencapai Waypoint Terakhir!", bike.Name());
  const int mode = Store().GetInt(keys::kRaceMode);
  if (mode != 0 && mode != 1) return;
  (mode == 0 ? raceManager0 : raceManager1)->ProcessFinish(bike);
  if (mode == 0) GetLog().Info("dwadwaawdwadwa");
  GetLog().Info("RaceManager {} memproses finish untuk {}", mode, bike.Name());
}

}  // namespace palun
